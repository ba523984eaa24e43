/*
 * Holds the main window's layout as constant tables joined by control name. Form5::createControls
 * makes one widget for each row of controls(), then takes the Tab order and the first focus from
 * focusOrder(). Form5_Resize, which the constructor also calls once, moves the controls of
 * resizeTable(), so for those the left and top given at creation are soon replaced. A renamed
 * control has to be renamed in every table that lists it and in Form5's own lookups.
 */
#include "form5layout.h"

#include "core/linecatalogue.h"

namespace form5layout {

namespace {

// An element button's caption is its line set's: the symbols have one source.
const char *caption(int button)
{
    // The table below keeps this bare pointer, so the caption's text has to live as long as the
    // program.
    return lineSetOf(button).caption;
}

} // namespace

// The row order matters twice. Widgets are made from the top down and a parent is looked up by
// name on the way, so Frame1 must precede Image3 and Image2. Then the rows are raised from last to
// first, which leaves Frame1 above Label1, whose area it overlaps.
const std::vector<ControlRow> &controls()
{
    using K = Kind;
    // With 0 points createControls sets no font. A Frame row has its font set without that test,
    // so it needs a real size.
    constexpr double None = 0;
    // Built on the first call and kept, so references to it stay valid. Picture1's width and
    // height are not applied: that control is sized to its picture.
    static const std::vector<ControlRow> rows = {
        {"Frame1", K::Frame, "Автор", 120, 5760, 4815, 2655, 12, System, false, Align::Left,
            nullptr},
        {"Image3", K::Image, "", 2040, 360, 2595, 2235, None, System, false, Align::Left, "Frame1"},
        {"Image2", K::Image, "", 120, 360, 1725, 2100, None, System, false, Align::Left, "Frame1"},
        {"Check11", K::CheckBox, caption(11), 10200, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"Command4", K::CommandButton, "Проверка", 13200, 1080, 1575, 615, 12, System, false,
            Align::Left, nullptr},
        {"Command1", K::CommandButton, "Смесь газов", 11040, 1080, 1815, 615, 12, System, false,
            Align::Left, nullptr},
        {"Command3", K::CommandButton, "Пуск", 6360, 1080, 1935, 615, 13.5,
            forms::rgb(0xFF, 0xC0, 0xC0), true, Align::Left, nullptr},
        {"Check10", K::CheckBox, caption(10), 11760, 240, 2175, 495, 12, System, false, Align::Left,
            nullptr},
        {"Check9", K::CheckBox, caption(9), 9120, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"Check8", K::CheckBox, caption(8), 8040, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"Check7", K::CheckBox, caption(7), 6960, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"Check6", K::CheckBox, caption(6), 5880, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"Check5", K::CheckBox, caption(5), 4800, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"HScroll1", K::ScrollBar, "", 3240, 1080, 2775, 615, None, System, false, Align::Left,
            nullptr},
        {"Command2", K::CommandButton, "Очистить", 8640, 1080, 2055, 615, 13.5,
            forms::rgb(0xFF, 0xFF, 0xC0), true, Align::Left, nullptr},
        {"Check4", K::CheckBox, caption(4), 3720, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"Check3", K::CheckBox, caption(3), 2640, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"Check2", K::CheckBox, caption(2), 1560, 240, 855, 495, 12, System, false, Align::Left,
            nullptr},
        {"Check1", K::CheckBox, caption(1), 600, 240, 735, 495, 12, System, false, Align::Left,
            nullptr},
        {"Picture1", K::PictureBox, "", 120, 2160, 11385, 2805, 13.5, forms::Black, false,
            Align::Left, nullptr},
        {"Label6", K::Label, "Label6", 2160, 5040, 7215, 375, 12, System, false, Align::Centre,
            nullptr},
        {"Image1", K::Image, "", 13320, 8040, 1470, 390, None, System, false, Align::Left, nullptr},
        {"Label5", K::Label, "", 11760, 6360, 2895, 1455, 13.5, forms::rgb(0xC0, 0xFF, 0xFF), false,
            Align::Centre, nullptr},
        {"Label4", K::Label, "Спектр излучения", 11880, 3840, 3015, 1815, 13.5, System, false,
            Align::Left, nullptr},
        {"Label3", K::Label, "Спектр  поглощения", 11880, 2280, 3015, 1335, 15, System, false,
            Align::Left, nullptr},
        {"Label2", K::Label, "Ширина щели каллиматора", 240, 1080, 2895, 615, 12, System, false,
            Align::Left, nullptr},
        {"Label1", K::Label, "", 240, 5880, 11295, 2415, 13.5, System, false, Align::Left, nullptr},
    };
    return rows;
}

// Each top is worked out anew from the window's height, so these controls keep their distance from
// the lower edge: at a ScaleHeight of 8505, Check1 lands at 8505 - 8300 = 205 and Picture1 at
// 2005. Sizes stay as created, and controls not listed, such as Frame1, Label6 and Image1, stay
// where controls() put them.
const std::vector<ResizeRow> &resizeTable()
{
    static const std::vector<ResizeRow> rows = {
        {"Check1", 300, 8300},
        {"Check2", 1300, 8300},
        {"Check3", 2300, 8300},
        {"Check5", 4300, 8300},
        {"Check10", 11300, 8300},
        {"Check11", 9300, 8300},
        {"Check6", 5300, 8300},
        {"Check7", 6300, 8250},
        {"Check8", 7300, 8250},
        {"Check9", 8300, 8250},
        {"Check4", 3300, 8250},
        {"Label2", 100, 7500},
        {"HScroll1", 3400, 7500},
        {"Command3", 6700, 7500},
        {"Command2", 9000, 7500},
        {"Command1", 11300, 7500},
        {"Command4", 13300, 7500},
        {"Label1", 100, 2600},
        {"Label3", 11700, 6400},
        {"Label4", 11700, 4600},
        {"Label5", 11700, 2400},
        {"Picture1", 100, 6500},
    };
    return rows;
}

// Neighbours in this list are linked pair by pair, and the first entry receives the focus at the
// start, so the list must not be empty and its names must exist in controls(). A different first
// entry changes what a key pressed right after the start acts on.
const std::vector<const char *> &focusOrder()
{
    static const std::vector<const char *> order = {
        "Picture1",
        "Check1",
        "Check2",
        "Check3",
        "Check4",
        "Command2",
        "HScroll1",
        "Check5",
        "Check6",
        "Check7",
        "Check8",
        "Check9",
        "Check10",
        "Command3",
        "Command1",
        "Command4",
        "Check11",
        "Label5",
        "Image1",
    };
    return order;
}

} // namespace form5layout

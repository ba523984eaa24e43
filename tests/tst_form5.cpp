// The main window as the learner first sees it: its texts and state after start-up, the strip
// showing its picture alone, every control's class, caption, place, size, font and colours, the
// stacking and focus orders, and the Resize handler at the start height, taller, and minimised.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "forms/commandbutton.h"
#include "forms/frame.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <map>
#include <vector>

using forms::Colour;

namespace {

// Pixels, as is the height below. At 15 twips to the pixel, the 567 pixels of height are exactly
// the 8505 twips on which the tables of places are based.
constexpr int ClientWidth = 1001;
constexpr int ClientHeight = 567; // 8505 twips
// Lies outside the range of real colour values, so a table row can use it to ask for the palette's
// colour. Real colours hold blue in the high byte and red in the low one: 0xC0C0FF is red 0xFF,
// green 0xC0, blue 0xC0.
constexpr Colour System = -1;

// Rounds to the nearest pixel instead of cutting off: 205 twips are 13.67 pixels and give 14, and
// -8300 give -553. As 15 is odd, whole twips never fall exactly halfway between two pixels.
int pixels(double twips)
{
    return int(std::lround(twips / 15));
}

// Where the Resize handler puts each control: Left, and Top at the start height of 8505 twips.
struct Placed
{
    const char *name;
    int left;
    // For the moving controls this is only the start value: the expected top grows or shrinks by
    // as many twips as the client height does. For the unmoved ones it is simply the top, whatever
    // the height.
    int topAt8505;
};

// The tests rely on each row moving by the same amount. Check1 at 205 stands at 1210 twips when
// the window is 1005 twips taller. The order of the rows has no meaning here.
const std::vector<Placed> &placedControls()
{
    static const std::vector<Placed> rows = {
        {"Check1", 300, 205},
        {"Check2", 1300, 205},
        {"Check3", 2300, 205},
        {"Check5", 4300, 205},
        {"Check10", 11300, 205},
        {"Check11", 9300, 205},
        {"Check6", 5300, 205},
        {"Check7", 6300, 255},
        {"Check8", 7300, 255},
        {"Check9", 8300, 255},
        {"Check4", 3300, 255},
        {"Label2", 100, 1005},
        {"HScroll1", 3400, 1005},
        {"Command3", 6700, 1005},
        {"Command2", 9000, 1005},
        {"Command1", 11300, 1005},
        {"Command4", 13300, 1005},
        {"Label1", 100, 5905},
        {"Label3", 11700, 2105},
        {"Label4", 11700, 3905},
        {"Label5", 11700, 6105},
        {"Picture1", 100, 2005},
    };
    return rows;
}

// Controls that keep their places as created, in twips from their parent's corner.
const std::vector<Placed> &unmovedControls()
{
    // Image3 and Image2 lie inside Frame1, so their places count from the frame's corner; the
    // other three count from the window's.
    static const std::vector<Placed> rows = {
        {"Frame1", 120, 5760},
        {"Label6", 2160, 5040},
        {"Image1", 13320, 8040},
        {"Image3", 2040, 360},
        {"Image2", 120, 360},
    };
    return rows;
}

// The window's own controls, topmost first.
const std::vector<const char *> &stackingOrder()
{
    // Image2 and Image3 are left out because they are children of Frame1 and stack only against
    // each other. The test of the same name compares neighbours in this list, so the order of the
    // rows is what is being checked.
    static const std::vector<const char *> order = {
        "Frame1",
        "Check11",
        "Command4",
        "Command1",
        "Command3",
        "Check10",
        "Check9",
        "Check8",
        "Check7",
        "Check6",
        "Check5",
        "HScroll1",
        "Command2",
        "Check4",
        "Check3",
        "Check2",
        "Check1",
        "Picture1",
        "Label6",
        "Image1",
        "Label5",
        "Label4",
        "Label3",
        "Label2",
        "Label1",
    };
    return order;
}

const std::vector<QString> &focusOrder()
{
    // Holds Command4 although it is hidden at start-up, because hiding a control does not take it
    // out of Qt's focus chain. The Tab walk later removes it from its own copy of the list.
    static const std::vector<QString> order = {
        QStringLiteral("Picture1"),
        QStringLiteral("Check1"),
        QStringLiteral("Check2"),
        QStringLiteral("Check3"),
        QStringLiteral("Check4"),
        QStringLiteral("Command2"),
        QStringLiteral("HScroll1"),
        QStringLiteral("Check5"),
        QStringLiteral("Check6"),
        QStringLiteral("Check7"),
        QStringLiteral("Check8"),
        QStringLiteral("Check9"),
        QStringLiteral("Check10"),
        QStringLiteral("Command3"),
        QStringLiteral("Command1"),
        QStringLiteral("Command4"),
        QStringLiteral("Check11"),
        QStringLiteral("Label5"),
        QStringLiteral("Image1"),
    };
    return order;
}

// Handling one event can post others, such as the resize or layout events after a change of window
// state, so the queue is run several times before a test looks at the result.
void dispatch()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// Takes a snapshot that two moments can be compared by. The search goes through all levels, so the
// images inside Frame1 are included, each place relative to its own parent. Widgets without a name
// are skipped, since they could not be told apart as keys.
std::map<QString, QRect> geometries(const QWidget &form)
{
    std::map<QString, QRect> places;
    for (const QWidget *child : form.findChildren<QWidget *>()) {
        if (!child->objectName().isEmpty())
            places[child->objectName()] = child->geometry();
    }
    return places;
}

// Turns the C++ type into the class name used in the layout table. The first cast that fits
// decides, and anything else, a null pointer included, gives "?", which matches no row.
QString classOf(const QWidget *w)
{
    if (dynamic_cast<const forms::ToggleButton *>(w))
        return QStringLiteral("CheckBox");
    if (dynamic_cast<const forms::CommandButton *>(w))
        return QStringLiteral("CommandButton");
    if (dynamic_cast<const forms::Label *>(w))
        return QStringLiteral("Label");
    if (dynamic_cast<const forms::PictureBox *>(w))
        return QStringLiteral("PictureBox");
    if (dynamic_cast<const forms::ImageBox *>(w))
        return QStringLiteral("Image");
    if (dynamic_cast<const forms::Frame *>(w))
        return QStringLiteral("Frame");
    if (dynamic_cast<const forms::ScrollBar *>(w))
        return QStringLiteral("HScrollBar");
    return QStringLiteral("?");
}

QString captionOf(const QWidget *w)
{
    if (auto *label = dynamic_cast<const forms::Label *>(w))
        return label->Caption();
    // One cast to the common Qt base serves both the check buttons and the command buttons.
    if (auto *button = dynamic_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *frame = dynamic_cast<const forms::Frame *>(w))
        return frame->title();
    // Pictures, images and the scroll bar have no caption; their rows leave the column empty, and
    // the layout test then skips the comparison.
    return QString();
}

// Allows a small tint, because the system style may not paint a pure grey. Only neighbouring
// channels are compared, so red and blue may differ by up to 22: 200, 211, 222 still passes.
bool greyish(QRgb c)
{
    return std::abs(qRed(c) - qGreen(c)) < 12 && std::abs(qGreen(c) - qBlue(c)) < 12;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration: initTestCase once, then init
// and cleanup around every test function and every data row. Each of them therefore gets a fresh
// window, and no test may count on what another one left behind. A slot ending in _data fills the
// table for the slot of the same name. The members stackingOrder and focusOrder hide the free
// functions of those names, which is why the lists are called with a leading ::.
class TestForm5 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpTexts();
    void startUpState();
    void stripShowsItsPictureOnly();
    void slitText_data();
    void slitText();

    void windowHasCaptionPlaceAndColour();
    void controlHasItsLayout_data();
    void controlHasItsLayout();
    void graphicalButtonsShowTheirColour();
    void scrollBarRange();
    void picturesOfTheImages();
    void stackingOrder();
    void overlapsShowTheUpperControl();
    void focusOrder();

    void resizeAtStartHeight();
    void resizeTaller();
    void resizeWidthOnlyMovesNothing();
    void resizeMinimisedAndRestored();
    void resizeMaximisedAndRestored();

private:
    // Searches all levels below the form, so it also finds the images inside Frame1. It gives null
    // for an unknown name, so the name must match the objectName exactly, including case.
    QWidget *control(const char *name) const;

    // Owned here and alive only between init and cleanup. Pointers to controls must not be kept
    // beyond one test.
    std::unique_ptr<TestWindow> m_window;
};

void TestForm5::initTestCase()
{
    initTestApplication();
}

void TestForm5::init()
{
    m_window = std::make_unique<TestWindow>();
}

void TestForm5::cleanup()
{
    m_window.reset();
}

QWidget *TestForm5::control(const char *name) const
{
    return m_window->form->findChild<QWidget *>(QLatin1String(name));
}

void TestForm5::startUpTexts()
{
    MainControls &ui = m_window->ui();
    QCOMPARE(ui.Label2->Caption(), QStringLiteral("Ширина щели каллиматора  .3 мм"));
    QCOMPARE(ui.Label1->Caption(),
        QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа. "
                       "Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения "
                       "газа, нажмите 'Стоп'. Нажмите 'Очистка'"));
    QCOMPARE(ui.Label5->Caption(), QStringLiteral("Спектры излучения и поглощения газов"));
    QCOMPARE(ui.Label6->Caption(), QStringLiteral("Label6"));
    QCOMPARE(ui.Label3->Caption(), QStringLiteral("Спектр  поглощения"));
    QCOMPARE(ui.Label4->Caption(), QStringLiteral("Спектр излучения"));
    QCOMPARE(ui.Command3->text(), QStringLiteral("Пуск"));
    // isHidden reads the control's own flag. isVisible would be false for every control as long as
    // the window itself is not on screen.
    QVERIFY(ui.Frame1->isHidden());
    QVERIFY(ui.Command4->isHidden());
    for (const char *name : {"Picture1", "Label3", "Label4", "Label1", "Label2", "Label5",
             "Command1", "Command2", "Command3", "HScroll1", "Image1"})
        QVERIFY2(!control(name)->isHidden(), name);
    // The buttons are numbered from 1 to 11 like their names, so the loop does not start at 0.
    for (int i = 1; i <= 11; ++i)
        QVERIFY(!ui.Check[i]->isHidden());
}

void TestForm5::startUpState()
{
    const SpectroscopeState &s = m_window->state();
    QVERIFY(!s.running);
    QVERIFY(!s.displayOn);
    QVERIFY(!s.quizMode);
    QVERIFY(!s.dragging);
    QVERIFY(!s.againPending);
    QVERIFY(!s.countArmed);
    // The casts give both sides the same type, which QCOMPARE demands.
    QCOMPARE(s.delayFactor, std::int16_t(1));
    QCOMPARE(s.slitWidth, std::int16_t(3));
    QCOMPARE(s.mixtureSize, 0.f);
    QCOMPARE(s.lineCount, std::int16_t(0));
    // The two hints put together are exactly the start-up caption of Label1. The second one begins
    // with the space that separates the sentences, so a change to either text has to be made in
    // both tests.
    QCOMPARE(s.hintColours,
        QStringLiteral("Выберите цвет линий, которые Вы видите в спектре излучения газа."));
    QCOMPARE(s.hintStart,
        QStringLiteral(" Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения "
                       "газа, нажмите 'Стоп'. Нажмите 'Очистка'"));
    // Seeded once, from the clock.
    QCOMPARE(m_window->random.seeds(), std::vector<double> {36000.0});
    for (int i = 1; i <= 11; ++i)
        QCOMPARE(m_window->ui().Check[i]->Value(), 0);
    // The strip's frame: x is the wavelength, y runs down from -200 to 200.
    const forms::Surface &strip = m_window->strip();
    // Together these give an x range from 378 to 378 + 392 = 770. Over the 755 pixels of the
    // canvas, one pixel covers about 0.52 units.
    QCOMPARE(strip.scaleLeft(), 378.f);
    QCOMPARE(strip.scaleTop(), -200.f);
    QCOMPARE(strip.scaleWidth(), 392.f);
    QCOMPARE(strip.scaleHeight(), 400.f);
    QCOMPARE(strip.DrawWidth(), 1);
}

void TestForm5::stripShowsItsPictureOnly()
{
    // Brought to a format without transparency, so that pixel values and, further down, whole
    // images can be compared directly.
    const QImage picture = pictures::strip().convertToFormat(QImage::Format_RGB32);
    const QImage &canvas = m_window->strip().canvas();
    // Four pixels less each way than the control's 759 by 187, which leaves two pixels for the
    // border on every side.
    QCOMPARE(canvas.size(), QSize(755, 183));
    // Going pixel by pixel lets the failure name the first place that differs, which a comparison
    // of whole images would not tell.
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != picture.pixel(x, y))
                QFAIL(qPrintable(
                    QStringLiteral("pixel %1,%2 differs from the picture").arg(x).arg(y)));
        }
    }
    m_window->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->form.get()));
    dispatch();
    // The first half looked at the drawing surface before the window was shown; this checks that
    // what the control displays is still the same picture.
    QVERIFY(m_window->ui().Picture1->shownImage() == picture);
}

void TestForm5::slitText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("caption");
    // The value counts tenths of a millimetre. The text has no leading zero, and ten tenths become
    // a plain 1. The start value 3 has no row, since setting a slider to the value it already has
    // reports no change.
    QTest::newRow("1") << 1 << QStringLiteral("Ширина щели каллиматора  .1 мм");
    QTest::newRow("5") << 5 << QStringLiteral("Ширина щели каллиматора  .5 мм");
    QTest::newRow("7") << 7 << QStringLiteral("Ширина щели каллиматора  .7 мм");
    QTest::newRow("10") << 10 << QStringLiteral("Ширина щели каллиматора  1 мм");
}

void TestForm5::slitText()
{
    QFETCH(int, value);
    QFETCH(QString, caption);
    MainControls &ui = m_window->ui();
    // The change is signalled within this call, so the caption and the state can be read at once,
    // without running the event loop.
    ui.HScroll1->setValue(value);
    QCOMPARE(ui.Label2->Caption(), caption);
    QCOMPARE(m_window->state().slitWidth, std::int16_t(value));
}

void TestForm5::windowHasCaptionPlaceAndColour()
{
    Form5 &form = *m_window->form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Спектры"));
    QCOMPARE(form.objectName(), QStringLiteral("Form5"));
    // geometry leaves out the title bar and borders, so this is the client area. It is compared
    // again once the window is exposed, because showing it could have moved or resized it.
    QCOMPARE(form.geometry(), QRect(123, 128, ClientWidth, ClientHeight));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    QVERIFY(form.autoFillBackground());
    const QList<QSize> sizes = form.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.geometry(), QRect(123, 128, ClientWidth, ClientHeight));
    // The free area shows the grey.
    const QImage shot = form.grab().toImage();
    // x = 995 is to the right of every control: the one reaching furthest, Command4, ends at 887 +
    // 105 = 992. The pixel can therefore only be the form's own background.
    QCOMPARE(QColor(shot.pixel(995, 300)), QColor(0xE0, 0xE0, 0xE0));
}

// The row's name is also the control's objectName, and the test finds the control by it. An empty
// caption means that the caption is not compared, and a font size of 0 that no font is checked.
void TestForm5::controlHasItsLayout_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");      // twips
    QTest::addColumn<int>("height");     // twips
    QTest::addColumn<int>("fontPixels"); // 0: no text
    QTest::addColumn<int>("back");       // -1: the system colour
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("parent");

    const QString form = QStringLiteral("Form5");
    const auto row
        = [&](const char *name, const char *kind, const char *caption, int width, int height,
              int fontPixels, int back, bool centred, const QString &parent) {
              // The captions are Cyrillic and must be read as UTF-8; the class names are plain
              // ASCII.
              QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromUtf8(caption)
                                  << width << height << fontPixels << back << centred << parent;
          };
    // 12 points are 16 pixels, 13.5 are 18, 15 are 20.
    row("Frame1", "Frame", "Автор", 4815, 2655, 16, System, false, form);
    row("Image3", "Image", "", 2595, 2235, 0, System, false, QStringLiteral("Frame1"));
    row("Image2", "Image", "", 1725, 2100, 0, System, false, QStringLiteral("Frame1"));
    row("Check11", "CheckBox", "Xe", 855, 495, 16, System, false, form);
    row("Command4", "CommandButton", "Проверка", 1575, 615, 16, System, false, form);
    row("Command1", "CommandButton", "Смесь газов", 1815, 615, 16, System, false, form);
    row("Command3", "CommandButton", "Пуск", 1935, 615, 18, 0xC0C0FF, false, form);
    row("Check10", "CheckBox", "Смесь газов", 2175, 495, 16, System, false, form);
    row("Check9", "CheckBox", "Kr", 855, 495, 16, System, false, form);
    row("Check8", "CheckBox", "Mg", 855, 495, 16, System, false, form);
    row("Check7", "CheckBox", "Ca", 855, 495, 16, System, false, form);
    row("Check6", "CheckBox", "Ar", 855, 495, 16, System, false, form);
    row("Check5", "CheckBox", "Hg", 855, 495, 16, System, false, form);
    row("HScroll1", "HScrollBar", "", 2775, 615, 0, System, false, form);
    row("Command2", "CommandButton", "Очистить", 2055, 615, 18, 0xC0FFFF, false, form);
    row("Check4", "CheckBox", "Ne", 855, 495, 16, System, false, form);
    row("Check3", "CheckBox", "Na", 855, 495, 16, System, false, form);
    row("Check2", "CheckBox", "He", 855, 495, 16, System, false, form);
    row("Check1", "CheckBox", "H", 735, 495, 16, System, false, form);
    row("Picture1", "PictureBox", "", 11385, 2805, 18, 0x000000, false, form);
    row("Label6", "Label", "Label6", 7215, 375, 16, System, true, form);
    row("Image1", "Image", "", 1470, 390, 0, System, false, form);
    row("Label5", "Label", "Спектры излучения и поглощения газов", 2895, 1455, 18, 0xFFFFC0, true,
        form);
    row("Label4", "Label", "Спектр излучения", 3015, 1815, 18, System, false, form);
    row("Label3", "Label", "Спектр  поглощения", 3015, 1335, 20, System, false, form);
    row("Label2", "Label", "Ширина щели каллиматора  .3 мм", 2895, 615, 16, System, false, form);
    // The caption is left empty because this long text is compared in full by startUpTexts.
    row("Label1", "Label", "", 11295, 2415, 18, System, false, form);
}

void TestForm5::controlHasItsLayout()
{
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, fontPixels);
    QFETCH(int, back);
    QFETCH(bool, centred);
    QFETCH(QString, parent);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget *w = m_window->form->findChild<QWidget *>(name);
    QVERIFY2(w, "no control of that objectName");
    QCOMPARE(classOf(w), kind);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    if (!caption.isEmpty())
        QCOMPARE(captionOf(w), caption);
    // The sizes in the table are all multiples of 15 twips, so nothing is rounded here: 4815 by
    // 2655 is 321 by 177.
    QCOMPARE(w->size(), QSize(pixels(width), pixels(height)));
    QVERIFY(w->isEnabled());
    if (fontPixels > 0) {
        QCOMPARE(w->font().pixelSize(), fontPixels);
        QVERIFY(w->font().bold());
        QVERIFY(!w->font().italic());
        QVERIFY(!w->font().underline());
        QVERIFY(!w->font().strikeOut());
        // This is the family asked for. The face Qt really finds for it can be another one, so it
        // is checked separately below.
        QCOMPARE(w->font().family(), requestedFace());
        // What is drawn: the stand-in face at that pixel size.
        const QFontInfo drawn(w->font());
        QVERIFY2(drawn.family() == QLatin1String("Liberation Sans")
                || drawn.family() == QLatin1String("DejaVu Sans"),
            qPrintable(drawn.family()));
        QCOMPARE(drawn.pixelSize(), fontPixels);
        QVERIFY(drawn.bold());
    }

    // The application's palette for this kind of widget, not the widget's own, so a control that
    // has been given a colour of its own cannot serve as its own reference.
    const QPalette system = QApplication::palette(w);
    if (auto *label = dynamic_cast<forms::Label *>(w)) {
        // Without a colour of its own a label is expected in the button colour, not in the window
        // colour, and its text in the matching button text colour.
        const Colour want
            = back == System ? forms::fromQColor(system.color(QPalette::Button)) : Colour(back);
        QCOMPARE(colourText(label->BackColor()), colourText(want));
        QCOMPARE(label->palette().color(QPalette::Window), forms::toQColor(want));
        // Qt paints a child widget's palette background only with this switched on; without it the
        // colour would be set but not seen.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(colourText(label->ForeColor()),
            colourText(forms::fromQColor(system.color(QPalette::ButtonText))));
        QVERIFY(label->wordWrap());
        // The mask drops the vertical flags, so only the horizontal alignment is compared.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
            centred ? Qt::AlignHCenter : Qt::AlignLeft);
    } else if (auto *box = dynamic_cast<forms::PictureBox *>(w)) {
        // The drawing surface keeps its own font and colours apart from the widget's, so they are
        // checked here too. Frames, images and the scroll bar match none of the three branches,
        // and their colour is not compared.
        QCOMPARE(box->BackColor(), Colour(back));
        QCOMPARE(box->surface().ForeColor(), forms::White);
        QCOMPARE(box->surface().font().pixelSize(), fontPixels);
        QVERIFY(box->surface().font().bold());
    } else if (dynamic_cast<QAbstractButton *>(w)) {
        const QColor want
            = back == System ? system.color(QPalette::Button) : forms::toQColor(Colour(back));
        QCOMPARE(w->palette().color(QPalette::Button), want);
    }
}

void TestForm5::graphicalButtonsShowTheirColour()
{
    Form5 &form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Beside the caption, inside the button's edge: the graphical buttons show their own colour
    // as it is, the standard ones the system's grey.
    auto face = [](QWidget *w) { return w->grab().toImage().pixel(6, w->height() / 2); };
    // A second point near the upper right corner. Where both points have the same colour, the face
    // is painted flat, without the style's gradient.
    auto corner = [](QWidget *w) { return w->grab().toImage().pixel(w->width() - 7, 6); };
    for (const char *name : {"Command3", "Command2"})
        QCOMPARE(QColor(corner(control(name))), QColor(face(control(name))));
    QCOMPARE(QColor(face(control("Command3"))), QColor(0xFF, 0xC0, 0xC0));
    QCOMPARE(QColor(face(control("Command2"))), QColor(0xFF, 0xFF, 0xC0));
    QVERIFY2(greyish(face(control("Command1"))), "Command1 is not grey");
    QVERIFY2(greyish(face(control("Check1"))), "Check1 is not grey");
    // Pressed, it stays in its colour, a shade darker.
    auto *start = static_cast<QAbstractButton *>(control("Command3"));
    // setDown changes only the look and emits no clicked signal, so the button's action does not
    // run.
    start->setDown(true);
    const QColor pressed(face(start));
    start->setDown(false);
    // At rest red leads the other channels by 0xFF - 0xC0 = 63. A lead of more than 40 leaves room
    // for the darkening but still rules out a grey pressed face.
    QVERIFY(pressed.red() > pressed.green() + 40 && pressed.red() > pressed.blue() + 40);
    QVERIFY(pressed != QColor(0xFF, 0xC0, 0xC0));

    const QImage title = control("Label5")->grab().toImage();
    // A point close to the lower left corner, away from the centred text. 0xFFFFC0 in the table is
    // red 0xC0, green and blue 0xFF here.
    QCOMPARE(QColor(title.pixel(2, title.height() - 3)), QColor(0xC0, 0xFF, 0xFF));
}

void TestForm5::scrollBarRange()
{
    const forms::ScrollBar &bar = *m_window->ui().HScroll1;
    QCOMPARE(bar.orientation(), Qt::Horizontal);
    // The range from 1 to 10 stands for slit widths from .1 to 1 mm.
    QCOMPARE(bar.minimum(), 1);
    QCOMPARE(bar.maximum(), 10);
    QCOMPARE(bar.Value(), 3);
    QCOMPARE(bar.singleStep(), 1);
    QCOMPARE(bar.pageStep(), 1);
}

void TestForm5::picturesOfTheImages()
{
    const MainControls &ui = m_window->ui();
    // Image2 and Image1 have pictures of exactly the control's size, so they need no stretching.
    // Image3 squeezes 221 by 221 pixels into 173 by 149.
    QCOMPARE(ui.Image3->picture().size(), QSize(221, 221));
    QVERIFY(ui.Image3->isStretched());
    QCOMPARE(ui.Image2->picture().size(), QSize(115, 140));
    QVERIFY(!ui.Image2->isStretched());
    QCOMPARE(ui.Image1->picture().size(), QSize(98, 26));
    QVERIFY(!ui.Image1->isStretched());
    QCOMPARE(ui.Picture1->size(), QSize(759, 187));
}

void TestForm5::stackingOrder()
{
    // A parent's children list runs from the bottom of the stack to its top.
    const Form5 &form = *m_window->form;
    // The index in the parent's list is the height in the stack. The const_cast is there only
    // because indexOf wants the list's element type; nothing is changed.
    auto height = [](const QWidget *w) {
        return w->parentWidget()->children().indexOf(const_cast<QWidget *>(w));
    };
    const auto &order = ::stackingOrder();
    for (size_t i = 1; i < order.size(); ++i) {
        QWidget *upper = control(order[i - 1]);
        QWidget *lower = control(order[i]);
        // Indexes can be compared only among children of one parent, so this has to hold before
        // the heights mean anything.
        QCOMPARE(upper->parentWidget(), &form);
        const QString message = QStringLiteral("%1 is not above %2")
                                    .arg(QLatin1String(order[i - 1]), QLatin1String(order[i]));
        QVERIFY2(height(upper) > height(lower), qPrintable(message));
    }
    // The two images are measured within Frame1's own list of children.
    QVERIFY(height(control("Image3")) > height(control("Image2")));
}

void TestForm5::overlapsShowTheUpperControl()
{
    Form5 &form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The author panel, shown, lies over the instruction text.
    m_window->ui().Frame1->show();
    // x = 135 falls into the gap between Image2, which ends before 131, and Image3, which starts
    // at 144, so the frame itself is hit. At 300 the point is inside Image3, and at 700 it is
    // beyond the frame, where Label1 shows.
    QCOMPARE(form.childAt(135, 450), control("Frame1"));
    QCOMPARE(form.childAt(300, 450), control("Image3"));
    QCOMPARE(form.childAt(700, 450), control("Label1"));
    m_window->ui().Frame1->hide();
    // childAt passes over hidden widgets, so the same point now reaches the label beneath.
    QCOMPARE(form.childAt(135, 450), control("Label1"));

    // Above a client height of 8735 twips the strip's lower edge covers Label6, first its
    // upper part, then all of it.
    QCOMPARE(form.childAt(300, 340), control("Label6"));
    form.resize(ClientWidth, 592);
    dispatch();
    QCOMPARE(form.childAt(300, 340), control("Picture1"));
    QCOMPARE(form.childAt(300, 350), control("Label6"));
    form.resize(ClientWidth, ClientHeight + 67);
    dispatch();
    QCOMPARE(form.childAt(300, 358), control("Picture1"));
}

void TestForm5::focusOrder()
{
    // The chain itself holds every control that takes the focus, hidden ones too.
    QWidget *first = control("Picture1");
    std::vector<QString> chain;
    QWidget *w = first;
    // The chain is a ring, so the walk ends when it comes back to Picture1. The form is part of
    // the ring too and is left out because it has no parent. The limit of 50 stops a chain that
    // collects far more names than expected.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->parentWidget())
            chain.push_back(w->objectName());
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 50);
    QCOMPARE(chain, ::focusOrder());

    // Tab passes over the hidden check button.
    Form5 &form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    // Key presses reach the focus widget only in an active window; being exposed is not enough for
    // that.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), first);
    std::vector<QString> visited {first->objectName()};
    // One Tab fewer than the list has entries. As Command4 is passed over, the last of the 18
    // presses already wraps round to Picture1, which is why that name is appended to the expected
    // list.
    for (size_t i = 1; i < ::focusOrder().size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget()->objectName());
    }
    std::vector<QString> want = ::focusOrder();
    // Command4 must be in the list, since erase may not be given the end position.
    want.erase(std::find(want.begin(), want.end(), QStringLiteral("Command4")));
    want.push_back(QStringLiteral("Picture1"));
    QCOMPARE(visited, want);
}

void TestForm5::resizeAtStartHeight()
{
    // Used twice, before the window is shown and after, so that the Resize events that come with
    // showing it are proved to leave the places as they were.
    const auto check = [this] {
        for (const Placed &p : placedControls()) {
            QWidget *w = control(p.name);
            QCOMPARE(w->pos(), QPoint(pixels(p.left), pixels(p.topAt8505)));
        }
        for (const Placed &p : unmovedControls())
            QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(p.topAt8505)));
    };
    QCOMPARE(m_window->form->ScaleHeight(), 8505.f);
    check();
    // The staggered row: Ne, Ca, Mg, Kr 50 twips lower than their neighbours.
    QCOMPARE(control("Check4")->y() - control("Check3")->y(), 3);
    QCOMPARE(control("Check9")->y() - control("Check11")->y(), 3);

    m_window->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->form.get()));
    dispatch();
    QCOMPARE(m_window->form->ScaleHeight(), 8505.f);
    check();
}

void TestForm5::resizeTaller()
{
    Form5 &form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // 67 pixels are 1005 twips: the nearest whole pixel to 1000 twips.
    form.resize(ClientWidth, ClientHeight + 67);
    dispatch();
    QCOMPARE(form.height(), ClientHeight + 67);
    QCOMPARE(form.ScaleHeight(), 9510.f);
    for (const Placed &p : placedControls()) {
        // Moving in pixels and moving in twips must agree. They do because 1005 is a multiple of
        // 15 and leaves the rounding alone: 205 gives 14 and 1210 gives 81. A shift of 1000 twips
        // would not have this property.
        QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(p.topAt8505) + 67));
        QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(p.topAt8505 + 1005)));
    }
    for (const Placed &p : unmovedControls())
        QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(p.topAt8505)));

    // And back: the result depends on the height alone.
    form.resize(ClientWidth, ClientHeight);
    dispatch();
    for (const Placed &p : placedControls())
        QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(p.topAt8505)));
}

void TestForm5::resizeWidthOnlyMovesNothing()
{
    Form5 &form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto before = geometries(form);
    form.resize(ClientWidth + 200, ClientHeight);
    dispatch();
    QCOMPARE(form.width(), ClientWidth + 200);
    // The whole snapshot is compared, so the controls that the handler never moves are covered as
    // well.
    QVERIFY(geometries(form) == before);
    form.resize(600, ClientHeight);
    dispatch();
    QVERIFY(geometries(form) == before);
}

void TestForm5::resizeMinimisedAndRestored()
{
    Form5 &form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    dispatch();
    const auto before = geometries(form);

    form.showMinimized();
    dispatch();
    QVERIFY(form.isMinimized());
    // A minimised window reports a height of 0, and the handler still runs with it, so each moving
    // control goes up by the full 8505 twips, out of the client area.
    QCOMPARE(form.ScaleHeight(), 0.f);
    for (const Placed &p : placedControls()) {
        const int top = p.topAt8505 - 8505;
        // Checks the table itself: the tops run from 205 to 6105, so the shifted ones must lie
        // between -8300 and -2400.
        QVERIFY(top <= -2400 && top >= -8300);
        QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(top)));
    }
    for (const Placed &p : unmovedControls())
        QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(p.topAt8505)));

    form.showNormal();
    dispatch();
    QVERIFY(!form.isMinimized());
    QCOMPARE(form.ScaleHeight(), 8505.f);
    // Nothing from the minimised state may remain: the places are worked out afresh from the
    // restored height.
    QVERIFY(geometries(form) == before);
}

void TestForm5::resizeMaximisedAndRestored()
{
    Form5 &form = *m_window->form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    dispatch();
    const auto before = geometries(form);

    form.showMaximized();
    dispatch();
    QVERIFY(form.isMaximized());
    // The maximised height depends on the screen, so it is read back and not fixed in the test.
    const int height = form.height();
    // If the screen happened to give the start height, the checks below would prove nothing about
    // moving.
    QVERIFY(height != ClientHeight);
    QCOMPARE(form.ScaleHeight(), float(height * 15));
    for (const Placed &p : placedControls()) {
        // Each moving control keeps its distance from the bottom edge. At a height of 700 pixels,
        // Check1 would stand at 10500 - (8505 - 205) = 2200 twips, which is pixel 147.
        const int top = height * 15 - (8505 - p.topAt8505);
        QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(top)));
    }
    for (const Placed &p : unmovedControls())
        QCOMPARE(control(p.name)->pos(), QPoint(pixels(p.left), pixels(p.topAt8505)));

    form.showNormal();
    dispatch();
    QCOMPARE(form.height(), ClientHeight);
    QVERIFY(geometries(form) == before);
}

// Supplies main with a QApplication, which widgets need. The include below it brings in the
// meta-object code for the class, required because Q_OBJECT is used in a source file and not in a
// header.
QTEST_MAIN(TestForm5)
#include "tst_form5.moc"

#include "form5.h"

#include "authorpanel.h"
#include "clearbutton.h"
#include "form5layout.h"
#include "probe.h"
#include "windowkeys.h"
#include "windowpictures.h"

#include "assets/pictures.h"
#include "colourmix/form12.h"
#include "core/colourbands.h"
#include "core/linecatalogue.h"
#include "core/numbertext.h"
#include "forms/announcer.h"
#include "forms/commandbutton.h"
#include "forms/fonts.h"
#include "forms/frame.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/savedialog.h"
#include "forms/scrollbar.h"
#include "forms/seams.h"
#include "forms/snapshot.h"
#include "forms/togglebutton.h"
#include "forms/twips.h"
#include "quiz/choices.h"
#include "quiz/quizstart.h"
#include "spectroscope/displayloop.h"
#include "spectroscope/speech.h"
#include "spectroscope/startup.h"
#include "strip/emissionlines.h"
#include "strip/geometry.h"

#include <QDateTime>
#include <QIcon>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using namespace form5layout;

namespace {

const forms::Colour LightGrey = 0xE0E0E0;

// "H Na, щель .3 мм": the gases painted on the strip in the buttons' order, and the slit they were
// painted at, as the slit's caption says it (without the blank for a sign); empty while nothing
// was painted.
QString stripContents(const Spectroscope &sp)
{
    const PaintedSets &painted = sp.painted;
    if (!painted.mixture && painted.buttons.empty())
        return QString();
    std::vector<int> buttons = painted.buttons;
    std::sort(buttons.begin(), buttons.end());
    QStringList sets;
    if (painted.mixture)
        sets << QStringLiteral("смесь для проверки");
    for (int button : buttons)
        sets << QString::fromUtf8(lineSetOf(button).caption);
    return sets.join(QLatin1Char(' ')) + QStringLiteral(", щель ")
        + NumberText(double(painted.slit) / 10).trimmed() + QStringLiteral(" мм");
}

// "Спектр H Na, щель .3 мм, 2026-12-24 10-15"
QString stripPictureName(const Spectroscope &sp, const QDateTime &time)
{
    const QString contents = stripContents(sp);
    return QStringLiteral("Спектр") + (contents.isEmpty() ? QString() : QLatin1Char(' ') + contents)
        + QStringLiteral(", ") + forms::fileNameTime(time);
}

// "Окно «Спектры», H Na, щель .3 мм, 2026-12-24 10-15"
QString windowPictureName(const Spectroscope &sp, const QDateTime &time)
{
    const QString contents = stripContents(sp);
    return QStringLiteral("Окно «Спектры», ") + (contents.isEmpty() ? QString() : contents + ", ")
        + forms::fileNameTime(time);
}

// How each picture is made: when it is first painted, so the portraits in the hidden author
// panel are decoded only when the panel is first shown.
std::function<QImage()> pictureOf(const QString &name)
{
    if (name == QLatin1String("Image1"))
        return pictures::badge;
    if (name == QLatin1String("Image2"))
        return pictures::portrait1;
    return pictures::portrait2;
}

} // namespace

Form5::Form5(Form5Seams seams)
    : m_view(*this)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Спектры"));
    setBackColor(LightGrey);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(pictures::icon16()));
    icon.addPixmap(QPixmap::fromImage(pictures::icon32()));
    setWindowIcon(icon);
    placeClientTwips(1845, 1920, 15015, 8505);

    if (!seams.waiter)
        seams.waiter = (m_ownWaiter = std::make_unique<forms::QtFrameWaiter>()).get();
    if (!seams.clock)
        seams.clock = (m_ownClock = std::make_unique<forms::SystemClock>()).get();
    if (!seams.random)
        seams.random = (m_ownRandom = std::make_unique<forms::MersenneRandom>()).get();
    m_sp.waiter = seams.waiter;
    m_sp.clock = seams.clock;
    m_sp.random = seams.random;
    if (!seams.saveDialog)
        seams.saveDialog = (m_ownSaveDialog = std::make_unique<forms::SystemSaveDialog>()).get();
    m_saveDialog = seams.saveDialog;

    m_sp.announcer = new forms::Announcer(this);
    createControls();
    wireHandlers();
    Form5_Load(m_sp);
    // A screen reader hears what the strip shows, read again whenever it changes, its lines with
    // the colours the picture names; in the user frame that Load gave the strip.
    forms::PictureBox *strip = m_sp.ui.Picture1;
    m_sp.lineColours = std::make_shared<LineColours>(pictures::strip(), strip->surface());
    strip->speech().setAnnouncer(m_sp.announcer);
    strip->speech().setDescriber([this] { return stripPictureText(m_sp); });
    // The keyboard cursor: Up to where line colours are read, Down to where the ruler's dots
    // read theirs. Its caption is the wavelength a probe there measures, Shift+Left and
    // Shift+Right go 10 nm, and each move says what a probe there would report: the wavelength
    // and its colour band.
    forms::StripCursor &cursor = strip->cursor();
    cursor.setHeights(stripgeometry::LineColourY, stripgeometry::NumberDotColourY);
    cursor.setCaption(
        [](QPointF at) { return QStringLiteral("%1 нм").arg(int(std::floor(at.x()))); });
    cursor.setStep(Qt::ShiftModifier, forms::wholeUnitsStep(strip->surface(), 10));
    // Ctrl+Left and Ctrl+Right walk the lines of the band the cursor is on.
    cursor.setWalk(Qt::ControlModifier,
        [this](QPoint pixel, int direction) { return walkLines(pixel, direction); });
    cursor.setReading([](QPointF at) {
        const float nm = std::floor(float(at.x()));
        const char *band = colourBandName(nm);
        return QStringLiteral("%1 нм,%2")
            .arg(int(nm))
            .arg(band ? QString::fromUtf8(band) : QString());
    });
    // The first Resize places the controls before the window is first painted.
    Form5_Resize();
}

Form5::~Form5() = default;

void Form5::setVisible(bool visible)
{
    if (visible)
        setAccessibleDescription(m_sp.hint);
    forms::Form::setVisible(visible);
}

forms::StripCursor::Walked Form5::walkLines(QPoint pixel, int direction) const
{
    const forms::PictureBox &strip = *m_sp.ui.Picture1;
    const int upperRow
        = strip.surface().toPixel(strip.surface().scaleLeft(), stripgeometry::LineColourY).y();
    const bool upper = pixel.y() == upperRow;
    const std::vector<ShownLine> lines = upper
        ? absorptionLinesShown(strip.shownImage(), strip.surface())
        : emissionLinesShown(strip.shownImage(), strip.surface());
    if (lines.empty()) {
        return {std::nullopt,
            upper ? QStringLiteral("Линий поглощения нет.")
                  : QStringLiteral("Линий излучения нет.")};
    }
    // By wavelength, whatever the scale: the cursor reads a line's own on the line.
    const int here = int(std::floor(strip.surface().pressPosition(pixel).x()));
    const ShownLine *next = nullptr;
    for (const ShownLine &line : lines) {
        if (direction > 0 && line.nm > here) {
            next = &line;
            break;
        }
        if (direction < 0 && line.nm < here)
            next = &line;
    }
    if (!next) {
        return {std::nullopt,
            direction > 0 ? QStringLiteral("Правее линий нет.")
                          : QStringLiteral("Левее линий нет.")};
    }
    // The cursor moves over the columns at 100 %: the one that holds the line's wavelength, where
    // a press measures it at any scale.
    const forms::PixelGrid &grid = strip.surface().unscaledGrid();
    const int column = grid.toPixel(float(next->nm), grid.top).x();
    // An absorption line is black: it is named by the colour of the band where it lies.
    const char *band = colourBandName(float(next->nm));
    const QString colour
        = upper ? (band ? QString::fromUtf8(band) : QString()) : m_sp.lineColours->nameOf(*next);
    const QString kind = upper ? QStringLiteral("Линия поглощения") : QStringLiteral("Линия");
    return {column, QStringLiteral("%1 %2 нм, цвет%3.").arg(kind).arg(next->nm).arg(colour)};
}

void Form5::createControls()
{
    // A frame measures its title as it takes it, which is the first need of a font: the titles
    // come once every control is made, so that the start looks up its fonts meanwhile (every
    // other caption waits until it is painted).
    std::vector<std::pair<forms::Frame *, QString>> titles;
    for (const ControlRow &row : controls()) {
        const QString name = QLatin1String(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        QWidget *parent = row.parent ? &controlOf(row.parent) : this;
        QWidget *widget = nullptr;
        switch (row.kind) {
        case Kind::Frame: {
            auto *frame = new forms::Frame(parent);
            // Its font before its title, which it measures at once: in the default font that
            // font would be loaded as well, for nothing.
            forms::setFontPoints(frame, row.fontPoints);
            titles.push_back({frame, caption});
            widget = frame;
            break;
        }
        case Kind::Image:
            // The first portrait is shown at its own size; the second is stretched to its box.
            widget = new forms::ImageBox(parent, pictureOf(name), name == QLatin1String("Image3"));
            break;
        case Kind::CheckBox: {
            auto *button = new forms::ToggleButton(parent);
            button->setText(caption);
            widget = button;
            break;
        }
        case Kind::CommandButton: {
            auto *button = new forms::CommandButton(parent);
            button->setText(caption);
            if (row.graphical)
                button->setBackColor(row.backColor);
            widget = button;
            break;
        }
        case Kind::ScrollBar:
            widget = new forms::ScrollBar(parent, 1, 10, 3);
            widget->setAccessibleName(QStringLiteral("Ширина щели"));
            break;
        case Kind::PictureBox: {
            const QImage picture = pictures::strip();
            auto *box = new forms::PictureBox(parent, picture, picture.size(), forms::Black);
            box->surface().setForeColor(forms::White);
            box->surface().setFont(forms::sansSerif(row.fontPoints));
            box->setAccessibleName(QStringLiteral("Полоса спектра"));
            widget = box;
            break;
        }
        case Kind::Label: {
            auto *label = new forms::Label(parent);
            label->setCaption(caption);
            if (row.backColor != System)
                label->setBackColor(row.backColor);
            if (row.align == Align::Centre)
                label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            widget = label;
            break;
        }
        }
        widget->setObjectName(name);
        if (row.fontPoints > 0)
            forms::setFontPoints(widget, row.fontPoints);
        if (row.kind == Kind::PictureBox) {
            // Sized to its picture: the border adds 2 pixels on each side.
            forms::moveTwips(widget, row.left, row.top);
        } else {
            forms::placeTwips(widget, row.left, row.top, row.width, row.height);
        }
        addControl(widget);
    }
    for (const auto &[frame, title] : titles)
        frame->setTitle(title);
    // Siblings made later lie above earlier ones: raise from the bottom of the table up.
    const auto &rows = controls();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        controlOf(it->name).raise();
    // Only Tab brings the focus to the title label and the badge: a click on them does what it
    // always did and leaves the focus where it was.
    controlOf("Label5").setFocusPolicy(Qt::TabFocus);
    // Its caption stays its name; the description says what it does.
    controlOf("Label5").setAccessibleDescription(
        QStringLiteral("Пробел или Ввод открывает окно смешения цветов."));
    controlOf("Image1").setFocusPolicy(Qt::TabFocus);
    const auto &order = focusOrder();
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(&controlOf(order[i - 1]), &controlOf(order[i]));
    // Without a focus of its own the window would give it to Xe when first activated, and a
    // Space pressed at once would turn Xe on: it starts on the first control of the order.
    controlOf(order.front()).setFocus(Qt::OtherFocusReason);

    MainControls &ui = m_sp.ui;
    ui.Form5 = this;
    for (int i = 1; i <= 11; ++i) {
        ui.Check[i] = &controlOf<forms::ToggleButton>(
            QStringLiteral("Check%1").arg(i).toLatin1().constData());
    }
    auto command = [this](const char *name) { return &controlOf<forms::CommandButton>(name); };
    auto label = [this](const char *name) { return &controlOf<forms::Label>(name); };
    auto image = [this](const char *name) { return &controlOf<forms::ImageBox>(name); };
    ui.Command1 = command("Command1");
    ui.Command2 = command("Command2");
    ui.Command3 = command("Command3");
    ui.Command4 = command("Command4");
    ui.Label1 = label("Label1");
    ui.Label2 = label("Label2");
    ui.Label3 = label("Label3");
    ui.Label4 = label("Label4");
    ui.Label5 = label("Label5");
    ui.Label6 = label("Label6");
    ui.HScroll1 = &controlOf<forms::ScrollBar>("HScroll1");
    ui.Picture1 = &controlOf<forms::PictureBox>("Picture1");
    ui.Frame1 = &controlOf<forms::Frame>("Frame1");
    ui.Image1 = image("Image1");
    ui.Image2 = image("Image2");
    ui.Image3 = image("Image3");
    ui.Image1->setAccessibleName(QStringLiteral("Об авторах"));
    ui.Image2->setAccessibleName(QStringLiteral("Портрет автора"));
    ui.Image3->setAccessibleName(QStringLiteral("Портрет автора"));
}

void Form5::wireHandlers()
{
    Spectroscope &sp = m_sp;
    MainControls &ui = sp.ui;
    for (int i = 1; i <= 11; ++i) {
        if (i == 10)
            ui.Check[i]->setOnClick([&sp] { Check10_Click(sp); });
        else
            ui.Check[i]->setOnClick([&sp, i] { Check_Click(sp, i); });
    }
    ui.Command1->setOnClick([&sp] { Command1_Click(sp); });
    ui.Command2->setOnClick([&sp] { Command2_Click(sp); });
    ui.Command3->setOnClick([&sp] { Command3_Click(sp); });
    ui.Command4->setOnClick([&sp] { Command4_Click(sp); });
    ui.HScroll1->setOnChange([&sp] { HScroll1_Change(sp); });
    ui.Picture1->setOnMouseDown([&sp](int button, int shift, float x, float y) {
        Picture1_MouseDown(sp, button, shift, x, y);
    });
    ui.Frame1->setOnMouseDown([&sp](int button, int shift, float x, float y) {
        Frame1_MouseDown(sp, button, shift, x, y);
    });
    ui.Frame1->setOnMouseMove([&sp](int button, int shift, float x, float y) {
        Frame1_MouseMove(sp, button, shift, x, y);
    });
    ui.Frame1->setOnMouseUp([&sp](int button, int shift, float x, float y) {
        Frame1_MouseUp(sp, button, shift, x, y);
    });
    ui.Image1->setOnClick([&sp] { Image1_Click(sp); });
    ui.Image2->setOnClick([&sp] { Image2_Click(sp); });
    ui.Image3->setOnClick([&sp] { Image3_Click(sp); });
    ui.Label5->setOnClick([this] { Label5_Click(); });
    // Escape does what a click on a portrait does: it hides the author panel. With the panel
    // hidden, a full-screen window goes back to a window: the nearest thing is closed first.
    setOnEscape([this, &sp] {
        if (!sp.ui.Frame1->isVisible() && isFullScreen())
            m_view.leaveFullScreen(*this);
        else
            Image2_Click(sp);
    });
    m_pictures = new WindowPictures(*this, *m_saveDialog,
        {ui.Picture1, [strip = ui.Picture1] { return strip->speech().description(); },
            [&sp](const QDateTime &time) { return stripPictureName(sp, time); },
            [&sp](const QDateTime &time) { return windowPictureName(sp, time); }});
    installWindowKeys(*this, m_view, *m_pictures);
    setOnResize([this] { Form5_Resize(); });
    setOnClose([this] {
        stopAllLoops(m_sp);
        if (m_form12)
            m_form12->hide();
        if (m_onClosed)
            m_onClosed();
        return true;
    });
}

void Form5::Form5_Resize()
{
    for (const ResizeRow &row : resizeTable())
        forms::moveTwips(&controlOf(row.name), row.left, ScaleHeight() - row.fromBottom);
}

// Both strips at every zoom and device scale: drawn at the device's resolution and shown pixel for
// pixel, ticks and lines of one width per kind and slit, the ruler's numbers set as text at that
// size, the colours, the presses, the description and the keyboard cursor as at 100 %, and what
// is drawn kept across a change of scale.
//
// The device scale is the process's (QT_SCALE_FACTOR, which CTest sets to 1, 1.25, 1.5 and 2 for
// four runs of this program); the zoom is each case's, set through PictureBox::setZoom. What the
// strips show at 100 % comes from surfaces of the picture's own pixels, drawn by the same code.

#include "support/keys.h"
#include "support/testwindow.h"

#include "assets/pictures.h"
#include "colourmix/form12.h"
#include "colourmix/mixing.h"
#include "core/linecatalogue.h"
#include "forms/fonts.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "quiz/mixtures.h"
#include "quiz/quizstart.h"
#include "strip/emissionlines.h"
#include "strip/geometry.h"
#include "strip/linepainter.h"
#include "strip/ruler.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

using namespace stripgeometry;

namespace {

qreal deviceRatio()
{
    return qApp->devicePixelRatio();
}

// The window made large enough for its strip, which is raised over the other controls: they keep
// their size and place at every zoom.
void fit(forms::PictureBox *box)
{
    box->raise();
    QWidget *window = box->window();
    const auto place = [&] { return QRect(box->mapTo(window, QPoint(0, 0)), box->size()); };
    for (int i = 0; i < 3 && !window->rect().contains(place()); ++i) {
        const QPoint corner = place().bottomRight();
        window->resize(window->size().expandedTo(QSize(corner.x() + 9, corner.y() + 9)));
    }
    QCoreApplication::processEvents();
}

// Both windows shown, their strips at one zoom.
struct Windows
{
    explicit Windows(qreal zoom)
    {
        mixing = std::make_unique<Form12>();
        Form12_Load(mixing->colourMix()); // draws its ruler, before the zoom
        for (QWidget *window :
            {static_cast<QWidget *>(main.form.get()), static_cast<QWidget *>(mixing.get())}) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                qFatal("a window was not shown");
        }
        mainBox()->setZoom(zoom);
        colourBox()->setZoom(zoom);
        fit(mainBox());
        fit(colourBox());
        QCoreApplication::processEvents();
    }
    forms::PictureBox *mainBox() { return main.ui().Picture1; }
    forms::PictureBox *colourBox() { return mixing->colourMix().ui.Picture1; }
    forms::PictureBox *box(bool colour) { return colour ? colourBox() : mainBox(); }

    TestWindow main;
    std::unique_ptr<Form12> mixing;
};

// The strips at 100 %.
forms::Surface mainAt100()
{
    forms::Surface s(pictures::strip());
    s.setForeColor(forms::White);
    s.setFont(forms::sansSerif(13.5));
    s.Scale(378, -200, 770, 200);
    return s;
}

forms::Surface colourAt100(forms::Colour face)
{
    forms::Surface s(pictures::strip().copy(0, 0, 755, 143), QSize(757, 141), face);
    s.setFont(forms::sansSerif(12, false));
    s.Scale(380, 0, 760, 2100);
    colourmix::Шкала(s);
    return s;
}

// A frame of the display: the sets of the buttons at the slit, then the ruler.
void paintFrame(forms::Surface &strip, SpectroscopeState &state, const std::vector<int> &buttons,
    int slit, bool quiz = false)
{
    strip.Cls();
    state.slitWidth = std::int16_t(slit);
    state.quizMode = quiz;
    for (int button : buttons) {
        loadLineSet(state, lineSetOf(button));
        Показ1(strip, state);
    }
    Шкала(strip);
}

const std::vector<int> AllButtons = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// The window of the box as its device pixels, and where the box's first one lies in it.
struct Screen
{
    QImage image;
    QPoint box;
};

Screen screenOf(forms::PictureBox *box)
{
    QWidget *window = box->window();
    if (!window->rect().contains(QRect(box->mapTo(window, QPoint(0, 0)), box->size())))
        qFatal("the strip lies outside its window");
    QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1); // compared pixel for pixel
    const QPointF inWindow = box->mapTo(window, QPointF(0, 0)) * deviceRatio();
    return {image, QPoint(int(std::lround(inWindow.x())), int(std::lround(inWindow.y())))};
}

// What the screen shows of the box's canvas.
QImage canvasOnScreen(forms::PictureBox *box)
{
    const Screen screen = screenOf(box);
    return screen.image.copy(box->canvasRect().translated(screen.box));
}

struct Run
{
    int first;
    int last;
    int width() const { return last - first + 1; }
};

// The runs of `row` of the canvas whose pixels pass `inRun`, not touching its edges.
template<class Test> std::vector<Run> runsOf(const QImage &image, int row, Test inRun)
{
    std::vector<Run> runs;
    const int width = image.width();
    for (int x = 0; x < width;) {
        if (!inRun(image.pixel(x, row) & RGB_MASK)) {
            ++x;
            continue;
        }
        const int first = x;
        while (x < width && inRun(image.pixel(x, row) & RGB_MASK))
            ++x;
        if (first > 0 && x < width)
            runs.push_back({first, x - 1});
    }
    return runs;
}

bool isWhite(QRgb pixel)
{
    return pixel == (qRgb(255, 255, 255) & RGB_MASK);
}

bool isColoured(QRgb pixel)
{
    return !(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel));
}

int readsAt(const forms::Surface &s, int column)
{
    return int(std::floor(s.pressPosition(QPoint(column, 0)).x()));
}

// A press of the left button on the canvas pixel, by a mouse event at its centre.
void pressPixel(forms::PictureBox *box, QPoint pixel)
{
    const QPointF at = box->positionOfCanvasPixel(pixel);
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
}

// The white pixels in a rectangle of the canvas, as a mask, cut to their bounding box.
QImage inkOf(const QImage &canvas, QRect area)
{
    area &= canvas.rect();
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isWhite(canvas.pixel(x, y) & RGB_MASK))
                ink |= QRect(x, y, 1, 1);
    QImage mask(ink.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            mask.setPixel(x, y, isWhite(canvas.pixel(ink.x() + x, ink.y() + y) & RGB_MASK));
    return mask;
}

} // namespace

class TestScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stripIsShownPixelForPixel_data() { stripsAtEveryZoom(); }
    void stripIsShownPixelForPixel();
    void ticksHaveOneWidthPerKind_data() { stripsAtEveryZoom(); }
    void ticksHaveOneWidthPerKind();
    void linesHaveOneWidthPerSlit_data() { zooms(); }
    void linesHaveOneWidthPerSlit();
    void everyLineReadsItsOwnWavelength_data() { zooms(); }
    void everyLineReadsItsOwnWavelength();
    void numbersAreTextAtTheCanvasSize_data() { stripsAtEveryZoom(); }
    void numbersAreTextAtTheCanvasSize();
    void coloursAreThoseOf100_data() { zooms(); }
    void coloursAreThoseOf100();
    void descriptionAndCursorAsAt100_data() { zooms(); }
    void descriptionAndCursorAsAt100();
    void drawingIsKeptAcrossTheScale_data() { zooms(); }
    void drawingIsKeptAcrossTheScale();
    void keptDrawingIsBounded();

private:
    // 100, 125, 150 and 200 % where the device has no scale of its own; on a scaled device
    // 100 % and 150 % of it.
    static void zooms();
    static void stripsAtEveryZoom();
};

void TestScale::initTestCase()
{
    initTestApplication();
    qInfo("device pixel ratio %g", deviceRatio());
}

namespace {
std::vector<qreal> zoomLevels()
{
    return deviceRatio() == 1 ? std::vector<qreal> {1, 1.25, 1.5, 2} : std::vector<qreal> {1, 1.5};
}
} // namespace

void TestScale::zooms()
{
    QTest::addColumn<qreal>("zoom");
    for (qreal zoom : zoomLevels())
        QTest::addRow("%d %%", int(std::lround(zoom * 100))) << zoom;
}

void TestScale::stripsAtEveryZoom()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<bool>("colour");
    for (qreal zoom : zoomLevels()) {
        const int percent = int(std::lround(zoom * 100));
        QTest::addRow("main strip, %d %%", percent) << zoom << false;
        QTest::addRow("colour strip, %d %%", percent) << zoom << true;
    }
}

void TestScale::stripIsShownPixelForPixel()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, colour);
    Windows w(zoom);
    forms::PictureBox *box = w.box(colour);
    if (!colour)
        paintFrame(w.main.strip(), w.main.state(), {1, 3}, 3);
    QCoreApplication::processEvents();

    // The canvas has the device's resolution: as many pixels as the box's drawing area at
    // 100 % times the scale, but for the rounding of the box's edges and border.
    const double scale = zoom * deviceRatio();
    const QSize at100 = colour ? QSize(757, 141) : QSize(755, 183);
    const QSize size = box->surface().size();
    QVERIFY2(std::abs(size.width() - at100.width() * scale) <= 2
            && std::abs(size.height() - at100.height() * scale) <= 2,
        qPrintable(QStringLiteral("canvas %1x%2").arg(size.width()).arg(size.height())));
    QCOMPARE(box->surface().scale(), scale);
    // Shown one canvas pixel to one device pixel, with nothing scaled or smoothed.
    QCOMPARE(box->shownImage(), box->surface().canvas());
    QCOMPARE(canvasOnScreen(box), box->shownImage());

    // The border: whole device pixels, twice the scale, grey outside (as wide as the scale) and
    // dark inside.
    const int border = box->borderPixels();
    QVERIFY2(std::abs(border - 2 * scale) <= 0.5, qPrintable(QString::number(border)));
    const Screen screen = screenOf(box);
    const int middle = screen.box.y() + border + size.height() / 2;
    for (int x = 0; x < border; ++x) {
        const QRgb pixel = screen.image.pixel(screen.box.x() + x, middle);
        const QRgb want = x < std::lround(scale) ? qRgb(128, 128, 128) : qRgb(64, 64, 64);
        QVERIFY2(pixel == want, qPrintable(QString::number(x)));
    }
}

void TestScale::ticksHaveOneWidthPerKind()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, colour);
    Windows w(zoom);
    forms::PictureBox *box = w.box(colour);
    forms::Surface &strip = box->surface();
    if (!colour) {
        strip.Cls();
        Шкала(strip);
    }
    const double scale = strip.scale();
    const QImage canvas = strip.canvas();
    const auto rowAt = [&](float y) { return strip.toPixel(strip.scaleLeft(), y).y(); };

    // Widths by kind, and the wavelengths each tick's columns read.
    struct Kind
    {
        const char *name;
        float y;   // a height that ticks of this kind and the longer ones cross
        int width; // its DrawWidth
        int first; // the first tick on the canvas, clear of its edges, in nm
        int step;  // nm between ticks of this kind
        int count; // ticks clear of the canvas's edges
    };
    // Two lists made whole: GCC 14 at -O1 takes assigning a list to a vector for a copy out of
    // bounds.
    const std::vector<Kind> colourKinds = {{"2-nm", 1550, 1, 382, 2, 189}};
    const std::vector<Kind> rulerKinds
        = {{"2-nm", RulerTop + 10, 1, 380, 2, 195}, {"50-nm", RulerTop + 40, 2, 400, 50, 8}};
    const std::vector<Kind> &kinds = colour ? colourKinds : rulerKinds;
    for (const Kind &kind : kinds) {
        const std::vector<Run> runs = runsOf(canvas, rowAt(kind.y), isWhite);
        QCOMPARE(int(runs.size()), kind.count);
        std::map<bool, std::set<int>> widths; // by whether a tick is one of every 10 nm
        for (size_t i = 0; i < runs.size(); ++i) {
            const Run &run = runs[i];
            const int nm = kind.first + int(i) * kind.step;
            const bool tenth = !colour && kind.step == 2 && nm % 10 == 0;
            widths[tenth].insert(run.width());
            // Every tick reads its own wavelength, the thinnest ones on every column.
            std::set<int> read;
            for (int column = run.first; column <= run.last; ++column)
                read.insert(readsAt(strip, column));
            const QString what = QStringLiteral("the %1 nm tick reads %2 to %3")
                                     .arg(nm)
                                     .arg(*read.begin())
                                     .arg(*read.rbegin());
            QVERIFY2(read.count(nm), qPrintable(what));
            if (kind.width == 1 && !tenth)
                QVERIFY2(read.size() == 1, qPrintable(what));
        }
        for (const auto &[tenth, set] : widths) {
            const int drawWidth = tenth ? TenNmTickWidth : kind.width;
            const QString which = QLatin1String(kind.name)
                + (tenth ? QStringLiteral(" ticks (every 10 nm)") : QStringLiteral(" ticks"));
            QVERIFY2(set.size() == 1, qPrintable(which));
            QVERIFY2(std::abs(*set.begin() - drawWidth * scale) <= 0.5,
                qPrintable(QStringLiteral("%1 pixels").arg(*set.begin())));
        }
    }
}

void TestScale::linesHaveOneWidthPerSlit()
{
    QFETCH(qreal, zoom);
    Windows w(zoom);
    forms::Surface &strip = w.main.strip();
    const int row = strip.toPixel(400, NumberDotColourY).y(); // below the ruler's numbers
    const std::vector<std::int16_t> &hydrogen = lineSetOf(1).wavelengths;
    for (int slit = 1; slit <= 10; ++slit) {
        paintFrame(strip, w.main.state(), {1}, slit);
        const std::vector<Run> runs = runsOf(strip.canvas(), row, isColoured);
        QCOMPARE(runs.size(), hydrogen.size());
        std::vector<int> expected(hydrogen.begin(), hydrogen.end());
        std::sort(expected.begin(), expected.end());
        std::set<int> widths;
        for (size_t i = 0; i < runs.size(); ++i) {
            widths.insert(runs[i].width());
            bool readsOwn = false; // on one of its columns at least
            for (int column = runs[i].first; column <= runs[i].last; ++column)
                readsOwn = readsOwn || readsAt(strip, column) == expected[i];
            QVERIFY2(readsOwn, qPrintable(QString::number(expected[i])));
        }
        QCOMPARE(int(widths.size()), 1);
        QVERIFY2(std::abs(*widths.begin() - slit * strip.scale()) <= 0.5,
            qPrintable(QStringLiteral("slit %1: %2 pixels").arg(slit).arg(*widths.begin())));
        // And the strip's description reads them back.
        std::vector<int> read;
        for (const ShownLine &line : emissionLinesShown(strip.canvas(), strip))
            read.push_back(line.nm);
        QCOMPARE(read, expected);
    }
}

void TestScale::everyLineReadsItsOwnWavelength()
{
    QFETCH(qreal, zoom);
    Windows w(zoom);
    forms::PictureBox *box = w.mainBox();
    forms::Surface &strip = w.main.strip();
    SpectroscopeState &state = w.main.state();
    const int row = strip.toPixel(400, NumberDotColourY).y(); // below the ruler's numbers
    std::set<int> wavelengths;
    for (const LineSet &set : lineCatalogue())
        wavelengths.insert(set.wavelengths.begin(), set.wavelengths.end());
    // Each line drawn alone at slit 1, and every canvas column of it pressed with the mouse.
    for (int nm : wavelengths) {
        strip.Cls();
        state.slitWidth = 1;
        state.quizMode = false;
        state.lineCount = 1;
        state.lineWavelength[1] = std::int16_t(nm);
        Показ1(strip, state);
        const std::vector<Run> runs = runsOf(strip.canvas(), row, isColoured);
        QCOMPARE(int(runs.size()), 1);
        QVERIFY2(std::abs(runs[0].width() - strip.scale()) <= 0.5, qPrintable(QString::number(nm)));
        for (int column = runs[0].first; column <= runs[0].last; ++column) {
            pressPixel(box, QPoint(column, row));
            const QString what = QStringLiteral("the %1 nm line's column %2 reads %3")
                                     .arg(nm)
                                     .arg(column - runs[0].first)
                                     .arg(double(state.probeWavelength));
            QVERIFY2(state.probeWavelength == float(nm), qPrintable(what));
        }
    }
}

void TestScale::numbersAreTextAtTheCanvasSize()
{
    QFETCH(qreal, zoom);
    QFETCH(bool, colour);
    Windows w(zoom);
    forms::Surface &strip = w.box(colour)->surface();
    forms::Surface at100 = colour ? colourAt100(w.colourBox()->BackColor()) : mainAt100();
    strip.Cls();
    const QImage picture = strip.canvas().copy();
    if (colour) {
        colourmix::Шкала(strip);
    } else {
        Шкала(strip);
        Шкала(at100);
    }
    const double scale = strip.scale();
    const float numberTop = colour ? 1685 : NumberTop;
    const float bottom = colour ? 2100 : 200;
    for (int nm = 400; nm <= 750; nm += 50) {
        // The number's place: from its dot to the next tick's, down to the bottom.
        const auto area = [&](const forms::Surface &s) {
            const QPoint from = s.toPixel(float(nm - 10), numberTop);
            const QPoint to = s.toPixel(float(nm + 24), bottom);
            return QRect(from, QPoint(to.x(), to.y() - 1));
        };
        const QImage ink = inkOf(strip.canvas(), area(strip));
        const QImage ink100 = inkOf(at100.canvas(), area(at100));
        const QString what = QStringLiteral("%1: %2x%3 pixels, %4x%5 at 100 %")
                                 .arg(nm)
                                 .arg(ink.width())
                                 .arg(ink.height())
                                 .arg(ink100.width())
                                 .arg(ink100.height());
        // As large as the scale makes it: a font of that size has glyphs of about that size.
        QVERIFY2(std::abs(ink.height() - ink100.height() * scale) <= 1 + scale, qPrintable(what));
        QVERIFY2(std::abs(ink.width() - ink100.width() * scale) <= 2 + 2 * scale, qPrintable(what));
        // Not the glyphs of 100 % blown up, pixel by pixel.
        if (scale != 1) {
            const QImage blownUp
                = ink100.scaled(ink.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QVERIFY2(blownUp != ink, qPrintable(what));
        }
        // Set in white alone, never blended with what is under it.
        const QRect place = area(strip) & strip.canvas().rect();
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                const QRgb pixel = strip.canvas().pixel(x, y);
                QVERIFY2(
                    isWhite(pixel & RGB_MASK) || pixel == picture.pixel(x, y), qPrintable(what));
            }
        }
    }
}

void TestScale::coloursAreThoseOf100()
{
    QFETCH(qreal, zoom);
    Windows w(zoom);
    forms::PictureBox *box = w.mainBox();
    forms::Surface &strip = w.main.strip();
    SpectroscopeState &state = w.main.state();
    forms::Surface at100 = mainAt100();
    SpectroscopeState state100;

    // The picture at every whole wavelength, where lines and the ruler read their colours, and
    // on the colour strip at the keyboard cursor's two heights.
    strip.Cls();
    forms::Surface &colourStrip = w.colourBox()->surface();
    colourStrip.Cls();
    const forms::Surface colour100 = [&] {
        forms::Surface s = colourAt100(w.colourBox()->BackColor());
        s.Cls();
        return s;
    }();
    for (int nm = 378; nm <= 769; ++nm) {
        for (float y : {LineColourY, NumberDotColourY})
            QCOMPARE(colourText(strip.Point(float(nm), y)), colourText(at100.Point(float(nm), y)));
        if (nm >= 380 && nm < 760) {
            for (float y : {700.0f, 2000.0f}) {
                QCOMPARE(colourText(colourStrip.Point(float(nm), y)),
                    colourText(colour100.Point(float(nm), y)));
            }
        }
    }
    // Every canvas column shows a colour that a 100 % column read as the same wavelength shows.
    const int row = strip.toPixel(400, LineColourY).y();
    for (int column = 0; column < strip.size().width(); ++column) {
        const QPointF p = strip.pressPosition(QPoint(column, row));
        const int nm = int(std::floor(p.x()));
        std::set<forms::Colour> seen;
        for (int c = 0; c < 755; ++c) {
            const QPointF q = at100.pressPosition(QPoint(c, 0));
            if (int(std::floor(q.x())) == nm)
                seen.insert(at100.Point(float(q.x()), float(p.y())));
        }
        QVERIFY2(seen.count(strip.Point(float(p.x()), float(p.y()))),
            qPrintable(QStringLiteral("column %1").arg(column)));
    }

    // The colours the lines take, element by element and all together: at the narrowest slit,
    // and in the quiz, which draws no absorption line, at the widest. (Outside the quiz a wide
    // absorption line may reach a neighbour's sampling point at one scale and not at another.)
    for (bool quiz : {false, true}) {
        for (int button = 0; button <= 11; ++button) {
            const std::vector<int> buttons = button ? std::vector<int> {button} : AllButtons;
            paintFrame(strip, state, buttons, quiz ? 10 : 1, quiz);
            paintFrame(at100, state100, buttons, quiz ? 10 : 1, quiz);
            for (int i = 1; i <= 50; ++i) {
                QCOMPARE(colourText(state.lineColour[size_t(i)]),
                    colourText(state100.lineColour[size_t(i)]));
            }
        }
    }

    // A probe pressed on the column of each whole wavelength reads the 100 % colour there.
    strip.Cls();
    at100.Cls();
    for (int nm = 378; nm <= 769; ++nm) {
        const QPoint pixel(strip.toPixel(float(nm), LineColourY).x(), row);
        pressPixel(box, pixel);
        QCOMPARE(state.probeWavelength, float(nm));
        QCOMPARE(colourText(w.main.ui().Label1->BackColor()),
            colourText(at100.Point(float(nm), float(strip.pressPosition(pixel).y()))));
    }
}

void TestScale::descriptionAndCursorAsAt100()
{
    QFETCH(qreal, zoom);
    Windows w(zoom);
    forms::PictureBox *box = w.mainBox();
    forms::Surface &strip = w.main.strip();
    forms::Surface at100 = mainAt100();
    SpectroscopeState state100;

    // What a screen reader hears of kept frames: each element, the quiz's mixtures, with lines
    // that do not run into each other. (Where they do, a run of two is read at its middle, which
    // may fall a nanometre apart at two scales.)
    struct Frame
    {
        std::vector<int> buttons;
        int slit;
        bool quiz;
    };
    std::vector<Frame> frames = {{{1}, 10, false}};
    for (int button = 1; button <= 11; ++button)
        frames.push_back({{button}, 1, false});
    for (const Mixture &mixture : mixtureTable())
        frames.push_back({mixture.buttons, 1, true});
    // The lines' colours too, named from the picture at 100 % on both.
    const LineColours colours(pictures::strip(), at100);
    for (const Frame &frame : frames) {
        paintFrame(strip, w.main.state(), frame.buttons, frame.slit, frame.quiz);
        paintFrame(at100, state100, frame.buttons, frame.slit, frame.quiz);
        QCoreApplication::processEvents();
        QCOMPARE(box->speech().pictureText(),
            emissionLinesText(emissionLinesShown(at100.canvas(), at100), colours));
    }

    // The keyboard cursor: the same keys read the same wavelength and colour on both strips.
    const std::vector<QStringList> walks = {{"Home"}, {"End"}, {"Home", "Right"},
        {"Home", "5*Right"}, {"End", "7*Left"}, {"Home", "21*Shift+Right"}, {"End", "Shift+Left"},
        {"Home", "Down", "33*Right"}, {"Down", "End", "13*Left", "Up"}};
    for (bool colour : {false, true}) {
        forms::PictureBox *strip = w.box(colour);
        forms::Surface reference = colour ? colourAt100(strip->BackColor()) : mainAt100();
        if (!colour) {
            paintFrame(strip->surface(), w.main.state(), {1, 3}, 3);
            paintFrame(reference, state100, {1, 3}, 3);
        }
        forms::StripCursor cursor(reference);
        cursor.setHeights(colour ? 700 : LineColourY, colour ? 2000 : NumberDotColourY);
        cursor.setStep(Qt::ShiftModifier, forms::wholeUnitsStep(reference, 10));
        for (const QStringList &walk : walks) {
            strip->setFocus();
            for (const KeyPress &press : keyPresses(walk)) {
                QTest::keyClick(strip, press.key, press.modifiers);
                QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers);
                cursor.key(&event);
            }
            const QPointF at = strip->cursor().position();
            const QPointF at100 = cursor.position();
            const QString where = walk.join(QLatin1Char(' '));
            QCOMPARE(int(std::floor(at.x())), int(std::floor(at100.x())));
            QCOMPARE(
                strip->cursor().caption(), QStringLiteral("%1 нм").arg(int(std::floor(at100.x()))));
            QVERIFY2(strip->surface().Point(float(at.x()), float(at.y()))
                    == reference.Point(float(at100.x()), float(at100.y())),
                qPrintable(where));
        }
    }
}

void TestScale::drawingIsKeptAcrossTheScale()
{
    QFETCH(qreal, zoom);
    // A frame kept after "Стоп", with a probe's mark over it, drawn at 100 % of the device ...
    Windows w(1);
    paintFrame(w.main.strip(), w.main.state(), {1, 3, 5}, 4);
    pressPixel(w.mainBox(), QPoint(300, 20));
    QCoreApplication::processEvents();
    const QImage kept = w.main.strip().canvas().copy();
    const QImage colourKept = w.colourBox()->surface().canvas().copy();
    const QString description = w.mainBox()->speech().pictureText();

    // ... shows at the new zoom what the same drawing done there shows.
    Windows there(zoom);
    paintFrame(there.main.strip(), there.main.state(), {1, 3, 5}, 4);
    there.main.strip().setDrawWidth(w.main.ui().HScroll1->Value());
    const QPointF probe = w.main.strip().pressPosition(QPoint(300, 20));
    there.main.strip().PSet(float(probe.x()), ProbeMarkTop, w.main.state().probeColour);
    there.main.strip().Line(0, ProbeMarkLength, w.main.state().probeColour);
    Шкала(there.main.strip());

    w.mainBox()->setZoom(zoom);
    w.colourBox()->setZoom(zoom);
    fit(w.mainBox());
    QVERIFY(w.main.strip().canvas() == there.main.strip().canvas());
    QVERIFY(w.colourBox()->surface().canvas() == there.colourBox()->surface().canvas());
    QCOMPARE(canvasOnScreen(w.mainBox()), w.main.strip().canvas());
    QCOMPARE(w.mainBox()->speech().pictureText(), description);

    // And back: exactly what it was.
    w.mainBox()->setZoom(1);
    w.colourBox()->setZoom(1);
    QVERIFY(w.main.strip().canvas() == kept);
    QVERIFY(w.colourBox()->surface().canvas() == colourKept);
}

void TestScale::keptDrawingIsBounded()
{
    // A quiz never erases its frames: 300 of them keep no more than a few frames' drawing, and
    // what they show comes back whole after a change of scale and back.
    Windows w(1);
    forms::Surface &strip = w.main.strip();
    w.main.stopAfter(300);
    Command1_Click(w.main.sp());
    QVERIFY2(strip.keptVerbCount() <= 4096, qPrintable(QString::number(strip.keptVerbCount())));
    const QImage quiz = strip.canvas().copy();
    w.mainBox()->setZoom(2);
    w.mainBox()->setZoom(1);
    QVERIFY(strip.canvas() == quiz);

    // With more than some 32 000 different verbs the canvas itself is kept instead: all that was
    // drawn still shows at the new scale, if less crisp. Dots of every whole wavelength on every
    // row of the canvas, twice over in other colours.
    strip.Cls();
    strip.setDrawWidth(1);
    const int rows = strip.size().height();
    const auto colourOf
        = [](int nm, int row, int round) { return forms::rgb(nm % 256, row % 256, 100 + round); };
    const auto rowCentre = [&](int row) { return float(strip.toUser(QPointF(0, row + 0.5)).y()); };
    for (int round = 0; round < 2; ++round) {
        for (int row = 0; row < rows; ++row) {
            for (int nm = 378; nm <= 769; ++nm)
                strip.PSet(float(nm), rowCentre(row), colourOf(nm, row, round));
        }
    }
    QVERIFY(strip.keptVerbCount() <= 1 << 16);
    std::vector<float> heights;
    for (int row = 0; row < rows; row += 7)
        heights.push_back(rowCentre(row));
    w.mainBox()->setZoom(2);
    for (size_t i = 0; i < heights.size(); ++i) {
        for (int nm = 378; nm <= 769; nm += 3) {
            QCOMPARE(colourText(strip.Point(float(nm), heights[i])),
                colourText(colourOf(nm, int(i) * 7, 1)));
        }
    }
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"

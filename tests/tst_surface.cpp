// The strip's drawing surface: its user frame and rounding, dots, lines, reading colours back,
// printing numbers and clearing; and the picture box that shows it.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "core/numbertext.h"
#include "forms/fonts.h"
#include "forms/picturebox.h"
#include "forms/surface.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

using forms::Colour;
using forms::Surface;

namespace {

constexpr int Columns = 755;
constexpr int Rows = 183;
const Colour Magenta = forms::rgb(255, 0, 255);

// A strip as the main window sets it up: its picture, the frame (378, -200)-(770, 200), white
// text in the strip's font.
std::unique_ptr<Surface> makeStrip()
{
    auto surface = std::make_unique<Surface>(pictures::strip());
    surface->Scale(378, -200, 770, 200);
    surface->setForeColor(forms::White);
    surface->setFont(forms::sansSerif(13.5));
    return surface;
}

QImage stripPicture()
{
    return pictures::strip().convertToFormat(QImage::Format_RGB32);
}

std::vector<QPoint> changedPixels(const QImage &before, const QImage &after)
{
    std::vector<QPoint> changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.emplace_back(x, y);
        }
    }
    return changed;
}

QRect boundsOf(const std::vector<QPoint> &points)
{
    QRect bounds;
    for (const QPoint &p : points)
        bounds |= QRect(p, QSize(1, 1));
    return bounds;
}

// Every pixel inside `area` is `colour`, every pixel outside it is as `before` had it.
void verifyPaintedExactly(
    const QImage &before, const QImage &after, const QRect &area, Colour colour)
{
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const Colour want = area.contains(x, y) ? colour : forms::fromQRgb(before.pixel(x, y));
            const Colour got = forms::fromQRgb(after.pixel(x, y));
            if (got != want) {
                const QString message = QStringLiteral("pixel %1,%2 is %3, expected %4")
                                            .arg(x)
                                            .arg(y)
                                            .arg(colourText(got), colourText(want));
                QFAIL(qPrintable(message));
            }
        }
    }
}

// The check of the canvas runs when events are dispatched; the repaint it asks for is itself a
// posted event, handled on the next pass.
void dispatch()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

} // namespace

class TestSurface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void userFrameMapsToPixels_data();
    void userFrameMapsToPixels();
    void everyColumnAndRowMapsBack();
    void valuesBeyondAnyCanvasLieOutside_data();
    void valuesBeyondAnyCanvasLieOutside();
    void framesAndCanvasesOfNoSizeMapOutside();
    void lastXOfEveryColumn_data();
    void lastXOfEveryColumn();
    void frameIsTwipsUntilScaled();

    void dotHasDrawWidth_data();
    void dotHasDrawWidth();
    void wideDotIsDisc();
    void dotAtEdgeIsCutOffWithoutWrapping();
    void dotOutsideMovesCurrentPointOnly();

    void lineByOffset_data();
    void lineByOffset();
    void slantedLineIsClippedAndSolid();
    void linesContinueFromTheirEnd();
    void figureDrawsWhatItsStepsDraw_data();
    void figureDrawsWhatItsStepsDraw();

    void pointReadsPictureAtStartUp_data();
    void pointReadsPictureAtStartUp();
    void pointReadsEveryColumnOfSampleRow();
    void pointReadsDrawnOutput();
    void pointOutsideIsNoColour_data();
    void pointOutsideIsNoColour();
    void pointNeitherCopiesNorDetaches();

    void clsRestoresPictureAndKeepsSettings();

    void printWritesNumberTransparently_data();
    void printWritesNumberTransparently();
    void printUsesCurrentForeColor();
    void printAtRightEdgeIsCutOff();

    void pictureBoxShowsCanvas();
    void pictureBoxRepaintsOnlyOnDifference();
    void screenShowsCanvasInsideBorder();
};

void TestSurface::initTestCase()
{
    initTestApplication();
}

void TestSurface::userFrameMapsToPixels_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QPoint>("pixel");

    // column = floor((x - 378) * 755 / 392), row = floor((y + 200) * 183 / 400)
    QTest::newRow("top-left corner") << 378.f << -200.f << QPoint(0, 0);
    QTest::newRow("380 nm, colour row") << 380.f << -100.f << QPoint(3, 45);
    QTest::newRow("550 nm, colour row") << 550.f << -100.f << QPoint(331, 45);
    QTest::newRow("760 nm, ruler row") << 760.f << 150.f << QPoint(735, 160);
    QTest::newRow("line start y 0") << 500.f << 0.f << QPoint(234, 91);
    QTest::newRow("end of colour band") << 400.f << 12.f << QPoint(42, 96);
    QTest::newRow("last column") << 769.8f << 199.9f << QPoint(754, 182);
    QTest::newRow("right edge is column 755") << 770.f << 0.f << QPoint(755, 91);
    QTest::newRow("bottom edge is row 183") << 400.f << 200.f << QPoint(42, 183);
    QTest::newRow("left of the area") << 377.9f << 0.f << QPoint(-1, 91);
    QTest::newRow("above the area") << 400.f << -200.5f << QPoint(42, -1);
}

void TestSurface::userFrameMapsToPixels()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QPoint, pixel);
    QCOMPARE(makeStrip()->toPixel(x, y), pixel);
}

void TestSurface::everyColumnAndRowMapsBack()
{
    const auto strip = makeStrip();
    QCOMPARE(strip->size(), QSize(Columns, Rows));
    // The centre of a pixel maps back to it (a press reports the centre of its row).
    for (int column = 0; column < Columns; ++column) {
        const QPointF user = strip->toUser(QPointF(column + 0.5, 45.5));
        QVERIFY(user.x() >= 378 && user.x() < 770);
        QCOMPARE(strip->toPixel(float(user.x()), float(user.y())), QPoint(column, 45));
    }
    for (int row = 0; row < Rows; ++row) {
        const QPointF user = strip->toUser(QPointF(331.5, row + 0.5));
        QVERIFY(user.y() >= -200 && user.y() < 200);
        QCOMPARE(strip->toPixel(float(user.x()), float(user.y())), QPoint(331, row));
    }
    // Pixel corners map onto the frame's edges.
    QCOMPARE(strip->toUser(QPointF(0, 0)), QPointF(378, -200));
    QCOMPARE(strip->toUser(QPointF(Columns, Rows)), QPointF(770, 200));
}

// NaN, infinities and values beyond int's range would be undefined behaviour in the conversion
// to int (the sanitizer round reports it): they map 2^24 pixels out, NaN before the first pixel,
// and drawing there changes nothing. Large values that int holds still map exactly.
void TestSurface::valuesBeyondAnyCanvasLieOutside_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QPoint>("pixel");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float largest = std::numeric_limits<float>::max();
    constexpr int Far = 1 << 24;
    QTest::newRow("x NaN") << nan << 0.f << QPoint(-Far, 91);
    QTest::newRow("y NaN") << 500.f << nan << QPoint(234, -Far);
    QTest::newRow("x infinity") << inf << 0.f << QPoint(Far, 91);
    QTest::newRow("y minus infinity") << 500.f << -inf << QPoint(234, -Far);
    QTest::newRow("largest float") << largest << largest << QPoint(Far, Far);
    QTest::newRow("y -1e30") << 500.f << -1e30f << QPoint(234, -Far);
    // floor((1000000 - 378) * 755 / 392) = 1925292: still exact.
    QTest::newRow("x 1000000 nm") << 1e6f << 0.f << QPoint(1925292, 91);
}

void TestSurface::valuesBeyondAnyCanvasLieOutside()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QPoint, pixel);
    const auto strip = makeStrip();
    QCOMPARE(strip->toPixel(x, y), pixel);
    QCOMPARE(strip->Point(x, y), forms::NoColour);
    const QImage before = strip->canvas().copy();
    strip->setDrawWidth(10);
    strip->PSet(x, y, Magenta);
    strip->Line(0, 100, Magenta);
    strip->Line(100, 0, Magenta);
    QVERIFY(strip->canvas() == before);
}

// A frame of no width or height divides by zero, and a canvas of 0 x 0 pixels (a picture that
// failed to load) has no pixel at all: every position lies outside.
void TestSurface::framesAndCanvasesOfNoSizeMapOutside()
{
    constexpr int Far = 1 << 24;
    const auto strip = makeStrip();
    strip->Scale(500, -200, 500, 200);
    QCOMPARE(strip->toPixel(600, 0), QPoint(Far, 91));
    QCOMPARE(strip->toPixel(500, 0), QPoint(-Far, 91)); // 0 / 0
    QCOMPARE(strip->Point(500, 0), forms::NoColour);
    const QImage before = strip->canvas().copy();
    strip->PSet(500, 0, Magenta);
    strip->Line(0, 100, Magenta);
    QVERIFY(strip->canvas() == before);

    Surface empty(QImage(), QSize(0, 0), forms::Black);
    empty.Scale(378, -200, 770, 200);
    QCOMPARE(empty.size(), QSize(0, 0));
    QCOMPARE(empty.toPixel(500, 0), QPoint(0, 0)); // pixel 0 of none
    QCOMPARE(empty.Point(500, 0), forms::NoColour);
    empty.PSet(500, 0, Magenta);
    empty.Line(10, 10, Magenta);
    QCOMPARE(empty.size(), QSize(0, 0));
}

void TestSurface::lastXOfEveryColumn_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QRectF>("frame"); // left, top, width, height in user units

    QTest::newRow("main window's strip") << QSize(755, 183) << QRectF(378, -200, 392, 400);
    QTest::newRow("colour window's strip") << QSize(757, 141) << QRectF(380, 0, 380, 2100);
    // Every right edge is a whole number of twips, exact in single precision.
    QTest::newRow("twips before Scale") << QSize(755, 183) << QRectF(0, 0, 755 * 15, 183 * 15);
}

// A press reports the last x of its column: the column holds it, and the next x up lies in the
// next column, exactly so in single precision.
void TestSurface::lastXOfEveryColumn()
{
    QFETCH(QSize, area);
    QFETCH(QRectF, frame);
    Surface surface(pictures::strip(), area, forms::Black);
    surface.Scale(
        float(frame.left()), float(frame.top()), float(frame.right()), float(frame.bottom()));
    const float up = std::numeric_limits<float>::infinity();
    const float y = float(frame.center().y());
    for (int column = 0; column < area.width(); ++column) {
        const float x = surface.lastXOfColumn(column);
        QCOMPARE(surface.toPixel(x, y).x(), column);
        QCOMPARE(surface.toPixel(std::nextafter(x, up), y).x(), column + 1);
    }
}

void TestSurface::frameIsTwipsUntilScaled()
{
    Surface fresh(pictures::strip());
    QCOMPARE(fresh.scaleLeft(), 0.f);
    QCOMPARE(fresh.scaleTop(), 0.f);
    QCOMPARE(fresh.scaleWidth(), float(Columns * 15));
    QCOMPARE(fresh.scaleHeight(), float(Rows * 15));
    QCOMPARE(fresh.toPixel(15 * 100 + 7, 15 * 50 + 14), QPoint(100, 50));
    QCOMPARE(fresh.DrawWidth(), 1);
}

void TestSurface::dotHasDrawWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("box"); // relative to the dot's pixel
    QTest::addColumn<int>("pixels");

    QTest::newRow("1") << 1 << QRect(0, 0, 1, 1) << 1;
    QTest::newRow("2") << 2 << QRect(-1, -1, 2, 2) << 4;
    QTest::newRow("3") << 3 << QRect(-1, -1, 3, 3) << 9;
    QTest::newRow("10") << 10 << QRect(-5, -5, 10, 10) << -1; // a disc: counted below
}

void TestSurface::dotHasDrawWidth()
{
    QFETCH(int, width);
    QFETCH(QRect, box);
    QFETCH(int, pixels);

    const auto strip = makeStrip();
    const QImage before = strip->canvas().copy();
    strip->setDrawWidth(width);
    // Inside the black band, so that every painted pixel is a change.
    strip->PSet(550, 150, Magenta);
    const QPoint centre = strip->toPixel(550, 150);
    QCOMPARE(strip->currentPoint(), QPointF(550, 150));

    const std::vector<QPoint> changed = changedPixels(before, strip->canvas());
    if (pixels > 0)
        QCOMPARE(int(changed.size()), pixels);
    QCOMPARE(boundsOf(changed), box.translated(centre));
    for (const QPoint &p : changed)
        QCOMPARE(strip->Point(float(strip->toUser(QPointF(p) + QPointF(.5, .5)).x()),
                     float(strip->toUser(QPointF(p) + QPointF(.5, .5)).y())),
            Magenta);
}

void TestSurface::wideDotIsDisc()
{
    const auto strip = makeStrip();
    const QImage before = strip->canvas().copy();
    strip->setDrawWidth(10);
    strip->PSet(550, 150, Magenta);
    const QPoint centre = strip->toPixel(550, 150);
    const std::vector<QPoint> changed = changedPixels(before, strip->canvas());

    // A disc 10 across covers about pi * 25 pixels, a square 100.
    QVERIFY2(
        changed.size() >= 70 && changed.size() <= 90, qPrintable(QString::number(changed.size())));
    const QRect box(centre - QPoint(5, 5), QSize(10, 10));
    const QImage &after = strip->canvas();
    auto painted = [&](int x, int y) { return after.pixel(x, y) != before.pixel(x, y); };
    for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        QVERIFY2(!painted(corner.x(), corner.y()), "a corner of the square is painted");
    // Full width through the middle, and the same shape mirrored left-right and top-bottom.
    for (int x = box.left(); x <= box.right(); ++x) {
        QVERIFY(painted(x, box.top() + 4));
        QVERIFY(painted(x, box.top() + 5));
    }
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 10; ++i) {
            const bool here = painted(box.left() + i, box.top() + j);
            QCOMPARE(painted(box.left() + 9 - i, box.top() + j), here);
            QCOMPARE(painted(box.left() + i, box.top() + 9 - j), here);
        }
    }
}

void TestSurface::dotAtEdgeIsCutOffWithoutWrapping()
{
    const auto strip = makeStrip();
    const QImage before = strip->canvas().copy();
    strip->setDrawWidth(10);
    strip->PSet(378, 150, Magenta);
    const std::vector<QPoint> changed = changedPixels(before, strip->canvas());
    QVERIFY(!changed.empty());
    // Only the right half of the disc: nothing comes back at the far end of the rows above.
    QCOMPARE(boundsOf(changed).left(), 0);
    QCOMPARE(boundsOf(changed).right(), 4);

    const auto bottom = makeStrip();
    bottom->setDrawWidth(10);
    bottom->PSet(769.9f, 199.9f, Magenta);
    const std::vector<QPoint> corner = changedPixels(before, bottom->canvas());
    QCOMPARE(boundsOf(corner), QRect(QPoint(749, 177), QPoint(754, 182)));
}

void TestSurface::dotOutsideMovesCurrentPointOnly()
{
    const auto strip = makeStrip();
    const QImage before = strip->canvas().copy();
    strip->setDrawWidth(2);
    strip->PSet(800, 150, Magenta);
    QCOMPARE(strip->currentPoint(), QPointF(800, 150));
    strip->PSet(500, -250, Magenta);
    QCOMPARE(strip->currentPoint(), QPointF(500, -250));
    QVERIFY(strip->canvas() == before);
}

void TestSurface::lineByOffset_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("painted");

    // The ruler's base line runs past the right edge and stops at the last column.
    QTest::newRow("baseline 380 to 780 at y 5")
        << QPointF(380, 5) << QPointF(400, 0) << 1 << QRect(QPoint(3, 93), QPoint(754, 93));
    QTest::newRow("baseline at the ruler row")
        << QPointF(380, 150) << QPointF(400, 0) << 1 << QRect(QPoint(3, 160), QPoint(754, 160));
    QTest::newRow("leftwards") << QPointF(600, 150) << QPointF(-100, 0) << 1
                               << QRect(QPoint(234, 160), QPoint(427, 160));
    QTest::newRow("from left of the area")
        << QPointF(360, 150) << QPointF(40, 0) << 1 << QRect(QPoint(0, 160), QPoint(42, 160));
    QTest::newRow("horizontal, width 2")
        << QPointF(400, 150) << QPointF(100, 0) << 2 << QRect(QPoint(42, 159), QPoint(234, 160));
    // An emission line of slit width 10: from the lowest band rows to the bottom edge.
    QTest::newRow("line of width 10")
        << QPointF(550, 0) << QPointF(0, 200) << 10 << QRect(QPoint(326, 91), QPoint(335, 182));
    QTest::newRow("upwards, width 3")
        << QPointF(500, 150) << QPointF(0, -50) << 3 << QRect(QPoint(233, 137), QPoint(235, 160));
    QTest::newRow("down past the bottom")
        << QPointF(700, 100) << QPointF(0, 500) << 1 << QRect(QPoint(620, 137), QPoint(620, 182));
    QTest::newRow("probe mark, width 2")
        << QPointF(430, 0) << QPointF(0, -200) << 2 << QRect(QPoint(99, 0), QPoint(100, 91));
}

void TestSurface::lineByOffset()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, offset);
    QFETCH(int, width);
    QFETCH(QRect, painted);

    const auto strip = makeStrip();
    // The starting dot is drawn width 1 in the colour already there, so only the line shows.
    strip->PSet(float(from.x()), float(from.y()), strip->Point(float(from.x()), float(from.y())));
    const QImage before = strip->canvas().copy();
    strip->setDrawWidth(width);
    strip->Line(float(offset.x()), float(offset.y()), Magenta);
    verifyPaintedExactly(before, strip->canvas(), painted, Magenta);
    QCOMPARE(strip->currentPoint(), from + offset);
}

void TestSurface::slantedLineIsClippedAndSolid()
{
    const auto strip = makeStrip();
    const QImage before = strip->canvas().copy();
    strip->PSet(700, 50, Magenta);
    strip->setDrawWidth(3);
    strip->Line(200, 100, Magenta);
    const std::vector<QPoint> changed = changedPixels(before, strip->canvas());
    const QRect bounds = boundsOf(changed);
    QCOMPARE(bounds.right(), Columns - 1);
    QVERIFY(bounds.left() >= strip->toPixel(700, 50).x() - 2);
    QVERIFY(bounds.top() >= strip->toPixel(700, 50).y() - 2);
    // No blending at the edges of the pen: every changed pixel has the pen's colour.
    for (const QPoint &p : changed)
        QCOMPARE(forms::fromQRgb(strip->canvas().pixel(p)), Magenta);
}

void TestSurface::linesContinueFromTheirEnd()
{
    const auto strip = makeStrip();
    strip->PSet(400, 120, Magenta);
    strip->Line(0, 40, Magenta);
    strip->Line(100, 0, Magenta);
    QCOMPARE(strip->currentPoint(), QPointF(500, 160));
    QCOMPARE(strip->Point(500, 160), Magenta);
    QCOMPARE(strip->Point(450, 160), Magenta);
    QCOMPARE(strip->Point(400, 140), Magenta);
    QCOMPARE(strip->Point(450, 140), pictureColour(450, 140));
}

void TestSurface::figureDrawsWhatItsStepsDraw_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("225 %") << 2.25;
    QTest::newRow("90 %") << 0.9;
}

// Dots, some with a line from them, of several widths and colours, black among them,
// overlapping, slanted and reaching past the edges: the figure paints what PSet and Line paint,
// where they paint it, over what is there, at every resolution, and again after the resolution
// has changed; it leaves the current point where they leave it.
void TestSurface::figureDrawsWhatItsStepsDraw()
{
    QFETCH(double, scale);
    struct Step
    {
        float x, y;
        int width;
        Colour colour;
        float dx = 0, dy = 0; // a line from the dot, unless both are 0
    };
    const std::vector<Step> steps {
        {380, 5, 1, forms::White, 400, 0},
        {500, -10, 3, Magenta, 0, 60},
        {501, 20, 7, forms::Black},
        {480, 30, 2, forms::rgb(0, 200, 90), 40, 0},
        {600, -150, 3, forms::White, 190, 300},
        {378, -200, 5, Magenta},
        {769, 190, 4, forms::Black, 0, 40},
    };
    forms::Figure figure;
    for (const Step &step : steps) {
        figure.dot(step.x, step.y, step.width, step.colour);
        if (step.dx != 0 || step.dy != 0)
            figure.line(step.x, step.y, step.dx, step.dy, step.width, step.colour);
    }
    const auto bySteps = makeStrip();
    const auto byFigure = makeStrip();
    const QSize area(int(std::lround(Columns * scale)), int(std::lround(Rows * scale)));
    for (Surface *strip : {bySteps.get(), byFigure.get()}) {
        strip->setResolution(scale, area);
        strip->setDrawWidth(2);
        strip->PSet(510, 0, forms::rgb(10, 20, 30)); // something under the figure
        strip->Line(0, 100, forms::rgb(10, 20, 30));
    }
    for (int pass = 0; pass < 2; ++pass) { // the second over the first
        for (const Step &step : steps) {
            bySteps->setDrawWidth(step.width);
            bySteps->PSet(step.x, step.y, step.colour);
            if (step.dx != 0 || step.dy != 0)
                bySteps->Line(step.dx, step.dy, step.colour);
        }
        byFigure->Draw(figure);
    }
    QCOMPARE(byFigure->currentPoint(), bySteps->currentPoint());
    QVERIFY(byFigure->canvas() != stripPicture());
    QVERIFY(byFigure->canvas() == bySteps->canvas());
    for (Surface *strip : {bySteps.get(), byFigure.get()})
        strip->setResolution(scale * 2, area * 2);
    QVERIFY(byFigure->canvas() == bySteps->canvas());
    for (Surface *strip : {bySteps.get(), byFigure.get()})
        strip->setResolution(scale, area);
    QVERIFY(byFigure->canvas() == bySteps->canvas());
}

void TestSurface::pointReadsPictureAtStartUp_data()
{
    QTest::addColumn<float>("lambda");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // The strip picture's sampled row, at the level where line colours are read.
    QTest::newRow("380") << 380.f << 63 << 1 << 78;
    QTest::newRow("430") << 430.f << 8 << 28 << 115;
    QTest::newRow("480") << 480.f << 0 << 161 << 231;
    QTest::newRow("550") << 550.f << 0 << 166 << 82;
    QTest::newRow("590") << 590.f << 250 << 243 << 7;
    QTest::newRow("640") << 640.f << 255 << 139 << 2;
    QTest::newRow("700") << 700.f << 204 << 0 << 1;
    QTest::newRow("760") << 760.f << 126 << 2 << 4;
}

void TestSurface::pointReadsPictureAtStartUp()
{
    QFETCH(float, lambda);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    TestWindow window;
    forms::Surface &strip = window.strip();
    const Colour want = forms::rgb(red, green, blue);
    QCOMPARE(colourText(strip.Point(lambda, -100)), colourText(want));
    QCOMPARE(strip.Point(lambda, -100), red + 256 * green + 65536 * blue);

    // And again after something was drawn there and cleared.
    strip.setDrawWidth(10);
    strip.PSet(lambda, -100, Magenta);
    QCOMPARE(strip.Point(lambda, -100), Magenta);
    strip.Cls();
    QCOMPARE(colourText(strip.Point(lambda, -100)), colourText(want));
}

void TestSurface::pointReadsEveryColumnOfSampleRow()
{
    const auto strip = makeStrip();
    const QImage picture = stripPicture();
    for (int column = 0; column < Columns; ++column) {
        const float x = float(378 + (column + 0.5) * 392.0 / Columns);
        QCOMPARE(colourText(strip->Point(x, -100)),
            colourText(forms::fromQRgb(picture.pixel(column, 45))));
        QCOMPARE(colourText(strip->Point(x, 150)),
            colourText(forms::fromQRgb(picture.pixel(column, 160))));
    }
}

void TestSurface::pointReadsDrawnOutput()
{
    const auto strip = makeStrip();
    const Colour left = strip->Point(499, -100);
    const Colour right = strip->Point(501.5f, -100);
    strip->PSet(500, -100, Magenta);
    QCOMPARE(strip->Point(500, -100), Magenta);
    QCOMPARE(strip->Point(499, -100), left);
    QCOMPARE(strip->Point(501.5f, -100), right);

    // Black drawn over the band reads as black, not as the picture under it.
    strip->setDrawWidth(4);
    strip->PSet(600, 0, forms::Black);
    strip->Line(0, -200, forms::Black);
    QCOMPARE(strip->Point(600, -100), forms::Black);
    QCOMPARE(strip->Point(600, -199), forms::Black);
}

void TestSurface::pointOutsideIsNoColour_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");

    for (float y : {-200.f, -100.f, 0.f, 150.f, 199.9f})
        QTest::addRow("x 770, y %g", double(y)) << 770.f << y;
    QTest::newRow("x 775") << 775.f << 0.f;
    QTest::newRow("x 377.9") << 377.9f << 0.f;
    QTest::newRow("x 300") << 300.f << -100.f;
    QTest::newRow("y -200.1") << 500.f << -200.1f;
    QTest::newRow("y -300") << 500.f << -300.f;
    QTest::newRow("y 200") << 500.f << 200.f;
    QTest::newRow("y 250") << 500.f << 250.f;
    QTest::newRow("both outside") << 800.f << 300.f;
}

void TestSurface::pointOutsideIsNoColour()
{
    QFETCH(float, x);
    QFETCH(float, y);
    const auto strip = makeStrip();
    QCOMPARE(strip->Point(x, y), forms::NoColour);
    // Drawing everywhere changes nothing outside.
    strip->setDrawWidth(10);
    strip->PSet(769.9f, 199.9f, forms::White);
    QCOMPARE(strip->Point(x, y), forms::NoColour);
}

void TestSurface::pointNeitherCopiesNorDetaches()
{
    const auto strip = makeStrip();
    strip->PSet(500, 150, Magenta);
    const uchar *before = strip->canvas().constBits();
    // A second holder of the same pixels: a write or a detach would now copy them.
    const QImage holder = strip->canvas();
    QCOMPARE(holder.constBits(), before);

    // Timed against copies of the canvas on the same machine at the same moment, so that load or
    // a sanitizer slows both alike: 200000 reads take about as long as 100 copies, while a read
    // that copied the canvas would take 2000 times as long.
    QElapsedTimer timer;
    timer.start();
    qint64 copied = 0;
    for (int i = 0; i < 100; ++i)
        copied += strip->canvas().copy().sizeInBytes();
    const qint64 copying = timer.nsecsElapsed();
    timer.restart();
    Colour sum = 0;
    for (int i = 0; i < 200000; ++i)
        sum ^= strip->Point(float(378 + (i % 392)), float((i % 400) - 200));
    const qint64 reading = timer.nsecsElapsed();
    QCOMPARE(strip->canvas().constBits(), before);
    QCOMPARE(holder.constBits(), before);
    QVERIFY(sum != -2 && copied > 0); // keeps the work from being optimised away
    QVERIFY2(reading < 50 * copying,
        qPrintable(
            QStringLiteral("reads %1 ms, copies %2 ms").arg(reading / 1e6).arg(copying / 1e6)));
}

void TestSurface::clsRestoresPictureAndKeepsSettings()
{
    TestWindow window;
    forms::Surface &strip = window.strip();
    const QImage picture = stripPicture();
    const QFont font = strip.font();
    const Colour fore = strip.ForeColor();

    strip.setDrawWidth(7);
    for (int x = 380; x < 770; x += 20) {
        strip.PSet(float(x), 0, forms::White);
        strip.Line(0, 200, forms::White);
    }
    strip.PSet(400, 150, forms::Black);
    strip.Print(NumberText(std::int16_t(400)) + QLatin1Char(' '));
    QVERIFY(strip.canvas() != picture);

    strip.Cls();
    QVERIFY(strip.canvas() == picture);
    QCOMPARE(strip.DrawWidth(), 7);
    QCOMPARE(strip.scaleLeft(), 378.f);
    QCOMPARE(strip.scaleTop(), -200.f);
    QCOMPARE(strip.scaleWidth(), 392.f);
    QCOMPARE(strip.scaleHeight(), 400.f);
    QCOMPARE(strip.ForeColor(), fore);
    QCOMPARE(strip.font(), font);
    QCOMPARE(window.ui().Picture1->BackColor(), forms::Black);

    // The width kept is the width drawn with next.
    const QImage cleared = strip.canvas().copy();
    strip.PSet(550, 150, Magenta);
    QCOMPARE(boundsOf(changedPixels(cleared, strip.canvas())).width(), 7);
}

void TestSurface::printWritesNumberTransparently_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("glyphs"); // separate runs of inked columns

    QTest::newRow("4") << 4 << 1;
    QTest::newRow("400") << 400 << 3;
    QTest::newRow("750") << 750 << 3;
    QTest::newRow("32767") << 32767 << 5;
}

void TestSurface::printWritesNumberTransparently()
{
    QFETCH(int, value);
    QFETCH(int, glyphs);

    TestWindow window;
    forms::Surface &strip = window.strip();
    const QString text = NumberText(std::int16_t(value)) + QLatin1Char(' ');
    QCOMPARE(text.front(), QLatin1Char(' '));
    // Over the colour band, where no picture pixel is white.
    strip.PSet(420, -120, strip.Point(420, -120));
    const QImage before = strip.canvas().copy();
    const QPoint origin = strip.toPixel(420, -120);
    strip.Print(text);

    const QFontMetrics metrics(forms::sansSerif(13.5));
    const QRect box(origin, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const std::vector<QPoint> changed = changedPixels(before, strip.canvas());
    QVERIFY2(changed.size() > size_t(10 * glyphs), "too little ink for the digits");
    for (const QPoint &p : changed) {
        QVERIFY2(box.contains(p),
            qPrintable(QStringLiteral("ink outside the text at %1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(forms::fromQRgb(strip.canvas().pixel(p)), forms::White);
    }
    // The background stays: most of the text's box still shows the picture.
    QVERIFY(changed.size() * 2 < size_t(box.width() * box.height()));

    // The leading blank: no ink within its width.
    const QRect ink = boundsOf(changed);
    QVERIFY2(ink.left() >= origin.x() + metrics.horizontalAdvance(QLatin1Char(' ')) - 1,
        qPrintable(
            QStringLiteral("ink starts at column %1, text at %2").arg(ink.left()).arg(origin.x())));
    QVERIFY(ink.top() >= origin.y());

    int runs = 0;
    bool inside = false;
    for (int x = box.left(); x <= box.right(); ++x) {
        bool inked = false;
        for (int y = box.top(); y <= box.bottom() && !inked; ++y)
            inked = before.pixel(x, y) != strip.canvas().pixel(x, y);
        if (inked && !inside)
            ++runs;
        inside = inked;
    }
    QCOMPARE(runs, glyphs);
}

void TestSurface::printUsesCurrentForeColor()
{
    const auto strip = makeStrip();
    const Colour yellow = forms::rgb(255, 255, 0);
    strip->setForeColor(yellow);
    strip->PSet(500, 120, forms::Black);
    const QImage before = strip->canvas().copy();
    strip->Print(QStringLiteral(" 500 "));
    const std::vector<QPoint> changed = changedPixels(before, strip->canvas());
    QVERIFY(!changed.empty());
    for (const QPoint &p : changed)
        QCOMPARE(forms::fromQRgb(strip->canvas().pixel(p)), yellow);
}

void TestSurface::printAtRightEdgeIsCutOff()
{
    const auto strip = makeStrip();
    strip->PSet(765, 120, forms::Black);
    const QImage before = strip->canvas().copy();
    strip->Print(QStringLiteral(" 750 "));
    const std::vector<QPoint> changed = changedPixels(before, strip->canvas());
    QVERIFY(!changed.empty());
    // What does not fit is dropped, not carried over to the start of the rows.
    QVERIFY(boundsOf(changed).left() >= strip->toPixel(765, 120).x());
    QCOMPARE(boundsOf(changed).right(), Columns - 1);
}

void TestSurface::pictureBoxShowsCanvas()
{
    TestWindow window;
    forms::PictureBox &box = *window.ui().Picture1;
    QCoreApplication::processEvents();
    QVERIFY(box.shownImage() == stripPicture());

    box.surface().setDrawWidth(5);
    box.surface().PSet(500, 0, Magenta);
    box.surface().Line(0, 150, Magenta);
    QCoreApplication::processEvents();
    QVERIFY(box.shownImage() == box.surface().canvas());
    QVERIFY(box.shownImage() != stripPicture());

    box.surface().Cls();
    QCoreApplication::processEvents();
    QVERIFY(box.shownImage() == stripPicture());
}

void TestSurface::pictureBoxRepaintsOnlyOnDifference()
{
    forms::PictureBox box(nullptr, pictures::strip(), QSize(Columns, Rows), forms::Black);
    box.surface().Scale(378, -200, 770, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    dispatch();
    const int settled = box.repaintCount();
    QVERIFY(settled >= 1);

    auto drawFrame = [&box] {
        box.surface().setDrawWidth(3);
        box.surface().PSet(600, 0, Magenta);
        box.surface().Line(0, 200, Magenta);
    };
    drawFrame();
    dispatch();
    QVERIFY(box.shownImage() == box.surface().canvas());
    QCOMPARE(box.repaintCount(), settled + 1);

    // The same frame again, erased and redrawn between two dispatches: nothing to repaint.
    for (int i = 0; i < 5; ++i) {
        box.surface().Cls();
        drawFrame();
        dispatch();
    }
    QCOMPARE(box.repaintCount(), settled + 1);
    QVERIFY(box.shownImage() == box.surface().canvas());

    // A different frame is shown.
    box.surface().Cls();
    dispatch();
    QCOMPARE(box.repaintCount(), settled + 2);
    QVERIFY(box.shownImage() == stripPicture());
}

void TestSurface::screenShowsCanvasInsideBorder()
{
    forms::PictureBox box(nullptr, pictures::strip(), QSize(Columns, Rows), forms::Black);
    box.surface().Scale(378, -200, 770, 200);
    QCOMPARE(box.size(), QSize(Columns + 4, Rows + 4));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.surface().setDrawWidth(2);
    box.surface().PSet(378, -200, Magenta);
    box.surface().PSet(769.9f, 199.9f, Magenta);
    box.surface().PSet(500, 0, forms::White);
    box.surface().Line(0, 200, forms::White);
    dispatch();

    const QImage screen = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &canvas = box.surface().canvas();
    QCOMPARE(screen.size(), QSize(Columns + 4, Rows + 4));
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            if (screen.pixel(x + 2, y + 2) != canvas.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("screen differs at %1,%2").arg(x).arg(y)));
        }
    }
    // The sunken edge: darker above and to the left than below and to the right.
    const QColor outerTop(screen.pixel(300, 0));
    const QColor outerBottom(screen.pixel(300, Rows + 3));
    QVERIFY(outerTop.lightness() < outerBottom.lightness());
    QVERIFY(QColor(screen.pixel(0, 90)).lightness()
        < QColor(screen.pixel(Columns + 3, 90)).lightness());
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"

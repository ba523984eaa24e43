// The main window's ruler read back from the strip's pixels: the baseline, the ticks of 2, 10 and
// 50 nm counted along rows, the eight printed wavelengths, and the dot before each number, which
// takes the colour of a line passing through (i, 150).

#include "support/testwindow.h"

#include "core/linecatalogue.h"
#include "core/numbertext.h"
#include "forms/colour.h"
#include "forms/surface.h"
#include "strip/linepainter.h"
#include "strip/ruler.h"

#include <QFontMetrics>
#include <QObject>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

using forms::Colour;

namespace {

constexpr int NumberValues[] = {400, 450, 500, 550, 600, 650, 700, 750};

bool isWhite(const forms::Surface &s, int x, int y)
{
    return s.canvas().pixel(x, y) == qRgb(255, 255, 255);
}

int rowOf(const forms::Surface &s, float y)
{
    return s.toPixel(378, y).y();
}

int columnOf(const forms::Surface &s, float nm)
{
    return s.toPixel(nm, 0).x();
}

// Separate stretches of white along one row, as the first column of each.
std::vector<int> whiteRuns(const forms::Surface &s, int row)
{
    std::vector<int> starts;
    bool inside = false;
    for (int x = 0; x < s.size().width(); ++x) {
        const bool white = isWhite(s, x, row);
        if (white && !inside)
            starts.push_back(x);
        inside = white;
    }
    return starts;
}

// Where the number under the i-nm tick is printed: from the dot at (i - 10, 65), as wide as its
// text with the blanks on either side.
QRect numberBox(const forms::Surface &s, int nm)
{
    const QFontMetrics metrics(s.font());
    const QPoint origin = s.toPixel(float(nm - 10), 65);
    const QString text = QStringLiteral(" %1 ").arg(nm);
    return QRect(origin, QSize(metrics.horizontalAdvance(text), metrics.height()));
}

} // namespace

class TestRuler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }
    void baselineRunsToTheRightEdge();
    void ticksOfTwoTenAndFiftyNanometres();
    void eightNumbersWithTheirBlank();
    void dotTakesColourAtOneHundredFifty_data();
    void dotTakesColourAtOneHundredFifty();
    void penWidthIsOneAfterwards_data();
    void penWidthIsOneAfterwards();
    void drawnTwiceLooksTheSame();
    void drawsWhatItsStepsDrawInTurn_data();
    void drawsWhatItsStepsDrawInTurn();
};

void TestRuler::baselineRunsToTheRightEdge()
{
    TestWindow w;
    forms::Surface &s = w.strip();
    Шкала(s);
    const int row = rowOf(s, 5);
    for (int x = columnOf(s, 380); x < s.size().width(); ++x)
        QVERIFY2(isWhite(s, x, row), qPrintable(QString::number(x)));
    QVERIFY(!isWhite(s, columnOf(s, 380) - 2, row));
    QVERIFY(!isWhite(s, 200, row - 1));
}

void TestRuler::ticksOfTwoTenAndFiftyNanometres()
{
    TestWindow w;
    forms::Surface &s = w.strip();
    Шкала(s);

    // A row between y = 5 and 25 crosses every tick; one between 25 and 35 the 10-nm ones; one
    // between 35 and 55 the 50-nm ones only.
    const std::vector<int> shortTicks = whiteRuns(s, rowOf(s, 20));
    QCOMPARE(int(shortTicks.size()), 196);
    QCOMPARE(int(whiteRuns(s, rowOf(s, 30)).size()), 40);
    QCOMPARE(int(whiteRuns(s, rowOf(s, 45)).size()), 8);
    // Below the 50-nm ticks and above the numbers nothing is white.
    QVERIFY(whiteRuns(s, rowOf(s, 58)).empty());

    for (int nm = 382; nm <= 768; nm += 2) {
        if (nm % 10 != 0)
            QVERIFY2(isWhite(s, columnOf(s, nm), rowOf(s, 20)), qPrintable(QString::number(nm)));
    }
    for (int nm = 380; nm <= 760; nm += 10) {
        // Two pixels wide, ending on the tick's column.
        QVERIFY(isWhite(s, columnOf(s, nm), rowOf(s, 30)));
        QVERIFY(isWhite(s, columnOf(s, nm) - 1, rowOf(s, 30)));
    }
    for (int nm : NumberValues)
        QVERIFY2(isWhite(s, columnOf(s, nm), rowOf(s, 45)), qPrintable(QString::number(nm)));
    // 770 nm is the right edge: only the left half of its wide tick is on the strip.
    QVERIFY(isWhite(s, s.size().width() - 1, rowOf(s, 30)));
}

void TestRuler::eightNumbersWithTheirBlank()
{
    TestWindow w;
    forms::Surface &s = w.strip();
    Шкала(s);

    const int top = rowOf(s, 65) - 1; // the dot, two pixels high, starts a row above
    std::map<int, int> whiteInBox;    // nm -> white pixels
    for (int y = top; y < s.size().height(); ++y) {
        for (int x = 0; x < s.size().width(); ++x) {
            if (!isWhite(s, x, y))
                continue;
            int owner = 0;
            for (int nm : NumberValues) {
                if (numberBox(s, nm).contains(x, y))
                    owner = nm;
            }
            QVERIFY2(owner != 0, qPrintable(QStringLiteral("white at %1,%2").arg(x).arg(y)));
            ++whiteInBox[owner];
        }
    }
    for (int nm : NumberValues) {
        const QRect box = numberBox(s, nm);
        // Three bold digits at 18 px leave well over a hundred white pixels.
        QVERIFY2(whiteInBox[nm] > 100, qPrintable(QString::number(nm)));
        // The leading blank: the first columns of the box stay dark.
        for (int x = box.left(); x < box.left() + 3; ++x) {
            for (int y = box.top(); y <= box.bottom(); ++y)
                QVERIFY(!isWhite(s, x, y));
        }
    }
}

void TestRuler::dotTakesColourAtOneHundredFifty_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<std::vector<int>>("coloured");

    QTest::newRow("picture only") << 0 << false << std::vector<int> {};
    QTest::newRow("calcium 450") << 7 << false << std::vector<int> {450};
    QTest::newRow("xenon 700 and 750") << 11 << false << std::vector<int> {700, 750};
    QTest::newRow("mark at (600, 150)") << 0 << true << std::vector<int> {600};
}

void TestRuler::dotTakesColourAtOneHundredFifty()
{
    QFETCH(int, button);
    QFETCH(bool, mark);
    QFETCH(std::vector<int>, coloured);

    TestWindow w;
    forms::Surface &s = w.strip();
    if (button != 0) {
        loadLineSet(w.state(), lineCatalogue()[size_t(button - 1)]);
        Показ1(s, w.state());
    }
    const Colour markColour = forms::rgb(250, 40, 40);
    if (mark)
        s.PSet(600, 150, markColour); // one pixel, as a probe mark of slit 1 would leave

    std::map<int, Colour> under;
    for (int nm : NumberValues)
        under[nm] = s.Point(float(nm), 150);
    Шкала(s);

    for (int nm : NumberValues) {
        const QPoint dot = s.toPixel(float(nm - 10), 65);
        const Colour shown = forms::fromQRgb(s.canvas().pixel(dot));
        QCOMPARE(colourText(shown), colourText(under[nm]));
        // Drawn with the 2-pixel pen of the 50-nm tick.
        QCOMPARE(s.canvas().pixel(dot - QPoint(1, 1)), s.canvas().pixel(dot));
        const bool isLine = std::find(coloured.begin(), coloured.end(), nm) != coloured.end();
        // A line's colour is bright; the black band is near black.
        const int brightness = forms::redOf(shown) + forms::greenOf(shown) + forms::blueOf(shown);
        QVERIFY2(isLine == (brightness > 100), qPrintable(QString::number(nm)));
        if (isLine && !mark)
            QCOMPARE(colourText(shown), colourText(pictureColour(float(nm), -100)));
        if (isLine && mark)
            QCOMPARE(colourText(shown), colourText(markColour));
    }
}

void TestRuler::penWidthIsOneAfterwards_data()
{
    QTest::addColumn<int>("before");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("10") << 10;
}

void TestRuler::penWidthIsOneAfterwards()
{
    QFETCH(int, before);
    TestWindow w;
    w.strip().setDrawWidth(before);
    Шкала(w.strip());
    QCOMPARE(w.strip().DrawWidth(), 1);
    // The short ticks were drawn one pixel wide even though the pen was wider at the call.
    const forms::Surface &s = w.strip();
    QVERIFY(!isWhite(s, columnOf(s, 382) - 1, rowOf(s, 20)));
    QVERIFY(!isWhite(s, columnOf(s, 382) + 1, rowOf(s, 20)));
}

void TestRuler::drawnTwiceLooksTheSame()
{
    TestWindow w;
    Шкала(w.strip());
    const QImage once = w.strip().canvas().copy();
    Шкала(w.strip());
    QCOMPARE(w.strip().canvas(), once);
}

void TestRuler::drawsWhatItsStepsDrawInTurn_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("190 %") << 1.9;
    QTest::newRow("350 %") << 3.5;
}

// The ruler as its steps come, one tick after another with each number after its tick, with
// PSet, Line and Print, over lines of every element at slit 10 and a probe's mark: the ruler
// draws the very same pixels.
void TestRuler::drawsWhatItsStepsDrawInTurn()
{
    QFETCH(double, scale);
    TestWindow w;
    TestWindow inTurn;
    for (TestWindow *t : {&w, &inTurn}) {
        forms::Surface &s = t->strip();
        s.setResolution(scale, QSize(int(755 * scale), int(183 * scale)));
        t->state().slitWidth = 10;
        for (const LineSet &set : lineCatalogue()) {
            loadLineSet(t->state(), set);
            Показ1(s, t->state());
        }
        s.setDrawWidth(3);
        s.PSet(601, 50, forms::rgb(250, 40, 40));
        s.Line(0, 150, forms::rgb(250, 40, 40));
    }
    Шкала(w.strip());
    forms::Surface &s = inTurn.strip();
    const Colour white = forms::White;
    s.setDrawWidth(1);
    s.PSet(380, 5, white);
    s.Line(400, 0, white);
    for (int i = 380; i <= 770; i += 2) {
        s.setDrawWidth(1);
        s.PSet(float(i), 5, white);
        s.Line(0, 20, white);
        if (i % 10 == 0) {
            s.setDrawWidth(2);
            s.PSet(float(i), 5, white);
            s.Line(0, 30, white);
        }
        if (i % 50 == 0) {
            s.setDrawWidth(2);
            s.PSet(float(i), 5, white);
            s.Line(0, 50, white);
            const Colour c = s.Point(float(i), 150);
            s.PSet(float(i - 10), 65, c);
            s.Print(NumberText(float(i)) + QLatin1Char(' '));
        }
    }
    s.setDrawWidth(1);
    QVERIFY(w.strip().canvas() == s.canvas());
    QCOMPARE(w.strip().currentPoint(), s.currentPoint());
}

QTEST_MAIN(TestRuler)
#include "tst_ruler.moc"

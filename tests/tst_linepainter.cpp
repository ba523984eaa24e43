// The line painter read back from pixels: coloured emission lines down the black band in the
// colours of the band above, black absorption lines up through the band outside the quiz, the
// slit as pen width, and the black lines of a line that samples under an earlier absorption line.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "core/linecatalogue.h"
#include "core/spectroscopestate.h"
#include "forms/colour.h"
#include "forms/surface.h"
#include "strip/linepainter.h"

#include <QObject>
#include <QTest>

#include <memory>
#include <vector>

using forms::Colour;

namespace {

// Rows of the picture: the band covers 0..96 and the black band 98..182. Emission lines start
// at y = 0 (row 91), absorption lines end at y = -40 (row 73).
constexpr int AbsorptionRows[] = {0, 20, 45, 70};
constexpr int UntouchedBandRows[] = {76, 80, 85};
constexpr int EmissionRows[] = {100, 150, 182};

const LineSet &setOf(int button)
{
    return lineCatalogue()[size_t(button - 1)];
}

struct Strip
{
    Strip()
        : surface(pictures::strip())
        , picture(pictures::strip().convertToFormat(QImage::Format_RGB32))
    {
        surface.Scale(378, -200, 770, 200);
        state.slitWidth = 3;
    }

    void paint(int button)
    {
        loadLineSet(state, setOf(button));
        Показ1(surface, state);
    }

    int column(float nm) const { return surface.toPixel(nm, 0).x(); }
    Colour at(int column, int row) const
    {
        return forms::fromQRgb(surface.canvas().pixel(column, row));
    }
    Colour pictureAt(int column, int row) const
    {
        return forms::fromQRgb(picture.pixel(column, row));
    }

    // Columns of `row` whose colour differs from the picture's.
    std::vector<int> changedColumns(int row) const
    {
        std::vector<int> columns;
        for (int x = 0; x < picture.width(); ++x) {
            if (at(x, row) != pictureAt(x, row))
                columns.push_back(x);
        }
        return columns;
    }

    forms::Surface surface;
    QImage picture;
    SpectroscopeState state;
};

} // namespace

class TestLinePainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }
    void sodiumAlone();
    void sodiumAfterNeonPaintsOnlyItsTwoLines();
    void sharedLineTurnsBlackOutsideQuiz();
    void sharedLineStaysColouredInQuiz();
    void wideSlitTurnsNeighbourBlack();
    void penWidthIsSlitWidth_data();
    void penWidthIsSlitWidth();
    void emptySetPaintsNothing();
};

void TestLinePainter::sodiumAlone()
{
    Strip strip;
    strip.surface.setDrawWidth(4);
    strip.paint(3);

    for (float nm : {590.0f, 588.0f}) {
        const int x = strip.column(nm);
        const Colour band = pictureColour(nm, -100);
        QVERIFY2(band != forms::Black, qPrintable(colourText(band)));
        for (int row : EmissionRows)
            QCOMPARE(colourText(strip.at(x, row)), colourText(band));
        for (int row : AbsorptionRows)
            QCOMPARE(colourText(strip.at(x, row)), colourText(forms::Black));
        for (int row : UntouchedBandRows)
            QCOMPARE(strip.at(x, row), strip.pictureAt(x, row));
    }
    QCOMPARE(strip.state.lineColour[1], pictureColour(590, -100));
    QCOMPARE(strip.state.lineColour[2], pictureColour(588, -100));

    // Two lines of three pixels each, and nothing else anywhere on the strip.
    const int left = strip.column(588) - 1;
    const int right = strip.column(590) + 1;
    for (int row = 0; row < strip.picture.height(); ++row) {
        for (int x : strip.changedColumns(row))
            QVERIFY2(
                x >= left && x <= right, qPrintable(QStringLiteral("x %1 row %2").arg(x).arg(row)));
    }
    QCOMPARE(int(strip.changedColumns(150).size()), 6);
    QCOMPARE(int(strip.changedColumns(20).size()), 6);
    QCOMPARE(strip.surface.DrawWidth(), 1);
}

void TestLinePainter::sodiumAfterNeonPaintsOnlyItsTwoLines()
{
    // Neon's slots 3..21 are still in the state, but only the two sodium lines are drawn.
    Strip strip;
    loadLineSet(strip.state, setOf(4));
    strip.paint(3);
    QCOMPARE(int(strip.state.lineCount), 2);
    QCOMPARE(int(strip.changedColumns(150).size()), 6);
    QCOMPARE(strip.at(strip.column(723), 150), strip.pictureAt(strip.column(723), 150));
}

void TestLinePainter::sharedLineTurnsBlackOutsideQuiz()
{
    Strip strip;
    strip.paint(3); // sodium: 590, 588
    strip.paint(4); // neon, whose slot 12 is 590 again

    const int x590 = strip.column(590);
    // Neon's 590 nm line sampled under sodium's absorption line: its emission line is black.
    QCOMPARE(colourText(strip.state.lineColour[12]), colourText(forms::Black));
    for (int row : EmissionRows)
        QCOMPARE(colourText(strip.at(x590, row)), colourText(forms::Black));
    for (int row : AbsorptionRows)
        QCOMPARE(colourText(strip.at(x590, row)), colourText(forms::Black));
    // Sodium's 588 nm line is left alone, and neon's 593 nm line keeps its own colour.
    QCOMPARE(colourText(strip.at(strip.column(588), 150)), colourText(pictureColour(588, -100)));
    QCOMPARE(colourText(strip.at(strip.column(593), 150)), colourText(pictureColour(593, -100)));
}

void TestLinePainter::sharedLineStaysColouredInQuiz()
{
    Strip strip;
    strip.state.quizMode = true;
    strip.paint(3);
    strip.paint(4);

    QCOMPARE(strip.state.lineColour[12], pictureColour(590, -100));
    for (float nm : {590.0f, 588.0f, 593.0f, 455.0f, 723.0f}) {
        const int x = strip.column(nm);
        for (int row : EmissionRows)
            QCOMPARE(colourText(strip.at(x, row)), colourText(pictureColour(nm, -100)));
    }
    // No absorption lines: the band is untouched down to the rows where emission lines begin.
    for (int row = 0; row <= 85; ++row)
        QVERIFY2(strip.changedColumns(row).empty(), qPrintable(QString::number(row)));
}

void TestLinePainter::wideSlitTurnsNeighbourBlack()
{
    // At slit 10 the 590 nm absorption line (10 px, about 5 nm) covers 588 nm's sampling point.
    Strip strip;
    strip.state.slitWidth = 10;
    strip.paint(3);
    QCOMPARE(strip.state.lineColour[1], pictureColour(590, -100));
    QCOMPARE(colourText(strip.state.lineColour[2]), colourText(forms::Black));
    QCOMPARE(colourText(strip.at(strip.column(588), 150)), colourText(forms::Black));
    QCOMPARE(
        colourText(strip.at(strip.column(590) + 3, 150)), colourText(pictureColour(590, -100)));
}

void TestLinePainter::penWidthIsSlitWidth_data()
{
    QTest::addColumn<int>("slit");
    for (int slit : {1, 2, 3, 5, 10})
        QTest::addRow("slit %d", slit) << slit;
}

void TestLinePainter::penWidthIsSlitWidth()
{
    QFETCH(int, slit);
    Strip strip;
    strip.state.slitWidth = std::int16_t(slit);
    strip.state.lineCount = 1;
    strip.state.lineWavelength[1] = 550;
    Показ1(strip.surface, strip.state);

    const int x = strip.column(550);
    for (int row : {150, 20}) {
        const std::vector<int> changed = strip.changedColumns(row);
        QVERIFY2(std::abs(int(changed.size()) - slit) <= 1,
            qPrintable(QStringLiteral("%1 px on row %2").arg(changed.size()).arg(row)));
        // Contiguous and centred on the line's column.
        QCOMPARE(changed.back() - changed.front() + 1, int(changed.size()));
        QVERIFY(std::abs((changed.front() + changed.back()) / 2 - x) <= 1);
    }
    QCOMPARE(strip.surface.DrawWidth(), 1);
}

void TestLinePainter::emptySetPaintsNothing()
{
    Strip strip;
    loadLineSet(strip.state, setOf(11)); // slots keep xenon's lines
    strip.state.lineCount = 0;
    strip.surface.setDrawWidth(7);
    Показ1(strip.surface, strip.state);
    QCOMPARE(strip.surface.canvas(), strip.picture);
    QCOMPARE(strip.surface.DrawWidth(), 1);
}

QTEST_MAIN(TestLinePainter)
#include "tst_linepainter.moc"

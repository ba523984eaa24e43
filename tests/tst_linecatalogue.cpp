// The line sets of the eleven element buttons: their order, captions and wavelengths, and what
// loading a set leaves in the state's slots.

#include "core/linecatalogue.h"
#include "core/spectroscopestate.h"

#include <QObject>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <vector>

using Lines = std::vector<int>;
// Compares the table returned by lineCatalogue() with literal lists, then runs loadLineSet() on
// fresh SpectroscopeState objects and reads the slots back. The _data functions feed rows to the
// tests they are named after, and linesOf() and slotValues() turn both sides into plain int
// vectors that QCOMPARE can match whole. The catalogue is indexed from 0 while buttons and slots
// count from 1, hence the shifts by one in the tests. Registering Lines here lets a data column
// hold it.
Q_DECLARE_METATYPE(Lines)

namespace {

// Expected for both button 4 and button 10. There are 21 values, so 723 belongs in slot 1 and 455
// in slot 21.
const Lines NeonLines = {723, 718, 691, 651, 641, 638, 635, 625, 623, 613, 593, 590, 578, 543, 540,
    535, 491, 488, 478, 458, 455};

Lines linesOf(const LineSet &set)
{
    return Lines(set.wavelengths.begin(), set.wavelengths.end());
}

// Both ends are inclusive, hence the + 1 on the end iterator: from 1 to 2 copies slots 1 and 2.
// Nothing checks the range, so the caller must name slots that exist.
Lines slotValues(const SpectroscopeState &s, int from, int to)
{
    return Lines(s.lineWavelength.begin() + from, s.lineWavelength.begin() + to + 1);
}

} // namespace

class TestLineCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void setsInCatalogueOrder_data();
    void setsInCatalogueOrder();
    void loadingWritesCountAndSlots_data();
    void loadingWritesCountAndSlots();
    void shorterSetKeepsHigherSlots();
    void xenonHasItsTwentyFiveLinesOnly();
    void mixtureButtonPaintsNeonLines();
};

void TestLineCatalogue::setsInCatalogueOrder_data()
{
    // The 1-based position in the catalogue, kept apart from the button number stored in the
    // entry. The two are equal in these rows, but checking both shows up entries that have changed
    // places.
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Lines>("lines");

    QTest::newRow("Check1 H") << 1 << 1 << "H" << Lines {656, 486, 434, 410, 397};
    QTest::newRow("Check2 He") << 2 << 2 << "He" << Lines {740, 630, 565, 515, 505, 470, 430};
    QTest::newRow("Check3 Na") << 3 << 3 << "Na" << Lines {590, 588};
    QTest::newRow("Check4 Ne") << 4 << 4 << "Ne" << NeonLines;
    QTest::newRow("Check5 Hg") << 5 << 5 << "Hg"
                               << Lines {672, 624, 612, 577, 575, 545, 495, 490, 438, 405, 410};
    QTest::newRow("Check6 Ar") << 6 << 6 << "Ar"
                               << Lines {705, 698, 575, 552, 470, 425, 420, 418, 414, 404};
    QTest::newRow("Check7 Ca") << 7 << 7 << "Ca"
                               << Lines {720, 646, 618, 615, 590, 560, 557, 535, 523, 490, 450, 448,
                                      446, 444, 432, 425};
    QTest::newRow("Check8 Mg") << 8 << 8 << "Mg"
                               << Lines {625, 618, 580, 577, 545, 495, 490, 438, 408, 404};
    QTest::newRow("Check9 Kr") << 9 << 9 << "Kr"
                               << Lines {762, 604, 582, 557, 570, 567, 460, 457, 442, 440, 430};
    QTest::newRow("Check10 mixture") << 10 << 10 << "Смесь газов" << NeonLines;
    QTest::newRow("Check11 Xe") << 11 << 11 << "Xe"
                                << Lines {760, 750, 742, 730, 725, 716, 706, 702, 700, 698, 678,
                                       672, 628, 620, 618, 610, 595, 575, 552, 502, 488, 478, 477,
                                       470, 462};
}

void TestLineCatalogue::setsInCatalogueOrder()
{
    QFETCH(int, order);
    QFETCH(int, button);
    QFETCH(QString, caption);
    QFETCH(Lines, lines);

    const auto &catalogue = lineCatalogue();
    // QCOMPARE leaves the test on a mismatch, so a catalogue of another size is not indexed below.
    QCOMPARE(int(catalogue.size()), 11);
    const LineSet &set = catalogue[size_t(order - 1)];
    QCOMPARE(set.button, button);
    QCOMPARE(QString::fromUtf8(set.caption), caption);
    // Slot order exactly, unsorted lists included (mercury ends 405, 410; sodium is 590, 588).
    QCOMPARE(linesOf(set), lines);
}

void TestLineCatalogue::loadingWritesCountAndSlots_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("sodium") << 3 << 2 << 590 << 588;
    QTest::newRow("neon") << 4 << 21 << 723 << 455;
    QTest::newRow("mercury") << 5 << 11 << 672 << 410;
    QTest::newRow("xenon") << 11 << 25 << 760 << 462;
}

void TestLineCatalogue::loadingWritesCountAndSlots()
{
    QFETCH(int, button);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);

    SpectroscopeState s;
    const LineSet &set = lineCatalogue()[size_t(button - 1)];
    loadLineSet(s, set);
    QCOMPARE(int(s.lineCount), count);
    QCOMPARE(int(s.lineWavelength[1]), first);
    QCOMPARE(int(s.lineWavelength[size_t(count)]), last);
    QCOMPARE(slotValues(s, 1, count), linesOf(set));
    // Slot 0 is not a slot, and nothing beyond the set is touched in a fresh state.
    QCOMPARE(int(s.lineWavelength[0]), 0);
    // For xenon this reads slot 26, so the array must have at least 27 elements.
    QCOMPARE(int(s.lineWavelength[size_t(count) + 1]), 0);
}

void TestLineCatalogue::shorterSetKeepsHigherSlots()
{
    SpectroscopeState s;
    loadLineSet(s, lineCatalogue()[3]); // neon, 21 lines
    loadLineSet(s, lineCatalogue()[2]); // sodium, 2 lines
    QCOMPARE(int(s.lineCount), 2);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    QCOMPARE(slotValues(s, 1, 2), (Lines {590, 588}));
    // Slot n holds list element n - 1, so slot 3 pairs with begin() + 2, which is 691. The 19 neon
    // values up to slot 21 must survive the second load, so a reader of the slots has to stop at
    // lineCount.
    QCOMPARE(slotValues(s, 3, 21), Lines(NeonLines.begin() + 2, NeonLines.end()));
    QCOMPARE(int(s.lineWavelength[22]), 0);
}

void TestLineCatalogue::xenonHasItsTwentyFiveLinesOnly()
{
    SpectroscopeState s;
    loadLineSet(s, lineCatalogue()[10]);
    QCOMPARE(int(s.lineCount), 25);
    QCOMPARE(int(s.lineWavelength[23]), 477);
    QCOMPARE(int(s.lineWavelength[24]), 470);
    QCOMPARE(int(s.lineWavelength[25]), 462);
    const Lines xenon = slotValues(s, 1, 25);
    // 475 would fall between slots 23 and 24, which hold 477 and 470.
    QVERIFY(std::find(xenon.begin(), xenon.end(), 475) == xenon.end());
}

void TestLineCatalogue::mixtureButtonPaintsNeonLines()
{
    const auto &catalogue = lineCatalogue();
    QCOMPARE(catalogue[9].button, 10);
    // Compares entry with entry instead of with NeonLines, so a change to just one of the two
    // lists fails here.
    QCOMPARE(linesOf(catalogue[9]), linesOf(catalogue[3]));
}

// Creates no application object: these tests handle plain data and need no event loop.
QTEST_APPLESS_MAIN(TestLineCatalogue)
#include "tst_linecatalogue.moc"

// What a screen reader hears about the strips: the lines that the main window's strip shows, read
// from the picture as it looks and read again only when the picture changes, and every probe and
// pick said at once with its wavelength and colour name.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "colourmix/form12.h"
#include "colourmix/mixing.h"
#include "core/colourbands.h"
#include "core/linecatalogue.h"
#include "forms/colourbox.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "spectroscope/displayloop.h"
#include "strip/emissionlines.h"
#include "strip/linepainter.h"
#include "strip/ruler.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The height at which lines are read: below the ruler's 10-nm ticks, above the probe's marks.
constexpr float ReadingY = 46;

// "Линии излучения: 397 нм фиолетовый, 410 нм фиолетовый." for these wavelengths, in the order
// given, each named as a probe on it names its colour.
QString linesText(const std::vector<int> &nm)
{
    if (nm.empty())
        return QStringLiteral("Линий излучения нет.");
    QStringList named;
    for (int n : nm)
        named << QStringLiteral("%1 нм%2").arg(n).arg(QString::fromUtf8(colourBandName(float(n))));
    return QStringLiteral("Линии излучения: %1.").arg(named.join(QStringLiteral(", ")));
}

// The strip's lines as its description reads them from what it shows.
QString shownLinesText(const QImage &shown, const forms::Surface &surface)
{
    static const LineColours colours(pictures::strip(), [] {
        forms::Surface frame(pictures::strip());
        frame.Scale(378, -200, 770, 200);
        return frame;
    }());
    return emissionLinesText(emissionLinesShown(shown, surface), colours);
}

// What a press on the column that holds λ measures, on the reading row.
int measuredAt(const forms::PictureBox &strip, float lambda)
{
    const QPoint pixel = strip.surface().toPixel(lambda, ReadingY);
    return int(std::floor(strip.surface().pressPosition(pixel).x()));
}

// The wavelength in a pick label's caption: "... длина волны  588 нм".
int wavelengthIn(const QString &caption)
{
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words.size() >= 2 ? words[words.size() - 2].toInt() : -1;
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void keptFrameListsItsLines_data();
    void keptFrameListsItsLines();
    void clearedAndBlackLinesAreNoLines();
    void linesAcrossAndUnderTicks_data();
    void linesAcrossAndUnderTicks();
    void probeMarksAreNoLinesAtAnySlit_data();
    void probeMarksAreNoLinesAtAnySlit();
    void lineColoursAreNamedFromThePicture();
    void linesAreReadOnlyWhenThePictureChanges();
    void probeIsSaidAtOnceAndKept();
    void descriptionChangesOnlyUnseen();
    void pickIsSaidWithTheColourRead_data();
    void pickIsSaidWithTheColourRead();
    void cursorSaysWhatAPressThereWouldRead();

private:
    forms::PictureBox *strip() { return m_window->ui().Picture1; }
    // Runs the display for a few frames with these buttons pressed and stops it as "Стоп" does;
    // then lets the repaint check run.
    void showAndStop(const std::vector<int> &buttons, int slit);

    std::unique_ptr<TestWindow> m_window;
};

void TestScreenReader::init()
{
    m_window = std::make_unique<TestWindow>();
    m_window->form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window->form.get()));
}

void TestScreenReader::showAndStop(const std::vector<int> &buttons, int slit)
{
    MainControls &ui = m_window->ui();
    ui.HScroll1->setValue(slit);
    for (int button : buttons)
        ui.Check[button]->setValue(1);
    m_window->stopAfter(3);
    ui.Command3->click();
    QVERIFY(!m_window->waiter.overran());
    QCoreApplication::processEvents();
}

void TestScreenReader::keptFrameListsItsLines_data()
{
    QTest::addColumn<std::vector<int>>("buttons");
    QTest::addColumn<int>("slit");
    QTest::addColumn<QString>("painted"); // what the description says was painted
    // Sets whose lines lie apart at that slit width; Na's 588 and 590 nm stay two lines at 3.
    QTest::newRow("H, slit 1") << std::vector<int> {1} << 1 << QStringLiteral("H; щель 0,1 мм.");
    QTest::newRow("H, slit 10") << std::vector<int> {1} << 10 << QStringLiteral("H; щель 1 мм.");
    QTest::newRow("H and Na, slit 3")
        << std::vector<int> {1, 3} << 3 << QStringLiteral("H, Na; щель 0,3 мм.");
    QTest::newRow("He and Hg, slit 2")
        << std::vector<int> {2, 5} << 2 << QStringLiteral("He, Hg; щель 0,2 мм.");
}

void TestScreenReader::keptFrameListsItsLines()
{
    QFETCH(std::vector<int>, buttons);
    QFETCH(int, slit);
    QFETCH(QString, painted);
    showAndStop(buttons, slit);

    std::vector<int> expected;
    for (int button : buttons) {
        for (std::int16_t lambda : lineCatalogue()[size_t(button - 1)].wavelengths)
            expected.push_back(measuredAt(*strip(), lambda));
    }
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    QCOMPARE(strip()->speech().description(), painted + QLatin1Char(' ') + linesText(expected));
    // "Очистить" keeps the frame, and the description with it.
    m_window->ui().Command2->click();
    QCoreApplication::processEvents();
    QCOMPARE(strip()->speech().description(), painted + QLatin1Char(' ') + linesText(expected));
}

// A cleared strip has no lines; a probe's mark is no line, nor is a line that came out black.
void TestScreenReader::clearedAndBlackLinesAreNoLines()
{
    MainControls &ui = m_window->ui();
    showAndStop({1}, 3);
    QVERIFY(strip()->speech().description() != linesText({}));
    ui.Command2->click(); // "Очистить": the frame stays
    QVERIFY(strip()->speech().description() != linesText({}));
    ui.Command2->click(); // "Ещё раз": the picture and the ruler alone
    QCoreApplication::processEvents();
    QCOMPARE(strip()->speech().description(), linesText({}));

    // A probe on the colour band leaves a coloured mark down the black band: no line.
    QTest::mouseClick(strip(), Qt::LeftButton, {}, QPoint(2 + 300, 2 + 40));
    QCoreApplication::processEvents();
    QVERIFY(strip()->speech().description().endsWith(linesText({})));

    // He and Kr both have a 430 nm line: krypton's samples helium's absorption line there and
    // comes out black, over helium's coloured one. So no 430 is heard, as none is seen.
    ui.Command2->click();
    ui.Command2->click();
    showAndStop({2}, 2);
    QVERIFY(strip()->speech().description().contains(QStringLiteral(" 430 нм синий,")));
    ui.Command2->click();
    ui.Command2->click();
    showAndStop({2, 9}, 2);
    QVERIFY(strip()->speech().description().contains(QStringLiteral(" 440 нм синий,")));
    QVERIFY2(!strip()->speech().description().contains(QStringLiteral("430")),
        qPrintable(strip()->speech().description()));
}

void TestScreenReader::linesAcrossAndUnderTicks_data()
{
    QTest::addColumn<std::vector<int>>("lines"); // nm, each heard as itself
    QTest::addColumn<int>("slit");
    // The 50-nm ticks are white and two pixels wide, and cross every line on the row where lines
    // are read. Lines wider than a tick show on both sides of it: one line, not two.
    QTest::newRow("neon's 651 across the 650 tick, slit 10") << std::vector<int> {651} << 10;
    QTest::newRow("651 across the 650 tick, slit 4") << std::vector<int> {651} << 4;
    QTest::newRow("on the 650 tick, slit 10") << std::vector<int> {650} << 10;
    QTest::newRow("on the 650 tick, slit 4") << std::vector<int> {650} << 4;
    QTest::newRow("on the 650 tick, slit 3") << std::vector<int> {650} << 3;
    // A line no wider than a tick, and under it, shows only below the tick.
    QTest::newRow("on the 650 tick, slit 2") << std::vector<int> {650} << 2;
    QTest::newRow("on the 650 tick, slit 1") << std::vector<int> {650} << 1;
    QTest::newRow("Xe's 700 and 750 on ticks, slit 1") << std::vector<int> {700, 750} << 1;
    QTest::newRow("Ca's 450 on a tick, with 448, slit 2") << std::vector<int> {448, 450} << 2;
}

// Lines painted and ruled as a frame paints and rules them, and read as the strip's description
// reads what the screen shows.
void TestScreenReader::linesAcrossAndUnderTicks()
{
    QFETCH(std::vector<int>, lines);
    QFETCH(int, slit);
    forms::Surface surface(pictures::strip());
    surface.Scale(378, -200, 770, 200);
    SpectroscopeState state;
    state.slitWidth = std::int16_t(slit);
    state.lineCount = std::int16_t(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        state.lineWavelength[i + 1] = std::int16_t(lines[i]);
    Показ1(surface, state);
    Шкала(surface);
    QCOMPARE(shownLinesText(surface.canvas(), surface), linesText(lines));
}

void TestScreenReader::probeMarksAreNoLinesAtAnySlit_data()
{
    QTest::addColumn<int>("slit");
    QTest::addColumn<int>("nm"); // where the probe presses, on the colour band
    for (int slit : {1, 3, 4, 7, 10})
        QTest::addRow("slit %d, 534 nm", slit) << slit << 534;
    // Wider than the tick, a mark shows beside it: it is no line hidden by the tick.
    for (int slit : {3, 6, 10})
        QTest::addRow("slit %d, across the 600 tick", slit) << slit << 600;
}

// A probe's mark starts below the row on which lines are read, however wide the slit makes it.
void TestScreenReader::probeMarksAreNoLinesAtAnySlit()
{
    QFETCH(int, slit);
    QFETCH(int, nm);
    m_window->ui().HScroll1->setValue(slit);
    const int column = strip()->surface().toPixel(float(nm), 0).x();
    QTest::mouseClick(strip(), Qt::LeftButton, {}, QPoint(2 + column, 2 + 40));
    QCoreApplication::processEvents();
    QCOMPARE(m_window->state().probeWavelength, float(nm));
    QVERIFY2(strip()->speech().description().endsWith(linesText({})),
        qPrintable(strip()->speech().description()));
}

// A line is named by the band where the picture shows its colour, not by where it stands: a line
// of the picture's colour at 600 nm is yellow wherever it is; a colour the picture does not show
// (a probe's mark that looks like a line) by the nearest colour it shows.
void TestScreenReader::lineColoursAreNamedFromThePicture()
{
    forms::Surface frame(pictures::strip());
    frame.Scale(378, -200, 770, 200);
    const LineColours colours(pictures::strip(), frame);
    const int column450 = frame.toPixel(450, 100).x();
    const int column600 = frame.toPixel(600, 100).x();
    QCOMPARE(colours.nameOf({column600, 600, pictureColour(600, -100)}), QStringLiteral(" жёлтый"));
    QCOMPARE(colours.nameOf({column450, 450, pictureColour(600, -100)}), QStringLiteral(" жёлтый"));
    QCOMPARE(colours.nameOf({column450, 450, pictureColour(450, -100)}), QStringLiteral(" синий"));
    const forms::Colour nearlyRed = pictureColour(700, -100) + 1; // one more red
    QCOMPARE(colours.nameOf({column450, 450, nearlyRed}), QStringLiteral(" красный"));
}

void TestScreenReader::linesAreReadOnlyWhenThePictureChanges()
{
    MainControls &ui = m_window->ui();
    forms::PictureBox *box = strip();
    QCoreApplication::processEvents();
    int reads = 0;
    box->speech().setDescriber([box, &reads] {
        ++reads;
        return shownLinesText(box->shownImage(), box->surface());
    });
    reads = 0;
    ui.Check[1]->setValue(1);
    // Each wait dispatches events, as the real one does: the repaint check runs there.
    for (int frame = 1; frame <= 200; ++frame) {
        m_window->waiter.plan([&, frame] {
            if (frame == 100)
                ui.HScroll1->setValue(6); // wider lines from the next frame on
            QCoreApplication::processEvents();
        });
    }
    m_window->waiter.plan([this] { stopAllLoops(m_window->sp()); });
    ui.Command3->click();
    QVERIFY(!m_window->waiter.overran());
    QCoreApplication::processEvents();
    // Once for the first frame, once for the first frame with wider lines.
    QCOMPARE(reads, 2);
    QCOMPARE(box->speech().pictureText(), shownLinesText(box->shownImage(), box->surface()));
}

void TestScreenReader::probeIsSaidAtOnceAndKept()
{
    MainControls &ui = m_window->ui();
    showAndStop({3}, 3);
    const QString lines = strip()->speech().pictureText();
    const forms::Announcer *announcer = &strip()->speech().announcer();
    const int said = announcer->count();
    const int column = strip()->surface().toPixel(588, 0).x();
    QTest::mouseClick(strip(), Qt::LeftButton, {}, QPoint(2 + column, 2 + 30));
    const QString result = QStringLiteral("Измерено: %1 нм,%2.")
                               .arg(int(m_window->state().probeWavelength))
                               .arg(m_window->state().colourName);
    QVERIFY(ui.Label6->Caption().endsWith(
        QStringLiteral("%1 мкм").arg(int(m_window->state().probeWavelength))));
    QCOMPARE(announcer->count(), said + 1);
    QCOMPARE(announcer->lastMessage(), result);
    QCOMPARE(result, QStringLiteral("Измерено: %1 нм, жёлтый.").arg(measuredAt(*strip(), 588)));
    // Kept for the next time the strip gets the focus, before what the strip shows.
    QCoreApplication::processEvents();
    QCOMPARE(strip()->speech().description(), result + QLatin1Char(' ') + lines);
    // The same press again is said again.
    QTest::mouseClick(strip(), Qt::LeftButton, {}, QPoint(2 + column, 2 + 30));
    QCOMPARE(announcer->count(), said + 2);
    // "Очистить" empties Label6, and the strip no longer reports the probe; the clear says what
    // it did, and not the probe again.
    ui.Command2->click();
    QCoreApplication::processEvents();
    QCOMPARE(strip()->speech().description(), lines);
    QCOMPARE(announcer->count(), said + 3);
    QVERIFY(!announcer->lastMessage().contains(QStringLiteral("Измерено")));
}

// A screen reader hears the strip's description when the strip gets the focus. While it has the
// focus the description stays (Orca 48 would speak each new one at once, besides the result
// itself); it takes the new text as the focus comes back, and follows at once while the focus
// is elsewhere.
void TestScreenReader::descriptionChangesOnlyUnseen()
{
    MainControls &ui = m_window->ui();
    m_window->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window->form.get()));
    strip()->setFocus(Qt::TabFocusReason);
    QVERIFY(strip()->hasFocus());
    const QString before = strip()->accessibleDescription();
    QCOMPARE(before, strip()->speech().description());
    QTest::keyClick(strip(), Qt::Key_Space); // a probe
    QCoreApplication::processEvents();
    QVERIFY(strip()->speech().description().startsWith(QStringLiteral("Измерено: ")));
    QCOMPARE(strip()->accessibleDescription(), before);
    ui.Check[1]->setFocus(Qt::TabFocusReason);
    QCOMPARE(strip()->accessibleDescription(), before);
    strip()->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(strip()->accessibleDescription(), strip()->speech().description());
    // With the focus on a button, a display's frame describes the strip anew at once.
    ui.Check[1]->setFocus(Qt::TabFocusReason);
    showAndStop({1}, 3);
    QVERIFY(strip()->accessibleDescription().startsWith(QStringLiteral("H; щель 0,3 мм. ")));
    QCOMPARE(strip()->accessibleDescription(), strip()->speech().description());
}

void TestScreenReader::pickIsSaidWithTheColourRead_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("colour");
    // Columns and rows of the colour window's strip (380 to 760 nm over 757 columns).
    QTest::newRow("yellow band") << 415 << 40 << QStringLiteral(" жёлтый");
    QTest::newRow("violet band") << 20 << 40 << QStringLiteral(" фиолетовый");
    QTest::newRow("black band") << 415 << 125 << QStringLiteral(" чёрный");
    QTest::newRow("ruler baseline") << 301 << 102 << QStringLiteral(" белый");
    QTest::newRow("grey columns") << 756 << 40 << QStringLiteral(" серый");
}

void TestScreenReader::pickIsSaidWithTheColourRead()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, colour);
    Form12 w;
    const ColourMixControls &ui = w.colourMix().ui;
    Form12_Load(w.colourMix());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const forms::Announcer &announcer = ui.Picture1->speech().announcer();
    for (int pick = 1; pick <= 2; ++pick) {
        QTest::mousePress(ui.Picture1, Qt::LeftButton, {}, QPoint(2 + column, 2 + row));
        forms::Label *label = pick == 1 ? ui.Label1 : ui.Label2;
        // The wavelength the pick's label shows.
        const int nm = wavelengthIn(label->Caption());
        QCOMPARE(announcer.count(), pick);
        // Then the mixture, as Label3 shows its number, and the swatch's colour by name.
        const QString mixture
            = ui.Label3->Caption().split(QLatin1Char(' '), Qt::SkipEmptyParts).last();
        QCOMPARE(announcer.lastMessage(),
            QStringLiteral("%1-й цвет: %2 нм,%3. Смесь %4, цвет смеси%5.")
                .arg(pick)
                .arg(nm)
                .arg(colour, mixture, colourNameOf(ui.Picture2->BackColor())));
    }
    // A right press picks nothing; it says that the ruler is gone and which pick comes next.
    QTest::mousePress(ui.Picture1, Qt::RightButton, {}, QPoint(2 + column, 2 + row));
    QCOMPARE(announcer.count(), 3);
    QCOMPARE(
        announcer.lastMessage(), QStringLiteral("Шкала стёрта. Следующий выбор даст 2-й цвет."));
    // "Очистка" empties the labels, and the strip no longer reports the picks.
    QVERIFY(!ui.Picture1->speech().description().isEmpty());
    Command1_Click(w.colourMix());
    QCOMPARE(ui.Picture1->speech().description(), QString());
}

// Each move of the keyboard cursor says its wavelength and colour name: in the main window the
// band a probe names, in the colour window the colour a pick would read.
void TestScreenReader::cursorSaysWhatAPressThereWouldRead()
{
    forms::PictureBox *box = strip();
    box->setFocus(Qt::TabFocusReason);
    const forms::Announcer &said = box->speech().announcer();
    const int before = said.count();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < 21; ++i)
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(said.count(), before + 22);
    QCOMPARE(said.lastMessage(), QStringLiteral("588 нм, жёлтый"));
    QTest::keyClick(box, Qt::Key_Down); // on the black band a probe still names the band
    QCOMPARE(said.lastMessage(), QStringLiteral("588 нм, жёлтый"));

    Form12 w;
    Form12_Load(w.colourMix());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    forms::PictureBox *colourStrip = w.colourMix().ui.Picture1;
    const forms::Announcer &announcer = colourStrip->speech().announcer();
    colourStrip->setFocus(Qt::TabFocusReason);
    QTest::keyClick(colourStrip, Qt::Key_End);
    QCOMPARE(announcer.lastMessage(), QStringLiteral("759 нм, серый"));
    QTest::keyClick(colourStrip, Qt::Key_Home);
    QCOMPARE(announcer.lastMessage(), QStringLiteral("380 нм, фиолетовый"));
    QTest::keyClick(colourStrip, Qt::Key_Down);
    QCOMPARE(announcer.lastMessage(), QStringLiteral("380 нм, чёрный"));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"

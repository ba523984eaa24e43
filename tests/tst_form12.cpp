// The colour-mixing window: its controls, the strip with its own ruler, "Очистка", the pick cycle,
// the pick texts and colours, the mixture and its swatch, and leaving and reopening the window.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "colourmix/form12.h"
#include "colourmix/mixing.h"
#include "forms/colourbox.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/surface.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <vector>

using forms::Colour;

namespace {

ColourMixControls &ui(Form12 &w)
{
    return w.colourMix().ui;
}

forms::Surface &strip(Form12 &w)
{
    return w.colourMix().strip();
}

// The strip's frame after Load: 380..760 nm over 757 columns, 0..2100 over 141 rows.
constexpr int Columns = 757;
constexpr int Rows = 141;
constexpr float BandY = 500;       // row 33, in the colour band
constexpr float BlackBandY = 1900; // row 127, below the ruler's numbers

int columnOf(double x)
{
    return int(std::floor((x - 380) * Columns / 380));
}

int rowOf(double y)
{
    return int(std::floor(y * Rows / 2100));
}

// The colour the untouched strip shows at (x, y): the picture, or the box's button face where the
// picture ends.
Colour pictureAt(const Form12 &w, float x, float y)
{
    const int column = columnOf(x);
    if (column >= 755)
        return forms::fromQColor(w.palette().color(QPalette::Button));
    return forms::fromQRgb(pictures::strip().pixel(column, rowOf(y)));
}

Colour pixelAt(const QImage &image, int column, int row)
{
    return forms::fromQRgb(image.pixel(column, row));
}

// Columns whose pixel on the row is white, grouped into runs of neighbouring columns.
std::vector<int> whiteRunStarts(const QImage &image, int row, int mergeGap = 1)
{
    std::vector<int> starts;
    int lastWhite = -1000;
    for (int column = 0; column < image.width(); ++column) {
        if (pixelAt(image, column, row) != forms::White)
            continue;
        if (column - lastWhite > mergeGap)
            starts.push_back(column);
        lastWhite = column;
    }
    return starts;
}

// A loaded window, as its first opening leaves it.
struct LoadedWindow
{
    LoadedWindow() { Form12_Load(w.colourMix()); }
    void press(int button, float x, float y) { Picture1_MouseDown(w.colourMix(), button, 0, x, y); }
    void left(float x, float y = BandY) { press(1, x, y); }
    ColourMixState &state() { return w.colourMix().state; }
    const QImage &canvas() { return strip(w).canvas(); }

    Form12 w;
};

// Pixels of the label's text that can be seen: near `fore` and far from `back` on screen.
int visibleTextPixels(QWidget *label, Colour fore, Colour back)
{
    const QImage shot = label->grab().toImage();
    const auto distance = [](QRgb p, Colour c) {
        return std::abs(qRed(p) - forms::redOf(c)) + std::abs(qGreen(p) - forms::greenOf(c))
            + std::abs(qBlue(p) - forms::blueOf(c));
    };
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            count += distance(p, fore) < 60 && distance(p, back) > 150;
        }
    }
    return count;
}

const QString FirstWhite = QStringLiteral(" -1-й        длина волны ");  // eight blanks
const QString FirstBlack = QStringLiteral(" -1-й         длина волны "); // nine blanks
const QString Second = QStringLiteral(" -2-й         длина волны ");     // nine blanks

QString pickText(Colour colour, const QString &middle, int nm)
{
    return QStringLiteral(" %1").arg(colour) + middle + QStringLiteral(" %1 нм").arg(nm);
}

// Everything that "Очистка" and the picks can change, for comparing two moments.
struct Snapshot
{
    explicit Snapshot(Form12 &w)
        : state(w.colourMix().state)
        , canvas(strip(w).canvas().copy())
        , captions {ui(w).Label1->Caption(), ui(w).Label2->Caption(), ui(w).Label3->Caption()}
        , backColours {ui(w).Label1->BackColor(), ui(w).Label2->BackColor(),
              ui(w).Label3->BackColor(), ui(w).Picture2->BackColor()}
        , foreColours {
              ui(w).Label1->ForeColor(), ui(w).Label2->ForeColor(), ui(w).Label3->ForeColor()}
    {
    }
    bool operator==(const Snapshot &o) const
    {
        return state.firstColour == o.state.firstColour
            && state.secondColour == o.state.secondColour && state.mixValue == o.state.mixValue
            && state.pickIndex == o.state.pickIndex && state.secondPick == o.state.secondPick
            && canvas == o.canvas && captions == o.captions && backColours == o.backColours
            && foreColours == o.foreColours;
    }

    ColourMixState state;
    QImage canvas;
    QStringList captions;
    std::vector<Colour> backColours;
    std::vector<Colour> foreColours;
};

} // namespace

class TestForm12 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }

    void controlsAsTabled_data();
    void controlsAsTabled();
    void windowAndDesignCaptions();
    void stripBordersAreSunken();
    void stripShowsTopOfPictureAndButtonFace();
    void loadSetsFrameAndState();
    void loadDrawsRuler();
    void rulerRoutineOnWideSurface();
    void clearResetsLabelsAndSwatchOnly();
    void pickCycle_data();
    void pickCycle();
    void rightPressErasesMiddlePressOnlyAdvances();
    void leftPressRedrawsRulerBeforeReading_data();
    void leftPressRedrawsRulerBeforeReading();
    void pickTextsAndWhiteTextBounds_data();
    void pickTextsAndWhiteTextBounds();
    void pickTextStaysReadable_data();
    void pickTextStaysReadable();
    void bandColoursKeepTheRangeRule();
    void firstPickOnBlackBand_data();
    void firstPickOnBlackBand();
    void afterClearFirstPressFillsLabel2();
    void leftRightLeftStartsNewPair();
    void mixtureAndSwatch_data();
    void mixtureAndSwatch();
    void rightmostColumnsReadButtonFace();
    void captionsFitTheirControls();
    void realPressMapsToColumn_data();
    void realPressMapsToColumn();
    void leavingAndReopeningKeepsEverything();
};

void TestForm12::controlsAsTabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // px = twips / 15
    QTest::addColumn<bool>("bold");   // every font is 16 px, bold except on the strip

    QTest::newRow("Picture1") << "Picture1" << QRect(8, 8, 761, 145) << false;
    QTest::newRow("Label1") << "Label1" << QRect(32, 272, 345, 89) << true;
    QTest::newRow("Label2") << "Label2" << QRect(424, 272, 337, 89) << true;
    QTest::newRow("Label3") << "Label3" << QRect(184, 368, 441, 25) << true;
    QTest::newRow("Picture2") << "Picture2" << QRect(184, 392, 441, 73) << false;
    QTest::newRow("Command1") << "Command1" << QRect(832, 40, 105, 41) << true;
}

void TestForm12::controlsAsTabled()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(bool, bold);
    Form12 w;
    auto *control = w.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QVERIFY(!control->isHidden());
    if (name == QLatin1String("Picture2"))
        return; // the swatch shows no text
    const QFont font = name == QLatin1String("Picture1") ? strip(w).font() : control->font();
    QCOMPARE(font.family(), requestedFace());
    QCOMPARE(font.pixelSize(), 16);
    QCOMPARE(font.bold(), bold);
}

void TestForm12::windowAndDesignCaptions()
{
    Form12 w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(w.geometry(), QRect(110, 129, 974, 477));
    QCOMPARE(forms::fromQColor(w.palette().color(QPalette::Window)), forms::rgb(0xE0, 0xE0, 0xE0));
    const forms::Label *labels[] = {ui(w).Label1, ui(w).Label2, ui(w).Label3};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(labels[i]->Caption(), QStringLiteral("Label%1").arg(i + 1));
        QCOMPARE(labels[i]->BackColor(), forms::White);
        QCOMPARE(forms::fromQColor(labels[i]->palette().color(QPalette::Window)), forms::White);
    }
    QCOMPARE(ui(w).Picture2->BackColor(), forms::White);
    QCOMPARE(ui(w).Command1->text(), QStringLiteral("Очистка"));
}

void TestForm12::stripBordersAreSunken()
{
    // The 3-D edge: mid grey outside and dark grey inside above and to the left, white outside and
    // light grey inside below and to the right, every pixel of the box painted.
    Form12 w;
    Form12_Load(w.colourMix());
    ui(w).Picture2->setBackColor(forms::rgb(10, 20, 30));
    QCoreApplication::processEvents(); // the strip's screen copy takes the ruler
    for (QWidget *box : std::initializer_list<QWidget *> {ui(w).Picture1, ui(w).Picture2}) {
        const QImage shot = box->grab().toImage();
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        const int middleX = shot.width() / 2;
        const int middleY = shot.height() / 2;
        QCOMPARE(colourText(pixelAt(shot, middleX, 0)), colourText(forms::rgb(128, 128, 128)));
        QCOMPARE(colourText(pixelAt(shot, 0, middleY)), colourText(forms::rgb(128, 128, 128)));
        QCOMPARE(colourText(pixelAt(shot, middleX, 1)), colourText(forms::rgb(64, 64, 64)));
        QCOMPARE(colourText(pixelAt(shot, middleX, bottom)), colourText(forms::White));
        QCOMPARE(colourText(pixelAt(shot, right, middleY)), colourText(forms::White));
        QCOMPARE(
            colourText(pixelAt(shot, middleX, bottom - 1)), colourText(forms::rgb(212, 208, 200)));
        QCOMPARE(
            colourText(pixelAt(shot, right - 1, middleY)), colourText(forms::rgb(212, 208, 200)));
    }
    const QImage swatch = ui(w).Picture2->grab().toImage();
    QCOMPARE(colourText(pixelAt(swatch, 2, 2)), colourText(forms::rgb(10, 20, 30)));
    QCOMPARE(colourText(pixelAt(swatch, swatch.width() - 3, swatch.height() - 3)),
        colourText(forms::rgb(10, 20, 30)));
    // The strip's drawing area sits 2 px inside, its last column and row included.
    const QImage shown = ui(w).Picture1->grab().toImage();
    QCOMPARE(colourText(pixelAt(shown, 2 + 756, 2 + 102)), colourText(forms::White));
    QCOMPARE(
        colourText(pixelAt(shown, 2, 2 + 140)), colourText(pixelAt(strip(w).canvas(), 0, 140)));
}

void TestForm12::stripShowsTopOfPictureAndButtonFace()
{
    Form12 w; // no Load: the strip shows nothing but its picture
    const QImage &canvas = strip(w).canvas();
    QCOMPARE(canvas.size(), QSize(Columns, Rows));
    const QImage picture = pictures::strip();
    const Colour buttonFace = forms::fromQColor(w.palette().color(QPalette::Button));
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Colour expected
                = column < 755 ? forms::fromQRgb(picture.pixel(column, row)) : buttonFace;
            if (pixelAt(canvas, column, row) != expected) {
                const QString message = QStringLiteral("pixel %1,%2: %3, expected %4")
                                            .arg(column)
                                            .arg(row)
                                            .arg(colourText(pixelAt(canvas, column, row)))
                                            .arg(colourText(expected));
                QFAIL(qPrintable(message));
            }
        }
    }
    // Rows 141 and 142 of the picture are cut off: the last row shown is the picture's row 140.
    QVERIFY(picture.height() > Rows + 1);
}

void TestForm12::loadSetsFrameAndState()
{
    Form12 w;
    QVERIFY(strip(w).ForeColor() != forms::White);
    w.colourMix().state.pickIndex = 2;
    w.colourMix().state.secondColour = 77;
    Form12_Load(w.colourMix());
    QCOMPARE(strip(w).scaleLeft(), 380.0f);
    QCOMPARE(strip(w).scaleTop(), 0.0f);
    QCOMPARE(strip(w).scaleWidth(), 380.0f);
    QCOMPARE(strip(w).scaleHeight(), 2100.0f);
    QCOMPARE(w.colourMix().state.pickIndex, std::int16_t(0));
    QCOMPARE(w.colourMix().state.secondColour, 0);
    QCOMPARE(w.colourMix().state.firstColour, 0);
    QCOMPARE(w.colourMix().state.mixValue, 0.0);
    QCOMPARE(w.colourMix().state.secondPick, false);
    QCOMPARE(strip(w).ForeColor(), forms::White);
    QCOMPARE(strip(w).DrawWidth(), 1);
}

void TestForm12::loadDrawsRuler()
{
    Form12 w;
    Form12_Load(w.colourMix());
    const QImage &canvas = strip(w).canvas();
    const int baseline = rowOf(1525);

    // The colour band above the baseline is untouched.
    const QImage picture = pictures::strip();
    for (int row = 0; row < baseline; ++row)
        for (int column = 0; column < 755; ++column)
            QCOMPARE(pixelAt(canvas, column, row), forms::fromQRgb(picture.pixel(column, row)));

    // The baseline runs across the whole strip, over the button-face columns too.
    for (int column = 0; column < Columns; ++column)
        QCOMPARE(pixelAt(canvas, column, baseline), forms::White);
    // The black dot put at the top of each 50-nm tick is covered by the long white tick.
    for (int nm = 400; nm <= 750; nm += 50)
        QCOMPARE(pixelAt(canvas, columnOf(nm), baseline), forms::White);

    // Ticks hang down, one pixel wide: every 2 nm to 1575, every 10 nm to 1605, every 50 nm to
    // 1685. The tick at 760 nm falls on column 757, just outside the drawing area.
    std::vector<int> every2, every10, every50;
    for (int nm = 380; nm < 760; nm += 2)
        every2.push_back(columnOf(nm));
    for (int nm = 380; nm < 760; nm += 10)
        every10.push_back(columnOf(nm));
    for (int nm = 400; nm < 760; nm += 50)
        every50.push_back(columnOf(nm));
    QCOMPARE(every2.size(), size_t(190));
    QCOMPARE(whiteRunStarts(canvas, rowOf(1574)), every2);
    QCOMPARE(whiteRunStarts(canvas, rowOf(1604)), every10);
    QCOMPARE(whiteRunStarts(canvas, rowOf(1670)), every50); // above the numbers
    QVERIFY(whiteRunStarts(canvas, rowOf(1575) + 1).size() == every10.size());
    QVERIFY(whiteRunStarts(canvas, rowOf(1605) + 1).size() == every50.size());
    for (int column : every2)
        QCOMPARE(pixelAt(canvas, column + 1, rowOf(1574)), forms::Black);

    // Eight numbers below the 50-nm ticks, each starting right of its black dot at i - 10.
    std::vector<int> textColumns;
    for (int column = 0; column < Columns; ++column)
        for (int row = rowOf(1685) + 1; row < Rows; ++row)
            if (pixelAt(canvas, column, row) == forms::White) {
                textColumns.push_back(column);
                break;
            }
    std::vector<int> numberStarts;
    for (size_t i = 0; i < textColumns.size(); ++i)
        if (i == 0 || textColumns[i] - textColumns[i - 1] > 12)
            numberStarts.push_back(textColumns[i]);
    QCOMPARE(numberStarts.size(), size_t(8));
    for (int k = 0; k < 8; ++k) {
        const int nm = 400 + 50 * k;
        QVERIFY2(numberStarts[k] > columnOf(nm - 10) && numberStarts[k] < columnOf(nm),
            qPrintable(
                QStringLiteral("number %1 starts at column %2").arg(nm).arg(numberStarts[k])));
    }
}

void TestForm12::rulerRoutineOnWideSurface()
{
    // On a surface two pixels per nanometre and reaching 800 nm, the whole ruler shows: 191 ticks,
    // 39 ten-nm ticks from 380 to 760, and a baseline that ends at 780.
    QImage black(840, Rows, QImage::Format_RGB32);
    black.fill(Qt::black);
    forms::Surface wide(black);
    wide.Scale(380, 0, 800, 2100);
    colourmix::Шкала(wide);
    const QImage &canvas = wide.canvas();
    auto column = [](int nm) { return (nm - 380) * 2; };
    std::vector<int> every2, every10;
    for (int nm = 380; nm <= 760; nm += 2)
        every2.push_back(column(nm));
    for (int nm = 380; nm <= 760; nm += 10)
        every10.push_back(column(nm));
    QCOMPARE(every2.size(), size_t(191));
    QCOMPARE(every10.size(), size_t(39));
    QCOMPARE(whiteRunStarts(canvas, rowOf(1574)), every2);
    QCOMPARE(whiteRunStarts(canvas, rowOf(1604)), every10);
    const std::vector<int> baseline = whiteRunStarts(canvas, rowOf(1525));
    QCOMPARE(baseline, std::vector<int> {0});
    QCOMPARE(pixelAt(canvas, column(780) - 1, rowOf(1525)), forms::White);
    QCOMPARE(pixelAt(canvas, column(780) + 1, rowOf(1525)), forms::Black);
    QCOMPARE(wide.DrawWidth(), 1);
}

void TestForm12::clearResetsLabelsAndSwatchOnly()
{
    LoadedWindow lw;
    Form12 &w = lw.w;
    lw.left(420); // first pick, white text
    lw.left(600); // second pick, black text
    strip(w).PSet(500, 300, forms::rgb(1, 2, 3));
    ui(w).Label3->setForeColor(forms::rgb(4, 5, 6));
    const Snapshot before(w);
    QCOMPARE(before.foreColours[0], forms::White);
    QCOMPARE(before.foreColours[1], forms::Black);

    QTest::mouseClick(ui(w).Command1, Qt::LeftButton);
    const Snapshot once(w);
    QCOMPARE(w.colourMix().state.pickIndex, std::int16_t(1));
    QCOMPARE(w.colourMix().state.firstColour, forms::White);
    QCOMPARE(w.colourMix().state.secondColour, forms::White);
    for (Colour c : once.backColours)
        QCOMPARE(c, forms::White);
    QCOMPARE(once.captions, QStringList({QString(), QString(), QString()}));
    // Untouched: the strip with its mark, the mixture number, the last pick's flag and the labels'
    // text colours.
    QVERIFY(once.canvas == before.canvas);
    QCOMPARE(w.colourMix().state.mixValue, before.state.mixValue);
    QCOMPARE(w.colourMix().state.secondPick, before.state.secondPick);
    QVERIFY(once.foreColours == before.foreColours);

    ui(w).Command1->click();
    QVERIFY(Snapshot(w) == once);
}

void TestForm12::pickCycle_data()
{
    // buttons: L left, R right, M middle, one press each. indices: pickIndex after each press.
    // picks: which label each press filled, "-" for none.
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("indices");
    QTest::addColumn<QString>("picks");

    QTest::newRow("L") << false << "L"
                       << "1"
                       << "1";
    QTest::newRow("LL") << false << "LL"
                        << "12"
                        << "12";
    QTest::newRow("LLL") << false << "LLL"
                         << "121"
                         << "121";
    QTest::newRow("LLLLL") << false << "LLLLL"
                           << "12121"
                           << "12121";
    QTest::newRow("R") << false << "R"
                       << "1"
                       << "-";
    QTest::newRow("M") << false << "M"
                       << "1"
                       << "-";
    QTest::newRow("RL") << false << "RL"
                        << "12"
                        << "-2";
    QTest::newRow("LRL") << false << "LRL"
                         << "121"
                         << "1-1";
    QTest::newRow("LML") << false << "LML"
                         << "121"
                         << "1-1";
    QTest::newRow("MML") << false << "MML"
                         << "121"
                         << "--1";
    QTest::newRow("LLR") << false << "LLR"
                         << "121"
                         << "12-";
    QTest::newRow("RRRR") << false << "RRRR"
                          << "1212"
                          << "----";
    QTest::newRow("clear L") << true << "L"
                             << "2"
                             << "2";
    QTest::newRow("clear LL") << true << "LL"
                              << "21"
                              << "21";
    QTest::newRow("clear RL") << true << "RL"
                              << "21"
                              << "-1";
    QTest::newRow("clear MLL") << true << "MLL"
                               << "212"
                               << "-12";
}

void TestForm12::pickCycle()
{
    QFETCH(bool, clearFirst);
    QFETCH(QString, buttons);
    QFETCH(QString, indices);
    QFETCH(QString, picks);
    LoadedWindow lw;
    Form12 &w = lw.w;
    if (clearFirst)
        Command1_Click(w.colourMix());
    for (int i = 0; i < buttons.size(); ++i) {
        const QString label1 = ui(w).Label1->Caption();
        const QString label2 = ui(w).Label2->Caption();
        const std::int16_t indexBefore = lw.state().pickIndex;
        const QChar b = buttons[i];
        const int button = b == QLatin1Char('L') ? 1 : b == QLatin1Char('R') ? 2 : 4;
        lw.press(button, float(400 + 7 * i), BandY); // every press at its own wavelength
        const QString where = QStringLiteral("press %1 (%2)").arg(i + 1).arg(buttons[i]);
        QVERIFY2(lw.state().pickIndex == indices[i].digitValue(), qPrintable(where));
        const bool filled1 = ui(w).Label1->Caption() != label1;
        const bool filled2 = ui(w).Label2->Caption() != label2;
        QVERIFY2(filled1 == (picks[i] == QLatin1Char('1')), qPrintable(where));
        QVERIFY2(filled2 == (picks[i] == QLatin1Char('2')), qPrintable(where));
        if (indexBefore == 2)
            QVERIFY2(lw.state().secondColour == 1, qPrintable(where + " began a new pair"));
    }
}

void TestForm12::rightPressErasesMiddlePressOnlyAdvances()
{
    LoadedWindow lw;
    Form12 &w = lw.w;
    lw.left(420);
    strip(lw.w).PSet(500, 300, forms::rgb(1, 2, 3));
    const QImage drawn = lw.canvas().copy();
    const Snapshot afterPick(w);

    lw.press(4, 500, BandY);
    QCOMPARE(lw.state().pickIndex, std::int16_t(2));
    QVERIFY(lw.canvas() == drawn);
    QCOMPARE(ui(w).Label1->Caption(), afterPick.captions[0]);
    QCOMPARE(ui(w).Label2->Caption(), afterPick.captions[1]);
    QCOMPARE(ui(w).Label3->Caption(), afterPick.captions[2]);
    QCOMPARE(ui(w).Picture2->BackColor(), afterPick.backColours[3]);

    lw.press(2, 500, BandY);
    QCOMPARE(lw.state().pickIndex, std::int16_t(1));
    QCOMPARE(lw.state().secondColour, 1);
    Form12 fresh;
    QVERIFY(lw.canvas() == strip(fresh).canvas()); // the picture alone
    QCOMPARE(ui(w).Label1->Caption(), afterPick.captions[0]);
    QCOMPARE(ui(w).Label3->Caption(), afterPick.captions[2]);
    QCOMPARE(lw.state().mixValue, afterPick.state.mixValue);
    QCOMPARE(lw.state().firstColour, afterPick.state.firstColour);
}

void TestForm12::leftPressRedrawsRulerBeforeReading_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");

    QTest::newRow("2-nm tick") << 402.0f << 1560.0f;
    QTest::newRow("50-nm tick under its black dot") << 500.0f << 1526.0f;
    QTest::newRow("baseline") << 611.3f << 1530.0f;
}

void TestForm12::leftPressRedrawsRulerBeforeReading()
{
    QFETCH(float, x);
    QFETCH(float, y);
    LoadedWindow lw;
    const QImage loaded = lw.canvas().copy();
    QVERIFY(pictureAt(lw.w, x, y) != forms::White);
    QCOMPARE(pixelAt(loaded, columnOf(x), rowOf(y)), forms::White);
    lw.press(2, x, y); // the ruler is gone
    lw.press(4, x, y); // and the next left press begins a new pair
    lw.left(x, y);
    QCOMPARE(lw.state().firstColour, forms::White);
    QCOMPARE(ui(lw.w).Label1->BackColor(), forms::White);
    QVERIFY(lw.canvas() == loaded);
}

void TestForm12::pickTextsAndWhiteTextBounds_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<float>("x");
    // In the white-text ranges: that picks the words, and the colour where it can be read.
    QTest::addColumn<bool>("whiteText");
    QTest::addColumn<int>("shownNm");
    QTest::addColumn<Colour>("fore");

    for (int pick : {1, 2}) {
        const QByteArray p = "pick " + QByteArray::number(pick) + " at ";
        QTest::newRow((p + "380.2").constData()) << pick << 380.2f << true << 380 << forms::White;
        QTest::newRow((p + "449.9").constData()) << pick << 449.9f << true << 449 << forms::White;
        QTest::newRow((p + "450").constData()) << pick << 450.0f << false << 450 << forms::Black;
        QTest::newRow((p + "555.5").constData()) << pick << 555.5f << false << 555 << forms::Black;
        QTest::newRow((p + "660").constData()) << pick << 660.0f << false << 660 << forms::Black;
        QTest::newRow((p + "660.1").constData()) << pick << 660.1f << true << 660 << forms::White;
        // The box's light grey face, where white would not show.
        QTest::newRow((p + "759.7").constData()) << pick << 759.7f << true << 759 << forms::Black;
    }
}

void TestForm12::pickTextsAndWhiteTextBounds()
{
    QFETCH(int, pick);
    QFETCH(float, x);
    QFETCH(bool, whiteText);
    QFETCH(int, shownNm);
    QFETCH(Colour, fore);
    QCOMPARE(FirstWhite.size(), 25);
    QCOMPARE(FirstBlack.size(), 26);
    QCOMPARE(Second.size(), 26);

    LoadedWindow lw;
    Form12 &w = lw.w;
    if (pick == 2)
        lw.left(500);
    const Colour colour = pictureAt(w, x, BandY);
    lw.left(x);
    forms::Label *label = pick == 1 ? ui(w).Label1 : ui(w).Label2;
    QCOMPARE(colourText(label->BackColor()), colourText(colour));
    QCOMPARE(label->ForeColor(), fore);
    const QString middle = pick == 2 ? Second : whiteText ? FirstWhite : FirstBlack;
    QCOMPARE(label->Caption(), pickText(colour, middle, shownNm));
    QCOMPARE(lw.state().secondPick, pick == 2);
}

void TestForm12::pickTextStaysReadable_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<bool>("whiteRange"); // the range rule; it also picks the first pick's text
    QTest::addColumn<Colour>("fore");

    const float grey755 = 380 + 755.5f * 380 / Columns; // the box's face, not the picture
    const float grey756 = 380 + 756.5f * 380 / Columns;
    const float rim = 5;        // row 0, the band's light rim
    const float blend = 1425;   // row 95, where the band blends into the dark row
    const float onTicks = 1560; // row 104, white ticks on the black band
    struct Row
    {
        const char *name;
        float x, y;
        bool whiteRange;
        Colour fore;
    };
    const Row rows[] = {
        // As the range rule says: the band's colours and the black band in the ranges.
        {"449.9 on the band", 449.9f, BandY, true, forms::White},
        {"450 on the band", 450, BandY, false, forms::Black},
        {"659.9 on the band", 659.9f, BandY, false, forms::Black},
        {"660 on the band", 660, BandY, false, forms::Black},
        {"660.1 on the band", 660.1f, BandY, true, forms::White},
        {"black band at 420.5", 420.5f, BlackBandY, true, forms::White},
        {"black band at 700", 700, BlackBandY, true, forms::White},
        {"white tick at 554", 554, onTicks, false, forms::Black},
        // The other colour where the rule's own would all but vanish.
        {"black band at 450", 450, BlackBandY, false, forms::White},
        {"black band at 525", 525, BlackBandY, false, forms::White},
        {"black band at 659.9", 659.9f, BlackBandY, false, forms::White},
        {"grey column 755", grey755, BandY, true, forms::Black},
        {"grey column 756", grey756, BlackBandY, true, forms::Black},
        {"white tick at 400", 400, onTicks, true, forms::Black},
        {"white tick at 700", 700, onTicks, true, forms::Black},
        {"light rim at 445", 445, rim, true, forms::Black},
        {"dark blend at 530", 530, blend, false, forms::White},
    };
    for (int pick : {1, 2}) {
        for (const Row &row : rows)
            QTest::addRow("pick %d, %s", pick, row.name)
                << row.x << row.y << row.whiteRange << row.fore;
    }
}

// The label's background is the colour read; its text stays readable there (contrast 2:1 at
// least), and the first pick's text still follows the range rule.
void TestForm12::pickTextStaysReadable()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(bool, whiteRange);
    QFETCH(Colour, fore);
    const bool second = QByteArray(QTest::currentDataTag()).startsWith("pick 2");
    LoadedWindow lw;
    Form12 &w = lw.w;
    if (second)
        lw.left(500);
    lw.left(x, y);
    forms::Label *label = second ? ui(w).Label2 : ui(w).Label1;
    const Colour read = pixelAt(lw.canvas(), columnOf(x), rowOf(y));
    QCOMPARE(colourText(label->BackColor()), colourText(read));
    QCOMPARE(colourText(label->ForeColor()), colourText(fore));
    const QString middle = second ? Second : whiteRange ? FirstWhite : FirstBlack;
    const Colour number = second || read >= 1 ? read : forms::White;
    QCOMPARE(label->Caption(), pickText(number, middle, int(std::floor(x))));
    const int seen = visibleTextPixels(label, label->ForeColor(), label->BackColor());
    QVERIFY2(seen > 100, qPrintable(QString::number(seen)));
}

// Wherever the band shows its own colours, the range rule's colour is readable and stays: every
// pixel from row 1 (under the light rim) to row 92 (above the blend into the dark row), pressed
// as a press reports it.
void TestForm12::bandColoursKeepTheRangeRule()
{
    LoadedWindow lw;
    const forms::Surface &surface = strip(lw.w);
    const QImage picture = pictures::strip();
    int changed = 0;
    QString first;
    for (int column = 0; column < 755; ++column) {
        const float x = surface.lastXOfColumn(column);
        const Colour ruled = (x < 450 || x > 660) ? forms::White : forms::Black;
        for (int row = 1; row <= 92; ++row) {
            const Colour band = forms::fromQRgb(picture.pixel(column, row));
            if (colourmix::pickTextColour(x, band) == ruled)
                continue;
            if (changed++ == 0)
                first = QStringLiteral("column %1, row %2").arg(column).arg(row);
        }
    }
    QVERIFY2(
        changed == 0, qPrintable(QStringLiteral("%1 pixels, first %2").arg(changed).arg(first)));
}

void TestForm12::firstPickOnBlackBand_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<bool>("whiteText"); // the range rule, which picks the words

    QTest::newRow("in the white-text range") << 420.5f << true;
    QTest::newRow("outside it") << 525.0f << false;
}

void TestForm12::firstPickOnBlackBand()
{
    QFETCH(float, x);
    QFETCH(bool, whiteText);
    LoadedWindow lw;
    Form12 &w = lw.w;
    QCOMPARE(pixelAt(lw.canvas(), columnOf(x), rowOf(BlackBandY)), forms::Black);
    lw.left(x, BlackBandY);
    // The label shows the black that was read; the numbers use white.
    QCOMPARE(ui(w).Label1->BackColor(), forms::Black);
    QCOMPARE(lw.state().firstColour, forms::White);
    // White text either way: outside the ranges the rule's black would not show on black.
    QCOMPARE(ui(w).Label1->ForeColor(), forms::White);
    QCOMPARE(ui(w).Label1->Caption(),
        pickText(16777215, whiteText ? FirstWhite : FirstBlack, int(std::floor(x))));
    QCOMPARE(lw.state().mixValue, 65793.0);
    QCOMPARE(ui(w).Picture2->BackColor(), 65793);
    QCOMPARE(ui(w).Label3->Caption(), QStringLiteral("Смесь  65793"));
}

void TestForm12::afterClearFirstPressFillsLabel2()
{
    LoadedWindow lw;
    Form12 &w = lw.w;
    Command1_Click(w.colourMix());
    const Colour colour = pictureAt(w, 600, BandY);
    lw.left(600);
    QCOMPARE(ui(w).Label1->Caption(), QString());
    QCOMPARE(ui(w).Label1->BackColor(), forms::White);
    QCOMPARE(ui(w).Label2->Caption(), pickText(colour, Second, 600));
    QCOMPARE(ui(w).Label2->BackColor(), colour);
    // The mixture takes white for the first colour.
    QCOMPARE(lw.state().mixValue, (double(colour) + 16777215) / 255);
    lw.left(500);
    QCOMPARE(ui(w).Label1->Caption(), pickText(pictureAt(w, 500, BandY), FirstBlack, 500));
    QCOMPARE(ui(w).Label2->Caption(), pickText(colour, Second, 600));
}

void TestForm12::leftRightLeftStartsNewPair()
{
    LoadedWindow lw;
    Form12 &w = lw.w;
    const QImage loaded = lw.canvas().copy();
    const QString label2 = ui(w).Label2->Caption();
    lw.left(500);
    lw.press(2, 500, BandY);
    QVERIFY(lw.canvas() != loaded);
    const Colour colour = pictureAt(w, 700, BandY);
    lw.left(700);
    QCOMPARE(ui(w).Label1->Caption(), pickText(colour, FirstWhite, 700));
    QCOMPARE(ui(w).Label2->Caption(), label2);
    QCOMPARE(lw.state().secondColour, 1);
    QCOMPARE(lw.state().mixValue, (double(colour) + 1) / 255);
    QVERIFY(lw.canvas() == loaded); // the ruler again
}

void TestForm12::mixtureAndSwatch_data()
{
    // A dot of `painted` at the press point (-1: none), then `presses` left presses there.
    QTest::addColumn<Colour>("painted");
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("presses");
    QTest::addColumn<double>("mixValue");
    QTest::addColumn<Colour>("swatch");
    QTest::addColumn<QString>("label3");

    QTest::newRow("first opening, white")
        << -1 << 402.0f << 1560.0f << 1 << 65793.0 << 65793 << "Смесь  65793";
    QTest::newRow("two whites") << -1 << 402.0f << 1560.0f << 2 << 131586.0 << 0x020202
                                << "Смесь  131586";
    QTest::newRow("two reds") << 255 << 500.0f << 700.0f << 2 << 2.0 << 2 << "Смесь  2";
    QTest::newRow("new pair after two whites")
        << -1 << 402.0f << 1560.0f << 3 << 16777216.0 / 255 << 65793 << "Смесь  65793";
    // The quotient is rounded to the nearest colour value, the mixture number rounded down. A sum
    // is never an odd multiple of 127.5, so no quotient lies halfway.
    QTest::newRow("383 rounds up")
        << 383 << 500.0f << 700.0f << 1 << 383.0 / 255 << 2 << "Смесь  1";
    QTest::newRow("382 rounds down")
        << 382 << 500.0f << 700.0f << 1 << 382.0 / 255 << 1 << "Смесь  1";
    QTest::newRow("65920 rounds up")
        << 65920 << 500.0f << 700.0f << 1 << 65920.0 / 255 << 259 << "Смесь  258";
}

void TestForm12::mixtureAndSwatch()
{
    QFETCH(Colour, painted);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, presses);
    QFETCH(double, mixValue);
    QFETCH(Colour, swatch);
    QFETCH(QString, label3);
    LoadedWindow lw;
    if (painted >= 0)
        strip(lw.w).PSet(x, y, painted);
    for (int i = 0; i < presses; ++i)
        lw.left(x, y);
    QCOMPARE(lw.state().mixValue, mixValue);
    QCOMPARE(ui(lw.w).Picture2->BackColor(), swatch);
    QCOMPARE(ui(lw.w).Label3->Caption(), label3);
    if (presses == 1)
        QVERIFY(ui(lw.w).Label1->Caption().startsWith(
            QStringLiteral(" %1 -1-й ").arg(painted >= 0 ? painted : 16777215)));
}

void TestForm12::rightmostColumnsReadButtonFace()
{
    LoadedWindow lw;
    const Colour buttonFace = forms::fromQColor(lw.w.palette().color(QPalette::Button));
    QVERIFY(buttonFace != forms::White && buttonFace != forms::Black);
    const float lastColumnX = 380 + 756.5f * 380 / Columns;
    const float lastButOneX = 380 + 755.5f * 380 / Columns;
    QCOMPARE(columnOf(lastColumnX), 756);
    QCOMPARE(columnOf(lastButOneX), 755);
    lw.left(lastButOneX);
    QCOMPARE(lw.state().firstColour, buttonFace);
    QCOMPARE(ui(lw.w).Label1->BackColor(), buttonFace);
    lw.left(lastColumnX);
    QCOMPARE(lw.state().secondColour, buttonFace);
    QCOMPARE(ui(lw.w).Label2->BackColor(), buttonFace);
    // The picture's own last column differs.
    QVERIFY(pixelAt(lw.canvas(), 754, rowOf(BandY)) != buttonFace);
}

void TestForm12::captionsFitTheirControls()
{
    // The longest texts: an eight-digit colour number and a three-digit wavelength.
    LoadedWindow lw;
    Form12 &w = lw.w;
    lw.left(554, 1560); // on ticks: white
    lw.left(758, 1560);
    QCOMPARE(ui(w).Label1->Caption(), pickText(16777215, FirstBlack, 554));
    QCOMPARE(ui(w).Label2->Caption(), pickText(16777215, Second, 758));
    for (forms::Label *label : {ui(w).Label1, ui(w).Label2, ui(w).Label3}) {
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->Caption());
        QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
            qPrintable(label->objectName()));
    }
    const QFontMetrics buttonMetrics(ui(w).Command1->font());
    QVERIFY(buttonMetrics.horizontalAdvance(ui(w).Command1->text()) + 8 <= ui(w).Command1->width());
    QVERIFY(buttonMetrics.height() + 4 <= ui(w).Command1->height());
}

void TestForm12::realPressMapsToColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    QTest::newRow("first column") << 0 << 30;
    QTest::newRow("500 nm") << 239 << 50;
    QTest::newRow("white-text edge") << 139 << 10;
    QTest::newRow("on the 382-nm tick") << 3 << 104;
    QTest::newRow("last picture column") << 754 << 60;
    QTest::newRow("last column") << 756 << 140;
}

void TestForm12::realPressMapsToColumn()
{
    QFETCH(int, column);
    QFETCH(int, row);
    Form12 w;
    Form12_Load(w.colourMix());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mousePress(ui(w).Picture1, Qt::LeftButton, {},
        QPoint(forms::PictureBox::Border + column, forms::PictureBox::Border + row));
    QCOMPARE(
        colourText(ui(w).Label1->BackColor()), colourText(pixelAt(strip(w).canvas(), column, row)));
    // The wavelength shown lies within the pressed column.
    const QStringList words = ui(w).Label1->Caption().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY(words.size() >= 2);
    const int nm = words[words.size() - 2].toInt();
    QVERIFY2(nm >= int(std::floor(380 + column * 380.0 / Columns))
            && nm <= int(std::floor(380 + (column + 1) * 380.0 / Columns)),
        qPrintable(ui(w).Label1->Caption()));
    // What the screen shows is the canvas, ruler included.
    QCoreApplication::processEvents();
    QVERIFY(ui(w).Picture1->shownImage() == strip(w).canvas());
}

void TestForm12::leavingAndReopeningKeepsEverything()
{
    TestWindow tw;
    tw.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(tw.form.get()));
    QTest::mouseClick(tw.ui().Label5, Qt::LeftButton);
    Form12 *w = tw.form->form12();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(tw.form->isHidden());
    // The ruler is seen from the first opening.
    QCoreApplication::processEvents();
    QCOMPARE(pixelAt(ui(*w).Picture1->shownImage(), 300, rowOf(1525)), forms::White);
    QCOMPARE(w->colourMix().state.pickIndex, std::int16_t(0));

    // The worked example: a press on white after the first opening.
    QTest::mousePress(ui(*w).Picture1, Qt::LeftButton, {},
        QPoint(forms::PictureBox::Border + 3, forms::PictureBox::Border + 104));
    QVERIFY(ui(*w).Label1->Caption().startsWith(QStringLiteral(" 16777215")));
    QCOMPARE(w->colourMix().state.mixValue, 65793.0);
    QCOMPARE(ui(*w).Label3->Caption(), QStringLiteral("Смесь  65793"));
    Picture1_MouseDown(w->colourMix(), 1, 0, 700, BandY);
    Picture1_MouseDown(w->colourMix(), 2, 0, 700, BandY);
    Picture1_MouseDown(w->colourMix(), 1, 0, 420, 1900);
    const Snapshot left(*w);

    const QPoint freeArea(900, 300);
    QCOMPARE(w->childAt(freeArea), nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, freeArea);
    QVERIFY(w->isHidden());
    QVERIFY(!tw.form->isHidden());
    QTest::mouseClick(tw.ui().Label5, Qt::LeftButton);
    QCOMPARE(tw.form->form12(), w);
    QVERIFY(!w->isHidden());
    QVERIFY(tw.form->isHidden());
    QVERIFY(Snapshot(*w) == left);
    QCoreApplication::processEvents();
    QVERIFY(ui(*w).Picture1->shownImage() == strip(*w).canvas());
}

QTEST_MAIN(TestForm12)
#include "tst_form12.moc"

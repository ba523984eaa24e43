// The pictures that the program embeds: the strip's size, its sampled row, its band and black
// band, the icon's sizes and palette, and the sizes of the portraits and the badge; the strip and
// the small icons, which the program holds undecoded, against their PNGs.

#include "assets/pictures.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QResource>
#include <QSet>
#include <QString>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int stripWidth = 755;
constexpr int stripHeight = 183;
constexpr int sampleRow = 45; // user y = -100, where the line painter reads its colours

// The strip spans 378..770 nm over 755 columns, the column rounded down.
int columnOfWavelength(int nm)
{
    return (nm - 378) * stripWidth / 392;
}

// A picture as tools/make_assets wrote it into assets/: the icons for the desktop are files only.
QImage asset(const QString &name)
{
    return QImage(QStringLiteral(SPECTRA_ASSETS_DIR "/") + name);
}

bool isCyan(QRgb c)
{
    return qGreen(c) >= 140 && qBlue(c) >= 140 && qRed(c) + 80 <= std::min(qGreen(c), qBlue(c));
}

bool isYellow(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 180 && qBlue(c) < 120;
}

bool isMagenta(QRgb c)
{
    return qRed(c) > 180 && qBlue(c) > 150 && qGreen(c) < 100;
}

bool isBlue(QRgb c)
{
    return qBlue(c) > 150 && qBlue(c) > qRed(c) + 80 && qBlue(c) > qGreen(c) + 50;
}

// Separate stretches of pixels that pass the test along one row.
int runsOnRow(const QImage &image, int y, bool (*test)(QRgb))
{
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < image.width(); ++x) {
        const bool hit = qAlpha(image.pixel(x, y)) > 128 && test(image.pixel(x, y));
        if (hit && !inside)
            ++runs;
        inside = hit;
    }
    return runs;
}

QString where(int column, int row)
{
    return QStringLiteral("column %1, row %2").arg(column).arg(row);
}

} // namespace

class TestAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void stripHasItsSizeAndNoAlpha();
    void undecodedPictureIsItsFile_data();
    void undecodedPictureIsItsFile();
    void stripIsUnpackedOnceAndShared();
    void stripSampleRowMatchesTable_data();
    void stripSampleRowMatchesTable();
    void stripColumnsKeepOneColourThroughBand();
    void stripChangesGraduallyAlongSampleRow();
    void stripEndsAreDarkVioletAndDarkRed();
    void stripTopRimIsPaler();
    void stripBandBlendsIntoDarkRow();
    void stripBlackBandHasOnlyGreyStreak();

    void iconHasItsSizeAndPalette_data();
    void iconHasItsSizeAndPalette();
    void iconShowsCakeWithSixCandles_data();
    void iconShowsCakeWithSixCandles();

    void pictureHasItsSize_data();
    void pictureHasItsSize();

private:
    QImage m_strip;
};

void TestAssets::initTestCase()
{
    // The pictures live in a static library, whose resources are not registered by themselves.
    pictures::init();
    m_strip = pictures::strip();
    QVERIFY2(!m_strip.isNull(), "the strip picture is not embedded");
}

void TestAssets::stripHasItsSizeAndNoAlpha()
{
    QCOMPARE(m_strip.size(), QSize(stripWidth, stripHeight));
    QVERIFY(!m_strip.hasAlphaChannel());
}

void TestAssets::undecodedPictureIsItsFile_data()
{
    QTest::addColumn<QImage>("embedded");
    QTest::addColumn<QString>("png");
    QTest::newRow("strip") << pictures::strip() << "strip.png";
    QTest::newRow("icon 16") << pictures::icon16() << "icon16.png";
    QTest::newRow("icon 32") << pictures::icon32() << "icon32.png";
    QTest::newRow("badge") << pictures::badge() << "badge.jpg";
}

// The program embeds the pictures of its first screen undecoded (NAME.bgrx); people, the desktop
// and the scripts see their PNGs (the badge: its JPEG, whose decoded pixels they are). Both come
// from the same run of tools/make_assets and must not part.
void TestAssets::undecodedPictureIsItsFile()
{
    QFETCH(QImage, embedded);
    QFETCH(QString, png);
    const QImage picture = asset(png);
    QVERIFY2(!picture.isNull(), qPrintable(png + QStringLiteral(" cannot be read")));
    QCOMPARE(embedded.format(), QImage::Format_RGB32);
    QCOMPARE(embedded, picture.convertToFormat(QImage::Format_RGB32));
}

// Both windows' strips and every surface on them take the one unpacked strip: the same pixels,
// in the format the surfaces draw in, so that the main strip's surface holds them as they are.
// The colour window's strip is its top 143 rows, without a copy.
void TestAssets::stripIsUnpackedOnceAndShared()
{
    const QImage strip = pictures::strip();
    QCOMPARE(strip.format(), QImage::Format_RGB32);
    QCOMPARE(pictures::strip().constBits(), strip.constBits());
    // Read where the program embeds it, not copied.
    QCOMPARE(strip.constBits(),
        reinterpret_cast<const uchar *>(QResource(QStringLiteral(":/assets/strip.bgrx")).data()));
    const QImage top = pictures::colourStrip();
    QCOMPARE(top, m_strip.copy(0, 0, stripWidth, 143));
    QCOMPARE(top.constBits(), strip.constBits());
}

void TestAssets::stripSampleRowMatchesTable_data()
{
    QTest::addColumn<int>("nm");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    const int table[][4] = {
        {380, 63, 1, 78},
        {390, 48, 4, 81},
        {400, 35, 4, 84},
        {410, 22, 5, 97},
        {420, 14, 2, 102},
        {430, 8, 28, 115},
        {440, 12, 55, 133},
        {450, 7, 74, 161},
        {460, 2, 105, 182},
        {470, 4, 136, 208},
        {480, 0, 161, 231},
        {490, 0, 170, 196},
        {500, 0, 168, 143},
        {510, 0, 166, 94},
        {520, 0, 167, 79},
        {530, 0, 166, 80},
        {540, 0, 166, 84},
        {550, 0, 166, 82},
        {560, 50, 180, 74},
        {570, 146, 204, 58},
        {580, 225, 230, 13},
        {590, 250, 243, 7},
        {600, 253, 244, 5},
        {610, 253, 230, 2},
        {620, 255, 199, 2},
        {630, 254, 177, 1},
        {640, 255, 139, 2},
        {650, 254, 107, 1},
        {660, 254, 70, 0},
        {670, 253, 32, 3},
        {680, 244, 0, 2},
        {690, 228, 2, 3},
        {700, 204, 0, 1},
        {710, 192, 0, 0},
        {720, 174, 0, 2},
        {730, 156, 2, 2},
        {740, 144, 1, 3},
        {750, 137, 1, 5},
        {760, 126, 2, 4},
    };
    for (const auto &row : table)
        QTest::addRow("%d nm", row[0]) << row[0] << row[1] << row[2] << row[3];
}

void TestAssets::stripSampleRowMatchesTable()
{
    QFETCH(int, nm);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    const QRgb c = m_strip.pixel(columnOfWavelength(nm), sampleRow);
    QCOMPARE(qRed(c), red);
    QCOMPARE(qGreen(c), green);
    QCOMPARE(qBlue(c), blue);
}

void TestAssets::stripColumnsKeepOneColourThroughBand()
{
    for (int x = 0; x < stripWidth; ++x) {
        const QRgb sample = m_strip.pixel(x, sampleRow);
        for (int y = 7; y <= 90; ++y) {
            if (m_strip.pixel(x, y) != sample)
                QFAIL(qPrintable(where(x, y) + QStringLiteral(" differs from row 45")));
        }
    }
}

void TestAssets::stripChangesGraduallyAlongSampleRow()
{
    for (int x = 1; x < stripWidth; ++x) {
        const QRgb a = m_strip.pixel(x - 1, sampleRow);
        const QRgb b = m_strip.pixel(x, sampleRow);
        const int step = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
            std::abs(qBlue(a) - qBlue(b))});
        if (step > 20)
            QFAIL(qPrintable(QStringLiteral("a step of %1 at column %2").arg(step).arg(x)));
    }
}

void TestAssets::stripEndsAreDarkVioletAndDarkRed()
{
    // Left of the 380 nm column and right of the 760 nm column nothing is tabled.
    for (int x = 0; x < columnOfWavelength(380); ++x) {
        const QRgb c = m_strip.pixel(x, sampleRow);
        QVERIFY2(qRed(c) > qGreen(c) + 30 && qBlue(c) > qGreen(c) + 30, qPrintable(where(x, 45)));
        QVERIFY2(std::max(qRed(c), qBlue(c)) < 128, qPrintable(where(x, 45)));
    }
    for (int x = columnOfWavelength(760) + 1; x < stripWidth; ++x) {
        const QRgb c = m_strip.pixel(x, sampleRow);
        QVERIFY2(qRed(c) >= 60 && qRed(c) < 160, qPrintable(where(x, 45)));
        QVERIFY2(qGreen(c) < 20 && qBlue(c) < 20, qPrintable(where(x, 45)));
    }
}

void TestAssets::stripTopRimIsPaler()
{
    int markedlyPaler[2] = {0, 0};
    for (int x = 0; x < stripWidth; ++x) {
        const QColor band = m_strip.pixelColor(x, sampleRow);
        for (int y = 0; y < 2; ++y) {
            const QColor rim = m_strip.pixelColor(x, y);
            if (rim.lightness() >= band.lightness() + 30
                && rim.hslSaturation() < band.hslSaturation())
                ++markedlyPaler[y];
        }
        // Paler towards the top edge, never darker on the way up.
        for (int y = 0; y < 7; ++y) {
            if (m_strip.pixelColor(x, y).lightness() < m_strip.pixelColor(x, y + 1).lightness())
                QFAIL(qPrintable(where(x, y) + QStringLiteral(" is darker than the row below")));
        }
    }
    QVERIFY2(markedlyPaler[0] >= stripWidth * 95 / 100, "row 0 is no light rim");
    QVERIFY2(markedlyPaler[1] >= stripWidth * 95 / 100, "row 1 is no light rim");
}

void TestAssets::stripBandBlendsIntoDarkRow()
{
    int blended = 0;
    for (int x = 0; x < stripWidth; ++x) {
        const QRgb dark = m_strip.pixel(x, 97);
        QVERIFY2(std::max({qRed(dark), qGreen(dark), qBlue(dark)}) <= 40, qPrintable(where(x, 97)));

        const int full = m_strip.pixelColor(x, 90).lightness();
        for (int y = 90; y < 97; ++y) {
            const int upper = m_strip.pixelColor(x, y).lightness();
            const int lower = m_strip.pixelColor(x, y + 1).lightness();
            if (lower > upper)
                QFAIL(qPrintable(where(x, y + 1) + QStringLiteral(" is lighter than above")));
            // Gradual: no single row takes away most of the colour.
            if (upper - lower > full / 2 + 2)
                QFAIL(qPrintable(where(x, y + 1) + QStringLiteral(" darkens abruptly")));
        }
        const int middle = m_strip.pixelColor(x, 94).lightness();
        if (middle < full && middle > m_strip.pixelColor(x, 97).lightness())
            ++blended;
    }
    QVERIFY2(blended >= stripWidth * 9 / 10, "rows 91 to 96 do not blend into row 97");
}

void TestAssets::stripBlackBandHasOnlyGreyStreak()
{
    for (int y = 98; y < stripHeight; ++y) {
        for (int x = 1; x < stripWidth; ++x) {
            if (m_strip.pixel(x, y) != qRgb(0, 0, 0))
                QFAIL(qPrintable(where(x, y) + QStringLiteral(" is not black")));
        }
    }
    // The streak: neutral grey just below the band, fading downwards, gone well before the ruler.
    const QRgb top = m_strip.pixel(0, 98);
    QVERIFY(qRed(top) == qGreen(top) && qGreen(top) == qBlue(top));
    QVERIFY(qRed(top) >= 30 && qRed(top) <= 70);
    for (int y = 98; y <= 102; ++y)
        QVERIFY2(qRed(m_strip.pixel(0, y)) >= 20, qPrintable(where(0, y)));
    for (int y = 99; y < stripHeight; ++y) {
        const QRgb c = m_strip.pixel(0, y);
        QVERIFY2(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c), qPrintable(where(0, y)));
        QVERIFY2(qRed(c) <= qRed(m_strip.pixel(0, y - 1)), qPrintable(where(0, y)));
    }
    for (int y = 120; y < stripHeight; ++y)
        QVERIFY2(m_strip.pixel(0, y) == qRgb(0, 0, 0), qPrintable(where(0, y)));
}

void TestAssets::iconHasItsSizeAndPalette_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("sixteenColours");

    QTest::newRow("16") << QStringLiteral("icon16.png") << 16 << true;
    QTest::newRow("32") << QStringLiteral("icon32.png") << 32 << true;
    QTest::newRow("48") << QStringLiteral("icon48.png") << 48 << false;
    QTest::newRow("64") << QStringLiteral("icon64.png") << 64 << false;
    QTest::newRow("128") << QStringLiteral("icon128.png") << 128 << false;
    QTest::newRow("256") << QStringLiteral("icon256.png") << 256 << false;
}

void TestAssets::iconHasItsSizeAndPalette()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(bool, sixteenColours);

    const QImage icon = asset(name);
    QVERIFY2(!icon.isNull(), qPrintable(name + QStringLiteral(" cannot be read")));
    QCOMPARE(icon.size(), QSize(size, size));
    if (!sixteenColours)
        return;
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);
    QSet<QRgb> used;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            used.insert(icon.pixel(x, y));
    }
    QVERIFY(used.size() <= 16);
}

void TestAssets::iconShowsCakeWithSixCandles_data()
{
    iconHasItsSizeAndPalette_data();
}

void TestAssets::iconShowsCakeWithSixCandles()
{
    QFETCH(QString, name);
    QFETCH(int, size);

    const QImage icon = asset(name).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!icon.isNull());

    // The row richest in cyan crosses the candles' bodies, away from their blended ends.
    int candleRow = 0;
    int mostCyan = 0;
    for (int y = 0; y < size; ++y) {
        int cyan = 0;
        for (int x = 0; x < size; ++x)
            cyan += isCyan(icon.pixel(x, y)) ? 1 : 0;
        if (cyan > mostCyan) {
            mostCyan = cyan;
            candleRow = y;
        }
    }
    QCOMPARE(runsOnRow(icon, candleRow, isCyan), 6);

    bool sixFlames = false;
    for (int y = 0; y < candleRow; ++y)
        sixFlames = sixFlames || runsOnRow(icon, y, isYellow) == 6;
    QVERIFY2(sixFlames, "no six yellow flames above the candles");

    int yellowBelow = 0;
    int magenta = 0;
    for (int y = candleRow; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            yellowBelow += isYellow(icon.pixel(x, y)) ? 1 : 0;
            magenta += isMagenta(icon.pixel(x, y)) ? 1 : 0;
        }
    }
    QVERIFY2(yellowBelow >= size * size / 10, "no yellow cake under the candles");
    QVERIFY2(magenta >= size * size / 200, "no magenta decoration");
    QVERIFY2(isBlue(icon.pixel(size / 2, size / 16)), "the ground above the flames is not blue");
}

void TestAssets::pictureHasItsSize_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");

    QTest::newRow("first portrait") << pictures::portrait1() << QSize(115, 140);
    QTest::newRow("second portrait") << pictures::portrait2() << QSize(221, 221);
    QTest::newRow("credit badge") << pictures::badge() << QSize(98, 26);
}

void TestAssets::pictureHasItsSize()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, size);

    QCOMPARE(picture.size(), size);

    // Something is drawn on it: its brightness varies as a picture's does.
    double sum = 0;
    double squares = 0;
    const int count = size.width() * size.height();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int grey = qGray(picture.pixel(x, y));
            sum += grey;
            squares += double(grey) * grey;
        }
    }
    const double mean = sum / count;
    QVERIFY2(squares / count - mean * mean > 15.0 * 15.0, "the picture is nearly flat");
}

QTEST_GUILESS_MAIN(TestAssets)
#include "tst_assets.moc"

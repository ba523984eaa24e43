// Draws every picture the program carries and writes them, with the resource list, into the
// folder named by the first argument. Run it through the `assets` target; the output is committed
// under assets/, so an ordinary build never runs it. The same run writes the same bytes.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// The spectrum strip

constexpr int stripWidth = 755;
constexpr int stripHeight = 183;
constexpr int sampleRow = 45;       // the row of user y = -100, where line colours are read
constexpr int bandFirstFlatRow = 7; // rows above it turn paler towards the top edge
constexpr int bandLastFlatRow = 90; // rows below it blend into the dark row
constexpr int darkRow = 97;
constexpr int streakLastRow = 110; // the faint grey streak of column 0 below the band
constexpr double pi = 3.14159265358979323846;

struct StripSample
{
    int nm;
    int red;
    int green;
    int blue;
};

// Colours that row 45 shows every 10 nm; the program reads its line colours from here.
constexpr std::array<StripSample, 39> stripSamples = {{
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
}};

// The strip spans 378..770 nm over 755 columns; the program rounds the column down.
int columnOfWavelength(int nm)
{
    return (nm - 378) * stripWidth / 392;
}

// Monotone cubic (Fritsch-Carlson) through the samples of one channel, one value per column.
// Unlike a plain cubic it never overshoots, so dark channels stay at 0 instead of dipping below
// and the bright ones never clip; unlike straight lines it shows no kinks at the samples.
// Outside the samples it continues the slope of the end interval: a dark violet at the left, a
// dark red at the right.
std::vector<double> channelAcrossStrip(int StripSample::*channel)
{
    const int n = int(stripSamples.size());
    std::vector<double> x(n), y(n), secant(n - 1), slope(n);
    for (int k = 0; k < n; ++k) {
        x[k] = columnOfWavelength(stripSamples[k].nm);
        y[k] = stripSamples[k].*channel;
    }
    for (int k = 0; k + 1 < n; ++k)
        secant[k] = (y[k + 1] - y[k]) / (x[k + 1] - x[k]);
    slope[0] = secant[0];
    slope[n - 1] = secant[n - 2];
    for (int k = 1; k + 1 < n; ++k) {
        if (secant[k - 1] * secant[k] <= 0.0) {
            slope[k] = 0.0; // a peak or a flat stretch: keep the sample an extreme
            continue;
        }
        const double hBefore = x[k] - x[k - 1];
        const double hAfter = x[k + 1] - x[k];
        const double w1 = 2.0 * hAfter + hBefore;
        const double w2 = hAfter + 2.0 * hBefore;
        slope[k] = (w1 + w2) / (w1 / secant[k - 1] + w2 / secant[k]);
    }

    std::vector<double> values(stripWidth);
    int k = 0;
    for (int column = 0; column < stripWidth; ++column) {
        if (column < x[0]) {
            values[column] = y[0] + slope[0] * (column - x[0]);
            continue;
        }
        if (column >= x[n - 1]) {
            values[column] = y[n - 1] + slope[n - 1] * (column - x[n - 1]);
            continue;
        }
        while (column >= x[k + 1])
            ++k;
        const double h = x[k + 1] - x[k];
        const double t = (column - x[k]) / h;
        const double t2 = t * t;
        const double t3 = t2 * t;
        values[column] = (2 * t3 - 3 * t2 + 1) * y[k] + (t3 - 2 * t2 + t) * h * slope[k]
            + (-2 * t3 + 3 * t2) * y[k + 1] + (t3 - t2) * h * slope[k + 1];
    }
    return values;
}

int toByte(double value)
{
    return std::clamp(int(std::lround(value)), 0, 255);
}

QColor mixed(const QColor &from, const QColor &to, double amount)
{
    return QColor(toByte(from.red() + (to.red() - from.red()) * amount),
        toByte(from.green() + (to.green() - from.green()) * amount),
        toByte(from.blue() + (to.blue() - from.blue()) * amount));
}

QImage stripPicture()
{
    const std::vector<double> reds = channelAcrossStrip(&StripSample::red);
    const std::vector<double> greens = channelAcrossStrip(&StripSample::green);
    const std::vector<double> blues = channelAcrossStrip(&StripSample::blue);

    // 24-bit RGB: the picture has no alpha, and PNG stores it as plain RGB.
    QImage image(stripWidth, stripHeight, QImage::Format_RGB888);
    image.fill(Qt::black);
    const QColor rim(240, 240, 240);
    for (int column = 0; column < stripWidth; ++column) {
        const QColor band(toByte(reds[column]), toByte(greens[column]), toByte(blues[column]));
        for (int row = 0; row < bandFirstFlatRow; ++row) {
            // Quadratic towards the edge: rows 0 and 1 form a light rim, row 6 barely changes.
            const double depth = double(bandFirstFlatRow - row) / bandFirstFlatRow;
            image.setPixelColor(column, row, mixed(band, rim, 0.7 * depth * depth));
        }
        for (int row = bandFirstFlatRow; row <= bandLastFlatRow; ++row)
            image.setPixelColor(column, row, band);
        // Half a cosine from full colour on row 90 to black on row 98: row 97 is nearly black.
        for (int row = bandLastFlatRow + 1; row <= darkRow; ++row) {
            const double t = double(row - bandLastFlatRow) / (darkRow + 1 - bandLastFlatRow);
            image.setPixelColor(column, row, mixed(band, Qt::black, 0.5 * (1 - std::cos(pi * t))));
        }
    }
    for (int row = darkRow + 1; row <= streakLastRow; ++row) {
        const int grey = 60 - 2 * (row - darkRow - 1); // 60 fading to 36
        image.setPixelColor(0, row, QColor(grey, grey, grey));
    }
    return image;
}

// Refuses a strip whose sampled row strays from the table or jumps between columns; the
// program's line colours depend on both.
bool stripIsFaithful(const QImage &strip)
{
    for (const StripSample &sample : stripSamples) {
        const QColor c = strip.pixelColor(columnOfWavelength(sample.nm), sampleRow);
        if (c.red() != sample.red || c.green() != sample.green || c.blue() != sample.blue) {
            std::fprintf(stderr, "strip: %d nm is off the table\n", sample.nm);
            return false;
        }
    }
    for (int column = 1; column < stripWidth; ++column) {
        const QColor a = strip.pixelColor(column - 1, sampleRow);
        const QColor b = strip.pixelColor(column, sampleRow);
        if (std::abs(a.red() - b.red()) > 20 || std::abs(a.green() - b.green()) > 20
            || std::abs(a.blue() - b.blue()) > 20) {
            std::fprintf(stderr, "strip: a jump at column %d\n", column);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The icon

// The 16 colours of the classic icon palette; the letters name them in the pixel maps below.
struct PaletteEntry
{
    char letter;
    QRgb rgb;
};

constexpr std::array<PaletteEntry, 16> iconPalette = {{
    {'k', 0xff000000},
    {'r', 0xff800000},
    {'g', 0xff008000},
    {'o', 0xff808000},
    {'n', 0xff000080},
    {'p', 0xff800080},
    {'t', 0xff008080},
    {'s', 0xffc0c0c0},
    {'d', 0xff808080},
    {'R', 0xffff0000},
    {'G', 0xff00ff00},
    {'Y', 0xffffff00},
    {'.', 0xff0000ff},
    {'M', 0xffff00ff},
    {'C', 0xff00ffff},
    {'W', 0xffffffff},
}};

// Drawn pixel by pixel so that every candle, flame and garland loop sits on whole pixels.
// '.' is the blue ground, Y yellow, C cyan and t teal (the candles' shaded side), M magenta,
// p purple (the garland's shaded end), W white icing, o olive shading, s silver, d grey, n navy.
const char *const icon32Map[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".....Y....Y..Y....Y..Y....Y.....",
    ".....YY..YY..YY..YY..YY..YY.....",
    ".....WY..YW..WY..YW..WY..YW.....",
    ".....YY..YY..YY..YY..YY..YY.....",
    ".....k....k..k....k..k....k.....",
    ".....Wt..Wt..Wt..Wt..Wt..Wt.....",
    ".....Ct..Ct..Ct..Ct..Ct..Ct.....",
    ".....Ct..Ct..Ct..Ct..Ct..Ct.....",
    ".....Ct..Ct..Ct..Ct..Ct..Ct.....",
    ".....Ct..Ct..Ct..Ct..Ct..Ct.....",
    ".....Ct..Ct..Ct..Ct..Ct..Ct.....",
    ".....Ct..Ct..Ct..Ct..Ct..Ct.....",
    "...sWWWWWWWWWWWWWWWWWWWWWWWWs...",
    "...WWWWWWWWWWWWWWWWWWWWWWWWWs...",
    "...WYYWYYWYYWYYWYYWYYWYYWYYWo...",
    "...MYYYYYMYYYYYMYYYYYMYYYYYMp...",
    "...MYYYYYMYYYYYMYYYYYMYYYYYMp...",
    "...YMYYYMYMYYYMYMYYYMYMYYYMYo...",
    "...YYMMMYYYMMMYYYMMMYYYMMMYYo...",
    "...YYYYYYYYYYYYYYYYYYYYYYYYYo...",
    "...YYYMYYYYYMYYYYYMYYYYYMYYYo...",
    "...oooooooooooooooooooooooooo...",
    ".sWWWWWWWWWWWWWWWWWWWWWWWWWWWWs.",
    ".ssssssssssssssssssssssssssssss.",
    "..dddddddddddddddddddddddddddd..",
    "....nnnnnnnnnnnnnnnnnnnnnnnn....",
    "................................",
};

const char *const icon16Map[] = {
    "................",
    "................",
    "..Y.Y.Y.Y.Y.Y...",
    "..Y.Y.Y.Y.Y.Y...",
    "..C.C.C.C.C.C...",
    "..C.C.C.C.C.C...",
    "..C.C.C.C.C.C...",
    "..C.C.C.C.C.C...",
    ".WWWWWWWWWWWWWs.",
    ".WYYWYYWYYWYYWo.",
    ".MYYYYYMYYYYYMo.",
    ".YMYYYMYMYYYMYo.",
    ".YYMMMYYYMMMYYo.",
    ".oooooooooooooo.",
    ".ssssssssssssss.",
    "..nnnnnnnnnnnn..",
};

// An indexed image with the 16-colour palette; an unknown letter or a short row is a
// mistake in the map and stops the run.
bool indexedIcon(const char *const *map, int size, QImage *icon)
{
    QImage image(size, size, QImage::Format_Indexed8);
    QList<QRgb> table;
    QHash<char, int> indexOf;
    for (const PaletteEntry &entry : iconPalette) {
        indexOf.insert(entry.letter, int(table.size()));
        table.append(entry.rgb);
    }
    image.setColorTable(table);
    for (int y = 0; y < size; ++y) {
        if (int(std::strlen(map[y])) != size)
            return false;
        for (int x = 0; x < size; ++x) {
            const auto found = indexOf.constFind(map[y][x]);
            if (found == indexOf.constEnd())
                return false;
            image.setPixel(x, y, uint(found.value()));
        }
    }
    *icon = image;
    return true;
}

// The same cake for the desktop's larger sizes, drawn as shapes in the 32-unit frame of the
// pixel map and scaled, so every size is rendered sharp at its own resolution.
QImage vectorIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(Qt::NoPen);

    QLinearGradient ground(0, 0, 0, 32);
    ground.setColorAt(0.0, QColor(52, 104, 240));
    ground.setColorAt(1.0, QColor(14, 34, 150));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4.5, 4.5);

    // Candle light spilling onto the ground, kept faint so the ground stays blue.
    QRadialGradient glow(QPointF(16, 8), 13);
    glow.setColorAt(0.0, QColor(255, 236, 120, 70));
    glow.setColorAt(1.0, QColor(255, 236, 120, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(16, 8), 13, 13);

    p.setBrush(QColor(6, 16, 80, 150));
    p.drawEllipse(QPointF(16, 29.6), 13.5, 1.7);

    QLinearGradient plate(0, 26.3, 0, 29.6);
    plate.setColorAt(0.0, QColor(255, 255, 255));
    plate.setColorAt(0.5, QColor(206, 210, 222));
    plate.setColorAt(1.0, QColor(128, 132, 150));
    p.setBrush(plate);
    p.drawEllipse(QPointF(16, 27.8), 14.6, 1.9);

    const double cakeLeft = 3.4;
    const double cakeRight = 28.6;
    QLinearGradient body(cakeLeft, 0, cakeRight, 0);
    body.setColorAt(0.0, QColor(255, 226, 60));
    body.setColorAt(0.35, QColor(255, 240, 110));
    body.setColorAt(0.8, QColor(250, 210, 20));
    body.setColorAt(1.0, QColor(196, 150, 0));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(cakeLeft, 17, cakeRight - cakeLeft, 10.2), 1.2, 1.2);

    // Icing along the top with rounded drips hanging into the sponge.
    QPainterPath icing;
    icing.addRoundedRect(QRectF(cakeLeft - 0.2, 16.2, cakeRight - cakeLeft + 0.4, 2.6), 1.2, 1.2);
    for (int i = 0; i < 9; ++i) {
        const double x = cakeLeft + 1.4 + i * 2.8;
        icing.addEllipse(QPointF(x, 18.7 + (i % 2) * 0.35), 0.95, 0.95 + (i % 2) * 0.35);
    }
    QLinearGradient cream(0, 16.2, 0, 20);
    cream.setColorAt(0.0, QColor(255, 255, 255));
    cream.setColorAt(1.0, QColor(236, 232, 222));
    p.setBrush(cream);
    p.drawPath(icing.simplified());

    // Magenta garland: four loops hung from beads, a rosette under each loop.
    const double loop = (cakeRight - cakeLeft - 1.0) / 4;
    const double first = cakeLeft + 0.5;
    QPainterPath garland;
    garland.moveTo(first, 20.8);
    for (int i = 0; i < 4; ++i) {
        const double x0 = first + i * loop;
        garland.cubicTo(x0 + loop * 0.2, 24.0, x0 + loop * 0.8, 24.0, x0 + loop, 20.8);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(226, 30, 196), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(garland);
    p.setPen(Qt::NoPen);
    for (int i = 0; i <= 4; ++i) {
        p.setBrush(QColor(246, 60, 220));
        p.drawEllipse(QPointF(first + i * loop, 20.7), 0.95, 0.95);
        p.setBrush(QColor(255, 170, 245));
        p.drawEllipse(QPointF(first + i * loop - 0.3, 20.4), 0.3, 0.3);
    }
    p.setBrush(QColor(226, 30, 196));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(first + (i + 0.5) * loop, 25.4), 0.7, 0.7);

    for (int i = 0; i < 6; ++i) {
        const double cx = 6.0 + 4.0 * i;
        QLinearGradient wax(cx - 0.95, 0, cx + 0.95, 0);
        wax.setColorAt(0.0, QColor(150, 255, 255));
        wax.setColorAt(0.45, QColor(40, 235, 245));
        wax.setColorAt(1.0, QColor(0, 150, 175));
        p.setBrush(wax);
        p.drawRoundedRect(QRectF(cx - 0.95, 9.6, 1.9, 7.2), 0.4, 0.4);

        p.setPen(QPen(QColor(50, 36, 20), 0.35, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(cx, 8.4), QPointF(cx, 9.7));
        p.setPen(Qt::NoPen);

        QRadialGradient halo(QPointF(cx, 7.0), 2.4);
        halo.setColorAt(0.0, QColor(255, 250, 150, 120));
        halo.setColorAt(1.0, QColor(255, 250, 150, 0));
        p.setBrush(halo);
        p.drawEllipse(QPointF(cx, 7.0), 2.4, 2.4);

        // A teardrop leaning a little, alternately left and right, as flames flicker.
        const double lean = (i % 2 == 0) ? -0.25 : 0.25;
        const double top = 4.3;
        const double bottom = 8.9;
        QPainterPath flame;
        flame.moveTo(cx + lean, top);
        flame.cubicTo(cx + lean + 0.5, top + 1.6, cx + 1.1, bottom - 1.6, cx, bottom);
        flame.cubicTo(cx - 1.1, bottom - 1.6, cx + lean - 0.5, top + 1.6, cx + lean, top);
        QRadialGradient fire(QPointF(cx, bottom - 1.3), 3.2);
        fire.setColorAt(0.0, QColor(255, 255, 235));
        fire.setColorAt(0.35, QColor(255, 246, 90));
        fire.setColorAt(1.0, QColor(255, 205, 0));
        p.setBrush(fire);
        p.drawPath(flame);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Portraits and the credit badge

struct PortraitLook
{
    QColor groundTop;
    QColor groundBottom;
    QColor figure; // head and neck
    QColor clothing;
    QColor hair;
    QColor collar;
    bool longHair;
};

// A drawn head-and-shoulders silhouette on a soft ground; sizes follow the shorter side so one
// recipe serves the tall and the square picture.
QImage portrait(int width, int height, const PortraitLook &look)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0.0, look.groundTop);
    ground.setColorAt(1.0, look.groundBottom);
    p.fillRect(image.rect(), ground);

    const double u = std::min(width, height);
    const double cx = width / 2.0;
    const double headY = height * 0.40;
    const double headRx = u * 0.19;
    const double headRy = u * 0.235;

    QRadialGradient light(QPointF(cx, headY), u * 0.55);
    light.setColorAt(0.0, QColor(255, 255, 255, 90));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(light);
    p.drawEllipse(QPointF(cx, headY), u * 0.55, u * 0.55);

    if (look.longHair) {
        QPainterPath back;
        back.addRoundedRect(
            QRectF(cx - headRx * 1.25, headY - headRy * 1.02, headRx * 2.5, headRy * 2.25),
            headRx * 1.1, headRx * 1.1);
        p.setBrush(look.hair);
        p.drawPath(back);
    }

    const double shoulderY = height * 0.76;
    const double neckHalf = headRx * 0.5;
    const double neckBase = shoulderY - u * 0.07;
    const double vDepth = shoulderY + u * 0.10;

    p.setBrush(look.figure.darker(118)); // the neck lies in the chin's shadow
    p.drawRect(QRectF(cx - neckHalf, headY + headRy * 0.5, neckHalf * 2, vDepth - headY));

    QPainterPath shoulders;
    shoulders.moveTo(cx - u * 0.47, height + 1);
    shoulders.cubicTo(cx - u * 0.46, shoulderY, cx - u * 0.30, neckBase + u * 0.01,
        cx - neckHalf * 1.3, neckBase);
    shoulders.lineTo(cx + neckHalf * 1.3, neckBase);
    shoulders.cubicTo(
        cx + u * 0.30, neckBase + u * 0.01, cx + u * 0.46, shoulderY, cx + u * 0.47, height + 1);
    shoulders.closeSubpath();
    auto vee = [&](double halfWidth, double depth) {
        QPainterPath path;
        path.moveTo(cx - halfWidth, neckBase - 1);
        path.lineTo(cx, depth);
        path.lineTo(cx + halfWidth, neckBase - 1);
        path.closeSubpath();
        return path;
    };
    const QPainterPath opening = vee(neckHalf * 1.15, vDepth);
    QLinearGradient cloth(0, neckBase, 0, height);
    cloth.setColorAt(0.0, look.clothing.lighter(118));
    cloth.setColorAt(1.0, look.clothing);
    p.setBrush(cloth);
    p.drawPath(shoulders.subtracted(opening));
    p.setBrush(look.collar);
    p.drawPath(vee(neckHalf * 1.9, vDepth + u * 0.07).intersected(shoulders).subtracted(opening));

    p.setBrush(look.figure);
    p.drawEllipse(QPointF(cx, headY), headRx, headRy);

    QPainterPath hair;
    if (look.longHair) {
        hair.moveTo(cx - headRx * 1.08, headY + headRy * 0.15);
        hair.cubicTo(cx - headRx * 1.2, headY - headRy * 1.3, cx + headRx * 1.2,
            headY - headRy * 1.3, cx + headRx * 1.08, headY + headRy * 0.15);
        hair.cubicTo(cx + headRx * 0.7, headY - headRy * 0.55, cx - headRx * 0.2,
            headY - headRy * 0.75, cx - headRx * 1.08, headY + headRy * 0.15);
    } else {
        hair.moveTo(cx - headRx * 1.04, headY - headRy * 0.05);
        hair.cubicTo(cx - headRx * 1.15, headY - headRy * 1.25, cx + headRx * 1.15,
            headY - headRy * 1.25, cx + headRx * 1.04, headY - headRy * 0.05);
        hair.cubicTo(cx + headRx * 0.85, headY - headRy * 0.55, cx - headRx * 0.85,
            headY - headRy * 0.62, cx - headRx * 1.04, headY - headRy * 0.05);
    }
    hair.closeSubpath();
    p.setBrush(look.hair);
    p.drawPath(hair);

    // A thin light edge on the lit side lifts the silhouette off the ground.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), u * 0.012));
    p.drawArc(QRectF(cx - headRx, headY - headRy, headRx * 2, headRy * 2), 100 * 16, 80 * 16);
    return image;
}

QImage badge(const QString &fontFamily)
{
    QImage image(98, 26, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0, 0, 0, 26);
    ground.setColorAt(0.0, QColor(34, 110, 120));
    ground.setColorAt(1.0, QColor(14, 60, 72));
    p.fillRect(image.rect(), ground);

    p.setPen(QPen(QColor(8, 34, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 97, 25));
    p.setPen(QPen(QColor(226, 196, 110), 1));
    p.drawRect(QRectF(2.5, 2.5, 93, 21));

    QFont font(fontFamily);
    font.setPixelSize(15);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(font);
    const QRect textBox(0, 0, 98, 26);
    const QString caption = QStringLiteral("Авторы");
    p.setPen(QColor(4, 26, 30));
    p.drawText(textBox.translated(1, 1), Qt::AlignCenter, caption);
    p.setPen(QColor(255, 248, 226));
    p.drawText(textBox, Qt::AlignCenter, caption);
    return image;
}

// ---------------------------------------------------------------------------------------------

bool save(const QImage &image, const QDir &folder, const QString &name, int quality = -1)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A picture as the program holds it, so that it needs no decoding: 4 bytes a pixel, blue, green,
// red and 255, the rows from the top, with nothing before or after them.
bool saveBgrx(const QImage &image, const QDir &folder, const QString &name)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(image.width()) * image.height() * 4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            bytes.append(char(qBlue(pixel)));
            bytes.append(char(qGreen(pixel)));
            bytes.append(char(qRed(pixel)));
            bytes.append(char(255));
        }
    }
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Writes a resource list. The undecoded pictures have one of their own, stored as they are, not
// compressed, so that the program draws from the embedded bytes themselves: alone in their list,
// each lies on a 4-byte boundary, as 32-bit pixels must (a list's data is its files one after the
// other, each after its 4-byte length, and these are all whole pixels long).
bool writeResourceList(
    const QDir &folder, const QString &listName, const QStringList &names, bool uncompressed)
{
    QFile file(folder.filePath(listName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/assets\">\n";
    const char *entry = uncompressed ? "<file compression-algorithm=\"none\">" : "<file>";
    for (const QString &name : names)
        out << "        " << entry << name << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Text needs a GUI application, but no screen: the badge is drawn off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <output folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const QString family = QStringLiteral("Liberation Sans");
    if (QFontInfo(QFont(family)).family() != family)
        std::fprintf(stderr, "warning: %s is missing, the badge falls back to %s\n",
            qPrintable(family), qPrintable(QFontInfo(QFont(family)).family()));

    const QImage strip = stripPicture();
    if (!stripIsFaithful(strip))
        return 1;

    QImage icon16;
    QImage icon32;
    if (!indexedIcon(icon16Map, 16, &icon16) || !indexedIcon(icon32Map, 32, &icon32)) {
        std::fprintf(stderr, "icon: a pixel map is malformed\n");
        return 1;
    }

    const PortraitLook warm {QColor(244, 222, 186), QColor(200, 124, 98), QColor(70, 42, 58),
        QColor(128, 62, 72), QColor(38, 22, 32), QColor(240, 226, 204), false};
    const PortraitLook cool {QColor(206, 228, 242), QColor(84, 126, 170), QColor(30, 46, 74),
        QColor(40, 74, 108), QColor(16, 24, 40), QColor(96, 186, 176), true};

    // The PNGs of the strip and the small icons are the pictures for people, the scripts that
    // read the strip's colours and the desktop; the program embeds the same pixels undecoded.
    bool ok = save(strip, folder, QStringLiteral("strip.png"))
        && saveBgrx(strip, folder, QStringLiteral("strip.bgrx"))
        && save(icon16, folder, QStringLiteral("icon16.png"))
        && saveBgrx(icon16, folder, QStringLiteral("icon16.bgrx"))
        && save(icon32, folder, QStringLiteral("icon32.png"))
        && saveBgrx(icon32, folder, QStringLiteral("icon32.bgrx"));
    QStringList pixels = {
        QStringLiteral("strip.bgrx"), QStringLiteral("icon16.bgrx"), QStringLiteral("icon32.bgrx")};
    QStringList names;
    for (int size : {48, 64, 128, 256}) {
        const QString name = QStringLiteral("icon%1.png").arg(size);
        ok = ok && save(vectorIcon(size), folder, name);
        names << name;
    }
    // JPEG quality: high enough that the badge's small caption keeps clean edges.
    ok = ok && save(portrait(115, 140, warm), folder, QStringLiteral("portrait1.jpg"), 92)
        && save(portrait(221, 221, cool), folder, QStringLiteral("portrait2.jpg"), 92)
        && save(badge(family), folder, QStringLiteral("badge.jpg"), 95);
    // The badge is on the first screen: the program embeds its JPEG's pixels, decoded here once.
    const QImage decodedBadge(folder.filePath(QStringLiteral("badge.jpg")));
    ok = ok && !decodedBadge.isNull()
        && saveBgrx(decodedBadge, folder, QStringLiteral("badge.bgrx"));
    pixels << QStringLiteral("badge.bgrx");
    names << QStringLiteral("portrait1.jpg") << QStringLiteral("portrait2.jpg");
    if (!ok || !writeResourceList(folder, QStringLiteral("assets.qrc"), names, false)
        || !writeResourceList(folder, QStringLiteral("pixels.qrc"), pixels, true))
        return 1;
    return 0;
}

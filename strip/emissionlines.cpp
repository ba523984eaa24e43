#include "emissionlines.h"

#include "geometry.h"

#include "forms/surface.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace stripgeometry;

namespace {

const QRgb TickColour = forms::toQRgb(RulerColour) & RGB_MASK;

bool isNeutral(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

// One row of the shown picture, without alpha.
struct Row
{
    const QRgb *pixels;
    int width;
    QRgb operator[](int column) const
    {
        return column < 0 || column >= width ? 0 : pixels[column] & RGB_MASK;
    }
};

Row rowOf(const QImage &shown, int row)
{
    return {reinterpret_cast<const QRgb *>(shown.constScanLine(row)), shown.width()};
}

} // namespace

std::vector<int> emissionLinesShown(const QImage &shown, const forms::Surface &strip)
{
    const float left = strip.scaleLeft();
    // The first row below the 10-nm ticks, and the first below the 50-nm ticks.
    const int lineRow = strip.toPixel(left, RulerTop + TenNmTickLength).y() + 1;
    const int underTickRow = strip.toPixel(left, RulerTop + FiftyNmTickLength).y() + 1;
    const Row line = rowOf(shown, lineRow);
    const Row underTick = rowOf(shown, underTickRow);
    const int tickPixels = strip.penPixels(FiftyNmTickWidth);

    std::vector<int> lines;
    auto addLine = [&](int first, int last) {
        // The column the painter centred the line on: a line n pixels wide drawn at column c
        // covers c - n / 2 to c - n / 2 + n - 1 (at another scale, around the columns of c,
        // from which the middle one does not stray from those that read the line's wavelength).
        const int middle = (first + last + 1) / 2;
        lines.push_back(int(std::floor(strip.pressPosition(QPoint(middle, lineRow)).x())));
    };
    // A line hidden by the tick from `first` to `last`: one colour below it that goes no wider.
    auto addHiddenLine = [&](int first, int last) {
        int from = -1;
        int to = -1;
        for (int column = first; column <= last; ++column) {
            const QRgb pixel = underTick[column];
            if (isNeutral(pixel))
                continue;
            if (from >= 0 && (pixel != underTick[from] || column != to + 1))
                return; // two colours, or a gap: no one line
            if (from < 0)
                from = column;
            to = column;
        }
        if (from >= 0 && underTick[from - 1] != underTick[from]
            && underTick[to + 1] != underTick[from])
            addLine(from, to);
    };

    int first = -1; // the run of line columns being read, from `first` to `last`
    int last = -1;
    QRgb colour = 0;
    int tickStart = -1;
    for (int column = 0; column < line.width; ++column) {
        const QRgb pixel = line[column];
        if (pixel == TickColour) {
            if (tickStart < 0)
                tickStart = column;
            continue; // a tick may lie across a line
        }
        if (tickStart >= 0) {
            addHiddenLine(tickStart, column - 1);
            tickStart = -1;
        }
        if (!isNeutral(pixel)) {
            const bool sameLine = first >= 0 && pixel == colour && column - last - 1 <= tickPixels;
            if (!sameLine) {
                if (first >= 0)
                    addLine(first, last);
                first = column;
                colour = pixel;
            }
            last = column;
        } else if (first >= 0) {
            // Black or grey ends the line.
            addLine(first, last);
            first = -1;
        }
    }
    if (tickStart >= 0)
        addHiddenLine(tickStart, line.width - 1);
    if (first >= 0)
        addLine(first, last);
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

QString emissionLinesText(const std::vector<int> &lines)
{
    if (lines.empty())
        return QStringLiteral("Линий излучения нет.");
    QStringList numbers;
    for (int nm : lines)
        numbers << QString::number(nm);
    return QStringLiteral("Линии излучения: ") + numbers.join(QStringLiteral(", "))
        + QStringLiteral(" нм.");
}

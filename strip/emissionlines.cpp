#include "emissionlines.h"

#include "geometry.h"

#include "core/colourbands.h"
#include "forms/surface.h"

#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// The whole nanometres a press on the column measures.
int nmOfColumn(const forms::Surface &strip, int column, int row)
{
    return int(std::floor(strip.pressPosition(QPoint(column, row)).x()));
}

// The column the painter centred a line of columns `first` to `last` on: a line n pixels wide
// drawn at column c covers c - n / 2 to c - n / 2 + n - 1 (at another scale, around the columns
// of c, from which the middle one does not stray from those that read the line's wavelength).
int middleOf(int first, int last)
{
    return (first + last + 1) / 2;
}

void sortAndMerge(std::vector<ShownLine> &lines)
{
    std::sort(lines.begin(), lines.end(),
        [](const ShownLine &a, const ShownLine &b) { return a.column < b.column; });
    // Two runs that a press reads as the same whole nanometre are one line.
    lines.erase(std::unique(lines.begin(), lines.end(),
                    [](const ShownLine &a, const ShownLine &b) { return a.nm == b.nm; }),
        lines.end());
}

} // namespace

std::vector<ShownLine> emissionLinesShown(const QImage &shown, const forms::Surface &strip)
{
    const float left = strip.scaleLeft();
    // The first row below the 10-nm ticks, and the first below the 50-nm ticks.
    const int lineRow = strip.toPixel(left, RulerTop + TenNmTickLength).y() + 1;
    const int underTickRow = strip.toPixel(left, RulerTop + FiftyNmTickLength).y() + 1;
    const Row line = rowOf(shown, lineRow);
    const Row underTick = rowOf(shown, underTickRow);
    const int tickPixels = strip.penPixels(FiftyNmTickWidth);

    std::vector<ShownLine> lines;
    auto addLine = [&](int first, int last, QRgb colour) {
        const int middle = middleOf(first, last);
        lines.push_back({middle, nmOfColumn(strip, middle, lineRow), forms::fromQRgb(colour)});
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
            addLine(from, to, underTick[from]);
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
                    addLine(first, last, colour);
                first = column;
                colour = pixel;
            }
            last = column;
        } else if (first >= 0) {
            // Black or grey ends the line.
            addLine(first, last, colour);
            first = -1;
        }
    }
    if (tickStart >= 0)
        addHiddenLine(tickStart, line.width - 1);
    if (first >= 0)
        addLine(first, last, colour);
    sortAndMerge(lines);
    return lines;
}

std::vector<ShownLine> absorptionLinesShown(const QImage &shown, const forms::Surface &strip)
{
    const int row = strip.toPixel(strip.scaleLeft(), LineColourY).y();
    const Row pixels = rowOf(shown, row);
    std::vector<ShownLine> lines;
    int first = -1;
    for (int column = 0; column <= pixels.width; ++column) {
        const bool black = column < pixels.width && pixels[column] == 0;
        if (black && first < 0)
            first = column;
        if (!black && first >= 0) {
            const int middle = middleOf(first, column - 1);
            lines.push_back({middle, nmOfColumn(strip, middle, row), forms::Black});
            first = -1;
        }
    }
    sortAndMerge(lines);
    return lines;
}

LineColours::LineColours(const QImage &picture, const forms::Surface &strip)
{
    // The picture at 100 %, which the canvas shows at any scale in the same colours.
    const forms::PixelGrid &grid = strip.unscaledGrid();
    const int row = grid.toPixel(grid.left, LineColourY).y();
    const Row pixels = rowOf(picture, row);
    for (int column = 0; column < pixels.width; ++column) {
        m_row.push_back(forms::fromQRgb(pixels[column]));
        m_nm.push_back(int(std::floor(grid.pressPosition(QPoint(column, row)).x())));
        m_columnsOf[m_row.back()].push_back(column);
    }
}

QString LineColours::nameOf(const ShownLine &line) const
{
    auto nearer = [this, &line](int a, int b) {
        return std::abs(m_nm[size_t(a)] - line.nm) < std::abs(m_nm[size_t(b)] - line.nm);
    };
    int best = -1;
    if (const auto exact = m_columnsOf.constFind(line.colour); exact != m_columnsOf.cend()) {
        // A line's own colour: the picture's at its wavelength, or elsewhere too.
        for (int column : *exact) {
            if (best < 0 || nearer(column, best))
                best = column;
        }
    } else {
        // Not the picture's (a probe's mark read as a line): the nearest colour it shows.
        auto distance = [&line](forms::Colour c) {
            return std::abs(forms::redOf(c) - forms::redOf(line.colour))
                + std::abs(forms::greenOf(c) - forms::greenOf(line.colour))
                + std::abs(forms::blueOf(c) - forms::blueOf(line.colour));
        };
        int bestDistance = 0;
        for (int column = 0; column < int(m_row.size()); ++column) {
            const int d = distance(m_row[size_t(column)]);
            if (best < 0 || d < bestDistance || (d == bestDistance && nearer(column, best))) {
                best = column;
                bestDistance = d;
            }
        }
    }
    const char *band = best < 0 ? nullptr : colourBandName(float(m_nm[size_t(best)]));
    return band ? QString::fromUtf8(band) : QString();
}

QString emissionLinesText(const std::vector<ShownLine> &lines, const LineColours &colours)
{
    if (lines.empty())
        return QStringLiteral("Линий излучения нет.");
    QStringList named;
    for (const ShownLine &line : lines)
        named << QStringLiteral("%1 нм%2").arg(line.nm).arg(colours.nameOf(line));
    return QStringLiteral("Линии излучения: ") + named.join(QStringLiteral(", "))
        + QLatin1Char('.');
}

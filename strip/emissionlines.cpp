#include "emissionlines.h"

#include "forms/picturebox.h"
#include "forms/surface.h"

#include <QImage>
#include <QStringList>

#include <cmath>

namespace {

const float ReadingHeight = 46;   // user y, inside the black band
const int TickWidth = 2;          // pixels: the ruler's 50-nm ticks
const QRgb TickColour = 0xFFFFFF; // white, without alpha

bool isNeutral(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
}

} // namespace

std::vector<int> emissionLinesShown(const forms::PictureBox &strip)
{
    const QImage &shown = strip.shownImage();
    const int row = strip.surface().toPixel(0, ReadingHeight).y();
    const auto *pixels = reinterpret_cast<const QRgb *>(shown.constScanLine(row));
    std::vector<int> lines;
    auto addLine = [&](int first, int last) {
        // The column the painter centred the line on: a line n pixels wide drawn at column c
        // covers c - n / 2 to c - n / 2 + n - 1.
        const int middle = (first + last + 1) / 2;
        const int nm = int(std::floor(strip.surface().pressPosition(QPoint(middle, row)).x()));
        if (lines.empty() || lines.back() != nm)
            lines.push_back(nm);
    };
    int first = -1; // the run of line columns being read, from `first` to `last`
    int last = -1;
    QRgb colour = 0;
    for (int column = 0; column < shown.width(); ++column) {
        const QRgb pixel = pixels[column] & RGB_MASK;
        if (!isNeutral(pixel)) {
            const bool sameLine = first >= 0 && pixel == colour && column - last - 1 <= TickWidth;
            if (!sameLine) {
                if (first >= 0)
                    addLine(first, last);
                first = column;
                colour = pixel;
            }
            last = column;
        } else if (pixel != TickColour && first >= 0) {
            // Black or grey ends the line; white (a tick) may lie across it.
            addLine(first, last);
            first = -1;
        }
    }
    if (first >= 0)
        addLine(first, last);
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

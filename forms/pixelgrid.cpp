#include "pixelgrid.h"

#include <cmath>
#include <limits>

namespace forms {

namespace {

// Pixels this far out lie outside any canvas, and the int arithmetic that follows (a dot's
// DrawWidth, a line's ends, QPainter's coordinates) stays exact.
constexpr int PixelLimit = 1 << 24;

// floor(v) as an int. Converting NaN, an infinity or a value beyond int's range is undefined
// behaviour, so v is clamped first: such values land PixelLimit out, NaN before the first pixel.
int pixelIndex(double v)
{
    if (!(v > -PixelLimit)) // NaN too
        return -PixelLimit;
    if (v >= PixelLimit)
        return PixelLimit;
    return int(std::floor(v));
}

} // namespace

QPoint PixelGrid::toPixel(float x, float y) const
{
    // A frame of no width (Scale with x1 = x2) gives an infinity or NaN here: clamped too.
    const double column = (double(x) - left) * columns / width;
    const double row = (double(y) - top) * rows / height;
    return QPoint(pixelIndex(column), pixelIndex(row));
}

QPointF PixelGrid::toUser(QPointF pixel) const
{
    return QPointF(left + pixel.x() * width / columns, top + pixel.y() * height / rows);
}

float PixelGrid::lastXOfColumn(int column) const
{
    // The right edge, once rounded to single precision, may land on either side of it; a few
    // steps of one unit in the last place find the last x of the column. The steps are bounded:
    // a frame far too small for single precision would otherwise never agree.
    const auto columnOf = [this](float x) { return toPixel(x, top).x(); };
    const float up = std::numeric_limits<float>::infinity();
    float x = float(toUser(QPointF(column + 1, 0)).x());
    for (int step = 0; step < 64 && columnOf(x) > column; ++step)
        x = std::nextafter(x, -up);
    for (int step = 0; step < 64 && columnOf(std::nextafter(x, up)) == column; ++step)
        x = std::nextafter(x, up);
    return x;
}

QPointF PixelGrid::pressPosition(QPoint pixel) const
{
    const float y = float(toUser(QPointF(pixel) + QPointF(0.5, 0.5)).y());
    return QPointF(lastXOfColumn(pixel.x()), y);
}

} // namespace forms

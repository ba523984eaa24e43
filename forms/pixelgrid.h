#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

namespace forms {

// A user frame laid over a grid of pixels: the one rounding rule of a surface's drawing and of
// its presses. column = floor((x - left) * columns / width), the same for rows; x = right edge
// is already outside.
struct PixelGrid
{
    float left = 0;
    float top = 0;
    float width = 1;
    float height = 1;
    int columns = 0;
    int rows = 0;

    QSize size() const { return {columns, rows}; }

    // Defined for every input: NaN, infinities and positions far outside (beyond 2^24 pixels)
    // give a pixel that far outside, NaN one before the first.
    QPoint toPixel(float x, float y) const;
    // Its inverse, for mouse positions: pixel corner (c, r) maps to where column c and row r
    // begin, the centre (c + .5, r + .5) to a position that toPixel puts in that pixel. (Rounded
    // to single precision, a corner may fall on either side; lastXOfColumn finds the exact edge.)
    QPointF toUser(QPointF pixel) const;
    // The largest x, in single precision, that toPixel puts in the column: just inside its right
    // edge. Rounded down it gives the whole number that the column holds, if it holds one.
    float lastXOfColumn(int column) const;
    // The user position that a press on the pixel reports. x: the last position of the column.
    // Drawing puts a whole x on the column that holds it, rounding down, and a press reads x
    // rounded down; from the column's centre, below the whole x on many columns, a drawn line
    // or tick would read one less. y: the row's centre. Both map back to the pressed pixel.
    QPointF pressPosition(QPoint pixel) const;
};

} // namespace forms

#pragma once

#include "colour.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <functional>
#include <vector>

namespace forms {

// A picture box's drawing verbs over one canvas. Everything drawn goes straight into the canvas
// over the picture; Point reads the canvas back, so later drawing sees earlier drawing.
//
// All positions are user coordinates of the frame set with Scale. One mapping turns them into
// pixels: column = floor((x - left) * columns / width), the same for rows; x = right edge is
// already outside.
class Surface
{
public:
    // The drawing area has the given size; the picture sits at its top-left corner and whatever it
    // does not cover shows the background colour.
    Surface(const QImage &picture, QSize drawingArea, Colour background);
    explicit Surface(const QImage &picture);

    void Scale(float x1, float y1, float x2, float y2);
    float scaleLeft() const { return m_left; }
    float scaleTop() const { return m_top; }
    float scaleWidth() const { return m_width; }
    float scaleHeight() const { return m_height; }

    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels);
    Colour ForeColor() const { return m_foreColor; }
    void setForeColor(Colour colour) { m_foreColor = colour; }
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font);

    void PSet(float x, float y, Colour colour);   // a dot DrawWidth across; moves the current point
    void Line(float dx, float dy, Colour colour); // from the current point by an offset
    Colour Point(float x, float y) const;         // 0x00BBGGRR, or -1 outside the drawing area
    void Print(const QString &text);              // at the current point, transparent, ForeColor
    void Cls();                                   // the picture again; width, frame, colours stay

    QPointF currentPoint() const { return m_current; }
    // The one rounding rule. Defined for every input: NaN, infinities and positions far outside
    // (beyond 2^24 pixels) give a pixel that far outside, NaN one before the first.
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
    // or tick would read one less. y: the row's centre. Both map back to the pressed pixel,
    // where Point reads the colour.
    QPointF pressPosition(QPoint pixel) const;
    QSize size() const { return m_canvas.size(); }
    const QImage &canvas() const { return m_canvas; }

    // Called after every change of the canvas; the view uses it to schedule a repaint check.
    void setChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

private:
    void fillRect(int left, int top, int right, int bottom, QRgb pixel); // inclusive, clipped
    void dot(QPoint centre, QRgb pixel);
    // A text's glyphs as runs of covered pixels, row by row from the text's top-left corner.
    struct TextRun
    {
        int row;
        int from;
        int count;
    };
    const std::vector<TextRun> &textRuns(const QString &text);
    void notify()
    {
        if (m_changed)
            m_changed();
    }

    QImage m_picture; // the drawing area as Cls leaves it
    QImage m_canvas;
    int m_columns = 0; // the canvas's size, which never changes: read on every drawing call
    int m_rows = 0;
    float m_left = 0;
    float m_top = 0;
    float m_width = 1;
    float m_height = 1;
    int m_drawWidth = 1;
    Colour m_foreColor = Black;
    QFont m_font;
    QPointF m_current;
    QHash<QString, std::vector<TextRun>> m_textRuns; // rendered once per text and font
    std::function<void()> m_changed;
};

} // namespace forms

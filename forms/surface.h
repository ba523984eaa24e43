#pragma once

#include "colour.h"
#include "pixelgrid.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace forms {

// Dots and strokes that are drawn together again and again, the same each time (a ruler's ticks):
// given once, and drawn from the pixels they cover at the canvas's resolution, which a surface
// works out when it first draws the figure there. Drawn, a figure paints exactly what PSet and
// Line would paint for its steps one after another, in their colours and widths.
class Figure
{
public:
    Figure();
    // A dot `width` pixels across at (x, y), as PSet draws it.
    void dot(float x, float y, int width, Colour colour);
    // From (x, y) by (dx, dy), as Line draws it from the current point.
    void line(float x, float y, float dx, float dy, int width, Colour colour);

private:
    friend class Surface;
    struct Step
    {
        bool stroke;
        int width;
        QRgb pixel;
        float x;
        float y;
        float toX;
        float toY;
    };
    std::vector<Step> m_steps;
    quint64 m_id; // each figure's own, so that a surface knows it again
};

// A picture box's drawing verbs over one canvas. Everything drawn goes straight into the canvas
// over the picture; Point reads the canvas back, so later drawing sees earlier drawing.
//
// All positions are user coordinates of the frame set with Scale, and one mapping (PixelGrid)
// turns them into the canvas's pixels. The canvas has the device's resolution: `scale()` canvas
// pixels to a pixel of the drawing area at 100 % (its unscaled grid, the picture's own pixels).
// DrawWidth and the font are in those 100 % pixels; a pen n pixels wide is penPixels(n) canvas
// pixels, so all lines of one width are one width, and text is set anew at the canvas's size.
// At scale 1 the canvas is the drawing area, pixel for pixel.
//
// The surface keeps what was drawn since the last Cls, as the verbs that drew it, so that a
// change of resolution draws it again, crisp, at the new one (kept within bounds: a verb drawn
// again over itself replaces its earlier copy, and beyond that the canvas itself is kept).
class Surface
{
public:
    // The drawing area has the given size; the picture sits at its top-left corner and whatever it
    // does not cover shows the background colour.
    Surface(const QImage &picture, QSize drawingArea, Colour background);
    explicit Surface(const QImage &picture);

    void Scale(float x1, float y1, float x2, float y2);
    float scaleLeft() const { return m_grid.left; }
    float scaleTop() const { return m_grid.top; }
    float scaleWidth() const { return m_grid.width; }
    float scaleHeight() const { return m_grid.height; }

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
    // The figure's steps, as PSet and Line; the current point becomes where its last step ends.
    void Draw(const Figure &figure);

    // The canvas becomes `area` pixels, `scale` of them to a 100 % pixel, and what was drawn
    // since the last Cls is drawn again on it. The picture is resampled so that the colours stay
    // those of 100 %: a canvas column that holds a whole x shows the picture's column of that x
    // (so Point at every whole x reads what it reads at 100 %), any other the picture's column
    // nearest its centre among those that a press reads as the same whole x; a row shows the
    // picture's row under its centre (so Point at a press reads the 100 % colour there).
    void setResolution(double scale, QSize area);
    double scale() const { return m_scale; }
    // Canvas pixels of a pen `drawWidth` 100 % pixels wide: never less than one.
    int penPixels(int drawWidth) const
    {
        return m_scale == 1 ? drawWidth : std::max(1, int(std::lround(drawWidth * m_scale)));
    }

    QPointF currentPoint() const { return m_current; }
    QPoint toPixel(float x, float y) const { return m_grid.toPixel(x, y); }
    QPointF toUser(QPointF pixel) const { return m_grid.toUser(pixel); }
    float lastXOfColumn(int column) const { return m_grid.lastXOfColumn(column); }
    QPointF pressPosition(QPoint pixel) const { return m_grid.pressPosition(pixel); }
    // The same frame over the drawing area's 100 % pixels.
    const PixelGrid &unscaledGrid() const { return m_unscaled; }
    QSize size() const { return m_canvas.size(); }
    const QImage &canvas() const { return m_canvas; }
    // How many verbs are kept to draw again: bounded whatever is drawn without a Cls.
    int keptVerbCount() const { return int(m_verbs.size()); }

    // Called after every change of the canvas; the view uses it to schedule a repaint check.
    void setChangeListener(std::function<void()> listener) { m_changed = std::move(listener); }

private:
    // One drawing call, with everything it depends on resolved: drawn again, it paints the same
    // pixels in the same colour, whatever was drawn before or after.
    struct Verb
    {
        enum Kind : quint8 { Dot, Stroke, Text, Drawing };
        Kind kind;
        quint8 unused = 0; // the bytes are hashed and compared: no padding with stray bits
        quint16 width;     // DrawWidth
        QRgb pixel;
        float x;
        float y;
        float toX = 0;
        float toY = 0;
        qint32 text = 0; // in m_texts, or a drawing's figure in m_figures
    };
    static_assert(sizeof(Verb) == 28, "a verb has no padding");
    struct TextRun // a text's glyphs as runs of covered pixels, from its top-left corner
    {
        int row;
        int from;
        int count;
    };
    struct PrintedText
    {
        QString text;
        QFont font;
        std::vector<TextRun> runs; // at the canvas's scale, made when first printed there
        bool rendered = false;
    };

    struct PreparedFigure
    {
        quint64 id = 0;
        std::vector<Figure::Step> steps;
        // At the canvas's resolution and frame, made when first drawn there: the pixels the
        // steps leave, 0 where they leave none, over the rows `top` on, and on each of those rows
        // the first and last column they reach (first > last on a row they leave alone).
        bool prepared = false;
        int top = 0;
        QImage pixels;
        std::vector<std::pair<int, int>> reach;
    };

    void draw(const Verb &verb);
    void drawFigure(PreparedFigure &figure);
    void prepare(PreparedFigure &figure);
    void keep(const Verb &verb);
    void compact();
    static size_t hashOf(const Verb &verb);
    void keepCanvas();
    void fillRect(int left, int top, int right, int bottom, QRgb pixel); // inclusive, clipped
    void dot(QPoint centre, int width, QRgb pixel);
    void stroke(QPoint from, QPoint to, int width, QRgb pixel);
    const std::vector<TextRun> &textRuns(PrintedText &printed); // rendered if need be
    void notify()
    {
        if (m_changed)
            m_changed();
    }

    QImage m_unscaledPicture; // the drawing area as Cls leaves it, at 100 %
    QImage m_picture;         // the same at the canvas's resolution
    QImage m_canvas;
    PixelGrid m_grid;     // the canvas's mapping; its size changes only with the resolution
    PixelGrid m_unscaled; // the same frame over the drawing area at 100 %
    double m_scale = 1;
    int m_drawWidth = 1;
    Colour m_foreColor = Black;
    QFont m_font;
    QPointF m_current;

    std::vector<Verb> m_verbs; // drawn since the last Cls, over m_kept if there is one
    size_t m_compactAt;
    QImage m_kept;                    // the canvas as it was when the verbs before it were given up
    std::vector<PrintedText> m_texts; // every text printed, with its font, once
    QHash<QString, int> m_textOfFont; // the current font's texts in m_texts
    std::vector<PreparedFigure> m_figures; // every figure drawn, once
    std::function<void()> m_changed;
};

} // namespace forms

#include "surface.h"

#include "twips.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace forms {

Surface::Surface(const QImage &picture, QSize drawingArea, Colour background)
    : m_picture(drawingArea, QImage::Format_RGB32)
{
    m_picture.fill(toQRgb(background));
    if (!m_picture.isNull()) { // a drawing area of no pixels has nothing to paint on
        QPainter painter(&m_picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
    }
    m_canvas = m_picture.copy();
    m_columns = m_canvas.width();
    m_rows = m_canvas.height();
    // Until the owner sets a frame, positions are twips from the top-left corner.
    m_width = float(drawingArea.width() * TwipsPerPixel);
    m_height = float(drawingArea.height() * TwipsPerPixel);
}

Surface::Surface(const QImage &picture)
    : Surface(picture, picture.size(), Black)
{
}

void Surface::Scale(float x1, float y1, float x2, float y2)
{
    m_left = x1;
    m_top = y1;
    m_width = x2 - x1;
    m_height = y2 - y1;
}

void Surface::setDrawWidth(int pixels)
{
    m_drawWidth = std::max(1, pixels);
}

void Surface::setFont(const QFont &font)
{
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias); // glyphs are set in ForeColor, never blended
    m_textRuns.clear();
}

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

QPoint Surface::toPixel(float x, float y) const
{
    // A frame of no width (Scale with x1 = x2) gives an infinity or NaN here: clamped too.
    const double column = (double(x) - m_left) * m_columns / m_width;
    const double row = (double(y) - m_top) * m_rows / m_height;
    return QPoint(pixelIndex(column), pixelIndex(row));
}

QPointF Surface::toUser(QPointF pixel) const
{
    return QPointF(m_left + pixel.x() * m_width / m_columns, m_top + pixel.y() * m_height / m_rows);
}

float Surface::lastXOfColumn(int column) const
{
    // The right edge, once rounded to single precision, may land on either side of it; a few
    // steps of one unit in the last place find the last x of the column. The steps are bounded:
    // a frame far too small for single precision would otherwise never agree.
    const auto columnOf = [this](float x) { return toPixel(x, m_top).x(); };
    const float up = std::numeric_limits<float>::infinity();
    float x = float(toUser(QPointF(column + 1, 0)).x());
    for (int step = 0; step < 64 && columnOf(x) > column; ++step)
        x = std::nextafter(x, -up);
    for (int step = 0; step < 64 && columnOf(std::nextafter(x, up)) == column; ++step)
        x = std::nextafter(x, up);
    return x;
}

QPointF Surface::pressPosition(QPoint pixel) const
{
    const float y = float(toUser(QPointF(pixel) + QPointF(0.5, 0.5)).y());
    return QPointF(lastXOfColumn(pixel.x()), y);
}

namespace {

// A run of N pixels copied as one block of fixed size: the compiler makes a few vector moves of
// it, with no loop and no call.
template<int N> void fillRowsOf(uchar *line, qsizetype stride, int rows, QRgb pixel)
{
    QRgb run[N];
    std::fill_n(run, N, pixel);
    for (int row = 0; row < rows; ++row, line += stride)
        std::memcpy(line, run, sizeof run);
}

// `rows` rows of `count` pixels from `line`, one row every `stride` bytes. The display's lines
// are 1 to 10 pixels wide and 74 to 92 rows long: a pixel-by-pixel loop of unknown length, and
// asking the image for its bits on every row, cost several times the filling itself.
void fillRows(uchar *line, qsizetype stride, int rows, int count, QRgb pixel)
{
    switch (count) {
    case 1:
        fillRowsOf<1>(line, stride, rows, pixel);
        return;
    case 2:
        fillRowsOf<2>(line, stride, rows, pixel);
        return;
    case 3:
        fillRowsOf<3>(line, stride, rows, pixel);
        return;
    case 4:
        fillRowsOf<4>(line, stride, rows, pixel);
        return;
    case 5:
        fillRowsOf<5>(line, stride, rows, pixel);
        return;
    case 6:
        fillRowsOf<6>(line, stride, rows, pixel);
        return;
    case 7:
        fillRowsOf<7>(line, stride, rows, pixel);
        return;
    case 8:
        fillRowsOf<8>(line, stride, rows, pixel);
        return;
    case 9:
        fillRowsOf<9>(line, stride, rows, pixel);
        return;
    case 10:
        fillRowsOf<10>(line, stride, rows, pixel);
        return;
    default:
        for (int row = 0; row < rows; ++row, line += stride)
            std::fill_n(reinterpret_cast<QRgb *>(line), count, pixel);
    }
}

struct DiscRow
{
    int from; // first and last column of the row, from the disc's left edge
    int to;
};

// The rows of a filled disc n pixels across: a pixel belongs to it when its centre lies inside
// the circle. Worked out once per width; every line of the display starts with such a dot.
const std::vector<DiscRow> &discRows(int n)
{
    static std::vector<std::vector<DiscRow>> cache;
    if (size_t(n) >= cache.size())
        cache.resize(size_t(n) + 1);
    std::vector<DiscRow> &rows = cache[size_t(n)];
    if (rows.empty()) {
        const double radius = n / 2.0;
        for (int j = 0; j < n; ++j) {
            const double dy = j + 0.5 - radius;
            const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
            rows.push_back(
                {int(std::ceil(radius - half - 0.5)), int(std::floor(radius + half - 0.5))});
        }
    }
    return rows;
}

} // namespace

void Surface::fillRect(int left, int top, int right, int bottom, QRgb pixel)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_columns - 1);
    bottom = std::min(bottom, m_rows - 1);
    if (left > right || top > bottom)
        return;
    const qsizetype stride = m_canvas.bytesPerLine();
    uchar *first = m_canvas.bits() + top * stride + left * qsizetype(sizeof(QRgb));
    fillRows(first, stride, bottom - top + 1, right - left + 1, pixel);
}

void Surface::dot(QPoint centre, QRgb pixel)
{
    const int n = m_drawWidth;
    const int left = centre.x() - n / 2;
    const int top = centre.y() - n / 2;
    if (n <= 2) {
        fillRect(left, top, left + n - 1, top + n - 1, pixel);
        return;
    }
    const int width = m_columns;
    const int height = m_rows;
    const qsizetype stride = m_canvas.bytesPerLine();
    uchar *bits = m_canvas.bits(); // once per dot, not once per row
    const std::vector<DiscRow> &disc = discRows(n);
    for (int j = 0; j < n; ++j) {
        const int row = top + j;
        if (row < 0 || row >= height)
            continue;
        const int from = std::max(0, left + disc[size_t(j)].from);
        const int to = std::min(width - 1, left + disc[size_t(j)].to);
        if (from <= to)
            fillRows(bits + row * stride + from * qsizetype(sizeof(QRgb)), stride, 1, to - from + 1,
                pixel);
    }
}

void Surface::PSet(float x, float y, Colour colour)
{
    m_current = QPointF(x, y);
    dot(toPixel(x, y), toQRgb(colour));
    notify();
}

void Surface::Line(float dx, float dy, Colour colour)
{
    const QPointF from = m_current;
    const QPointF to(from.x() + dx, from.y() + dy);
    m_current = to;
    const QPoint a = toPixel(float(from.x()), float(from.y()));
    const QPoint b = toPixel(float(to.x()), float(to.y()));
    const int n = m_drawWidth;
    const QRgb pixel = toQRgb(colour);
    if (a.x() == b.x()) {
        const int left = a.x() - n / 2;
        fillRect(left, std::min(a.y(), b.y()), left + n - 1, std::max(a.y(), b.y()), pixel);
    } else if (a.y() == b.y()) {
        const int top = a.y() - n / 2;
        fillRect(std::min(a.x(), b.x()), top, std::max(a.x(), b.x()), top + n - 1, pixel);
    } else {
        QPainter painter(&m_canvas);
        painter.setPen(QPen(QColor::fromRgb(pixel), n, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
    }
    notify();
}

Colour Surface::Point(float x, float y) const
{
    const QPoint p = toPixel(x, y);
    if (p.x() < 0 || p.y() < 0 || p.x() >= m_columns || p.y() >= m_rows)
        return NoColour;
    const auto *line = reinterpret_cast<const QRgb *>(m_canvas.constScanLine(p.y()));
    return fromQRgb(line[p.x()]);
}

const std::vector<Surface::TextRun> &Surface::textRuns(const QString &text)
{
    auto found = m_textRuns.constFind(text);
    if (found != m_textRuns.constEnd())
        return *found;
    const QFontMetrics metrics(m_font);
    QImage mask(std::max(1, metrics.horizontalAdvance(text)), std::max(1, metrics.height()),
        QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setFont(m_font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    // Kept as runs, so that printing writes the glyphs' pixels and looks at no others: the
    // ruler prints eight numbers on every frame.
    std::vector<TextRun> runs;
    for (int row = 0; row < mask.height(); ++row) {
        const uchar *coverage = mask.constScanLine(row);
        for (int column = 0; column < mask.width();) {
            if (coverage[column] <= 127) {
                ++column;
                continue;
            }
            const int from = column;
            while (column < mask.width() && coverage[column] > 127)
                ++column;
            runs.push_back({row, from, column - from});
        }
    }
    return *m_textRuns.insert(text, std::move(runs));
}

void Surface::Print(const QString &text)
{
    const std::vector<TextRun> &runs = textRuns(text);
    const QPoint origin = toPixel(float(m_current.x()), float(m_current.y()));
    const QRgb pixel = toQRgb(m_foreColor);
    const qsizetype stride = m_canvas.bytesPerLine();
    uchar *bits = m_canvas.bits();
    for (const TextRun &run : runs) {
        const int y = origin.y() + run.row;
        const int from = std::max(0, origin.x() + run.from);
        const int to = std::min(m_columns, origin.x() + run.from + run.count); // exclusive
        if (y < 0 || y >= m_rows || from >= to)
            continue;
        fillRows(bits + y * stride + from * qsizetype(sizeof(QRgb)), stride, 1, to - from, pixel);
    }
    notify();
}

void Surface::Cls()
{
    // Copy into the existing buffer: no allocation on the display loop's every frame.
    std::copy_n(m_picture.constBits(), m_picture.sizeInBytes(), m_canvas.bits());
    notify();
}

} // namespace forms

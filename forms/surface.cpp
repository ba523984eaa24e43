#include "surface.h"

#include "fonts.h"
#include "twips.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace forms {

namespace {

// The verbs kept to draw again are thinned out (a verb drawn again over itself replaces its
// earlier copy) whenever they have doubled since, and at least this many have come.
constexpr size_t CompactAtLeast = 4096;
// At most this many are kept (some 1.8 MB): with more than half as many distinct ones since the
// last Cls, the canvas itself is kept instead, and a change of resolution resamples it, with
// what is drawn after it drawn again: nothing is lost, only some crispness.
constexpr size_t MaxKeptVerbs = 1 << 16;
// Texts printed in other fonts or no longer printed are forgotten at a Cls beyond this many.
constexpr size_t MaxTexts = 1024;
// And figures no longer drawn beyond this many.
constexpr size_t MaxFigures = 64;

// The canvas pixel of each pixel of `to`, a grid over the same drawing area as `source`: see
// Surface::setResolution.
QImage resampled(const QImage &source, const PixelGrid &to)
{
    if (source.size() == to.size())
        return source;
    PixelGrid from = to;
    from.columns = source.width();
    from.rows = source.height();
    const auto columnOf = [&from](float x) { return from.toPixel(x, from.top).x(); };
    std::vector<int> columns(size_t(to.columns));
    for (int column = 0; column < to.columns; ++column) {
        const float whole = std::floor(to.lastXOfColumn(column));
        int c = columnOf(whole);
        if (to.toPixel(whole, to.top).x() != column) {
            // No whole x here: the column nearest the centre of those read as the same x.
            const int nearest = columnOf(float(to.toUser(QPointF(column + 0.5, 0)).x()));
            c = std::clamp(nearest, c, std::max(c, columnOf(whole + 1) - 1));
        }
        columns[size_t(column)] = std::clamp(c, 0, from.columns - 1);
    }
    QImage image(to.size(), QImage::Format_RGB32);
    for (int row = 0; row < to.rows; ++row) {
        const float y = float(to.toUser(QPointF(0, row + 0.5)).y());
        const int r = std::clamp(from.toPixel(from.left, y).y(), 0, from.rows - 1);
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(r));
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < to.columns; ++column)
            out[column] = in[columns[size_t(column)]];
    }
    return image;
}

// The drawing area as Cls leaves it at 100 %: a picture that fills it exactly, in the canvas's
// format, is taken as it is (its pixels shared with whoever else holds them, never written to);
// any other is painted over the background.
QImage picturedArea(const QImage &picture, QSize drawingArea, Colour background)
{
    if (picture.size() == drawingArea && picture.format() == QImage::Format_RGB32)
        return picture;
    QImage area(drawingArea, QImage::Format_RGB32);
    area.fill(toQRgb(background));
    if (!area.isNull()) { // a drawing area of no pixels has nothing to paint on
        QPainter painter(&area);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
    }
    return area;
}

} // namespace

namespace {
quint64 newFigureId()
{
    static quint64 figures = 0;
    return ++figures;
}
} // namespace

Figure::Figure()
    : m_id(newFigureId())
{
}

// A figure changed is another figure: one that a surface prepared before is not drawn again.
void Figure::dot(float x, float y, int width, Colour colour)
{
    m_steps.push_back({false, std::min(std::max(1, width), 0xFFFF), toQRgb(colour), x, y, x, y});
    m_id = newFigureId();
}

void Figure::line(float x, float y, float dx, float dy, int width, Colour colour)
{
    // The end as Line finds it, from a current point in double precision.
    m_steps.push_back({true, std::min(std::max(1, width), 0xFFFF), toQRgb(colour), x, y,
        float(double(x) + dx), float(double(y) + dy)});
    m_id = newFigureId();
}

Surface::Surface(const QImage &picture, QSize drawingArea, Colour background)
    : m_unscaledPicture(picturedArea(picture, drawingArea, background))
    , m_compactAt(CompactAtLeast)
{
    m_picture = m_unscaledPicture;
    // The canvas shares the picture's pixels until it is first drawn on (QImage copies them
    // then), and the view shares the canvas's until it changes: one copy of the strip at start.
    m_canvas = m_picture;
    // Until the owner sets a frame, positions are twips from the top-left corner.
    m_grid.width = float(drawingArea.width() * TwipsPerPixel);
    m_grid.height = float(drawingArea.height() * TwipsPerPixel);
    m_grid.columns = m_canvas.width();
    m_grid.rows = m_canvas.height();
    m_unscaled = m_grid;
}

Surface::Surface(const QImage &picture)
    : Surface(picture, picture.size(), Black)
{
}

void Surface::Scale(float x1, float y1, float x2, float y2)
{
    for (PixelGrid *grid : {&m_grid, &m_unscaled}) {
        grid->left = x1;
        grid->top = y1;
        grid->width = x2 - x1;
        grid->height = y2 - y1;
    }
    // What is drawn stays where it is, as pixels: its verbs would land elsewhere in the new frame.
    if (!m_verbs.empty())
        keepCanvas();
    for (PreparedFigure &figure : m_figures)
        figure.prepared = false;
    if (m_picture.size() == m_unscaledPicture.size())
        return; // the picture's own pixels, whatever the frame
    // The resampled picture follows the frame's whole numbers.
    m_picture = resampled(m_unscaledPicture, m_grid);
    if (m_kept.isNull()) {
        m_canvas = m_picture; // nothing was drawn since the last Cls
        notify();
    }
}

void Surface::setDrawWidth(int pixels)
{
    m_drawWidth = std::max(1, pixels);
}

void Surface::setFont(const QFont &font)
{
    m_font = font;
    m_font.setStyleStrategy(QFont::NoAntialias); // glyphs are set in ForeColor, never blended
    m_textOfFont.clear();
}

void Surface::setResolution(double scale, QSize area)
{
    if (scale == m_scale && area == m_grid.size())
        return;
    m_scale = scale;
    m_grid.columns = area.width();
    m_grid.rows = area.height();
    m_picture = resampled(m_unscaledPicture, m_grid);
    m_canvas = m_kept.isNull() ? m_picture : resampled(m_kept, m_grid).copy();
    for (PrintedText &printed : m_texts)
        printed.rendered = false;
    for (PreparedFigure &figure : m_figures)
        figure.prepared = false;
    for (const Verb &verb : m_verbs)
        draw(verb);
    notify();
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

// Wider runs, at a larger scale: blocks of 8 pixels of fixed size, then what is left. Apart, so
// that the narrow runs' switch stays small.
[[gnu::noinline]] void fillWideRows(uchar *line, qsizetype stride, int rows, int count, QRgb pixel)
{
    QRgb run[8];
    std::fill_n(run, 8, pixel);
    const int blocks = count / 8;
    const int rest = count % 8;
    for (int row = 0; row < rows; ++row, line += stride) {
        uchar *at = line;
        for (int block = 0; block < blocks; ++block, at += sizeof run)
            std::memcpy(at, run, sizeof run);
        std::fill_n(reinterpret_cast<QRgb *>(at), rest, pixel);
    }
}

// `rows` rows of `count` pixels from `line`, one row every `stride` bytes. The display's lines
// are 1 to 10 pixels wide at 100 % and 74 to 92 rows long: a pixel-by-pixel loop of unknown
// length, and asking the image for its bits on every row, cost several times the filling itself.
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
        fillWideRows(line, stride, rows, count, pixel);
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
    right = std::min(right, m_grid.columns - 1);
    bottom = std::min(bottom, m_grid.rows - 1);
    if (left > right || top > bottom)
        return;
    const qsizetype stride = m_canvas.bytesPerLine();
    uchar *first = m_canvas.bits() + top * stride + left * qsizetype(sizeof(QRgb));
    fillRows(first, stride, bottom - top + 1, right - left + 1, pixel);
}

namespace {
// The first pixel of a pen `pixels` wide at `position`. At 100 % the pen covers, around the pixel
// of its position, n / 2 pixels before it and the rest after. At another scale the pixel of the
// position becomes the `core` = penPixels(1) pixels from there on (all of which a press reads as
// the same whole x, so a line of the narrowest slit reads its own wavelength on every column,
// and its middle on any line) and the pen's other pixels share out around them, the odd one
// before.
int penStart(int position, int pixels, int core)
{
    return position - (pixels - core + 1) / 2;
}
} // namespace

void Surface::dot(QPoint centre, int width, QRgb pixel)
{
    const int n = penPixels(width);
    const int core = penPixels(1);
    const int left = penStart(centre.x(), n, core);
    const int top = penStart(centre.y(), n, core);
    if (width <= 2) { // a pixel or a square of them at 100 %, as big at every scale
        fillRect(left, top, left + n - 1, top + n - 1, pixel);
        return;
    }
    const int columns = m_grid.columns;
    const int rows = m_grid.rows;
    const qsizetype stride = m_canvas.bytesPerLine();
    uchar *bits = m_canvas.bits(); // once per dot, not once per row
    const std::vector<DiscRow> &disc = discRows(n);
    for (int j = 0; j < n; ++j) {
        const int row = top + j;
        if (row < 0 || row >= rows)
            continue;
        const int from = std::max(0, left + disc[size_t(j)].from);
        const int to = std::min(columns - 1, left + disc[size_t(j)].to);
        if (from <= to)
            fillRows(bits + row * stride + from * qsizetype(sizeof(QRgb)), stride, 1, to - from + 1,
                pixel);
    }
}

void Surface::stroke(QPoint a, QPoint b, int width, QRgb pixel)
{
    const int n = penPixels(width);
    if (a.x() == b.x()) {
        const int left = penStart(a.x(), n, penPixels(1));
        fillRect(left, std::min(a.y(), b.y()), left + n - 1, std::max(a.y(), b.y()), pixel);
    } else if (a.y() == b.y()) {
        const int top = penStart(a.y(), n, penPixels(1));
        fillRect(std::min(a.x(), b.x()), top, std::max(a.x(), b.x()), top + n - 1, pixel);
    } else {
        QPainter painter(&m_canvas);
        painter.setPen(QPen(QColor::fromRgb(pixel), n, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
    }
}

void Surface::draw(const Verb &verb)
{
    const QPoint at = m_grid.toPixel(verb.x, verb.y);
    switch (verb.kind) {
    case Verb::Dot:
        dot(at, verb.width, verb.pixel);
        return;
    case Verb::Stroke:
        stroke(at, m_grid.toPixel(verb.toX, verb.toY), verb.width, verb.pixel);
        return;
    case Verb::Drawing:
        drawFigure(m_figures[size_t(verb.text)]);
        return;
    case Verb::Text:
        break;
    }
    const qsizetype stride = m_canvas.bytesPerLine();
    uchar *bits = m_canvas.bits();
    for (const TextRun &run : textRuns(m_texts[size_t(verb.text)])) {
        const int y = at.y() + run.row;
        const int from = std::max(0, at.x() + run.from);
        const int to = std::min(m_grid.columns, at.x() + run.from + run.count); // exclusive
        if (y < 0 || y >= m_grid.rows || from >= to)
            continue;
        fillRows(
            bits + y * stride + from * qsizetype(sizeof(QRgb)), stride, 1, to - from, verb.pixel);
    }
}

void Surface::keep(const Verb &verb)
{
    m_verbs.push_back(verb);
    if (m_verbs.size() >= m_compactAt)
        compact();
}

size_t Surface::hashOf(const Verb &verb)
{
    // Its seven words mixed by multiplication, which the table's low bits then take.
    quint32 words[sizeof(Verb) / 4];
    std::memcpy(words, &verb, sizeof words);
    quint64 hash = 0;
    for (quint32 word : words)
        hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
    return size_t(hash ^ (hash >> 29));
}

void Surface::compact()
{
    // Drawn again later, a verb paints its pixels over whatever its earlier copy lay under or
    // over: without that copy the canvas comes out the same. A quiz draws its ruler and lines
    // over themselves on every frame. From the last verb back, each one not seen yet is kept: an
    // open-addressing table of the kept ones' places, twice as large as there are verbs.
    size_t tableSize = 1;
    while (tableSize < 2 * m_verbs.size())
        tableSize *= 2;
    std::vector<int> seen(tableSize, -1);
    std::vector<bool> last(m_verbs.size(), false); // the last copy of its verb
    for (size_t i = m_verbs.size(); i-- > 0;) {
        const Verb &verb = m_verbs[i];
        size_t slot = hashOf(verb) & (tableSize - 1);
        while (
            seen[slot] >= 0 && std::memcmp(&m_verbs[size_t(seen[slot])], &verb, sizeof verb) != 0)
            slot = (slot + 1) & (tableSize - 1);
        if (seen[slot] < 0) {
            seen[slot] = int(i);
            last[i] = true;
        }
    }
    size_t to = 0;
    for (size_t i = 0; i < m_verbs.size(); ++i) {
        if (last[i])
            m_verbs[to++] = m_verbs[i];
    }
    m_verbs.resize(to);
    // Thinned out by less than half, they would soon be again: the canvas is kept instead.
    if (m_verbs.size() > MaxKeptVerbs / 2)
        keepCanvas();
    m_compactAt = std::clamp(2 * m_verbs.size(), CompactAtLeast, MaxKeptVerbs);
}

void Surface::keepCanvas()
{
    m_kept = m_canvas.copy();
    m_verbs.clear();
    m_compactAt = CompactAtLeast;
}

void Surface::PSet(float x, float y, Colour colour)
{
    m_current = QPointF(x, y);
    const Verb verb {Verb::Dot, 0, quint16(std::min(m_drawWidth, 0xFFFF)), toQRgb(colour), x, y};
    draw(verb);
    keep(verb);
    notify();
}

void Surface::Line(float dx, float dy, Colour colour)
{
    const QPointF from = m_current;
    const QPointF to(from.x() + dx, from.y() + dy);
    m_current = to;
    const Verb verb {Verb::Stroke, 0, quint16(std::min(m_drawWidth, 0xFFFF)), toQRgb(colour),
        float(from.x()), float(from.y()), float(to.x()), float(to.y())};
    draw(verb);
    keep(verb);
    notify();
}

Colour Surface::Point(float x, float y) const
{
    const QPoint p = m_grid.toPixel(x, y);
    if (p.x() < 0 || p.y() < 0 || p.x() >= m_grid.columns || p.y() >= m_grid.rows)
        return NoColour;
    const auto *line = reinterpret_cast<const QRgb *>(m_canvas.constScanLine(p.y()));
    return fromQRgb(line[p.x()]);
}

const std::vector<Surface::TextRun> &Surface::textRuns(PrintedText &printed)
{
    if (printed.rendered)
        return printed.runs;
    // Set at the canvas's size, not blown up from 100 %.
    const QFont font = scaledFont(printed.font, m_scale);
    const QFontMetrics metrics(font);
    QImage mask(std::max(1, metrics.horizontalAdvance(printed.text)), std::max(1, metrics.height()),
        QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), printed.text);
    painter.end();
    // Kept as runs, so that printing writes the glyphs' pixels and looks at no others: the
    // ruler prints eight numbers on every frame.
    printed.runs.clear();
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
            printed.runs.push_back({row, from, column - from});
        }
    }
    printed.rendered = true;
    return printed.runs;
}

void Surface::Print(const QString &text)
{
    auto found = m_textOfFont.constFind(text);
    if (found == m_textOfFont.constEnd()) {
        found = m_textOfFont.insert(text, int(m_texts.size()));
        m_texts.push_back({text, m_font, {}});
    }
    Verb verb {Verb::Text, 0, 0, toQRgb(m_foreColor), float(m_current.x()), float(m_current.y())};
    verb.text = *found;
    draw(verb);
    keep(verb);
    notify();
}

void Surface::prepare(PreparedFigure &figure)
{
    // The steps drawn as PSet and Line draw them, on nothing: the pixels left are what they draw.
    QImage drawn(m_canvas.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(0);
    std::swap(m_canvas, drawn);
    for (const Figure::Step &step : figure.steps) {
        const QPoint at = m_grid.toPixel(step.x, step.y);
        if (step.stroke)
            stroke(at, m_grid.toPixel(step.toX, step.toY), step.width, step.pixel);
        else
            dot(at, step.width, step.pixel);
    }
    std::swap(m_canvas, drawn);
    std::vector<std::pair<int, int>> reach;
    int top = -1;
    int bottom = -1;
    for (int row = 0; row < drawn.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(row));
        int first = 0;
        int last = drawn.width() - 1;
        while (first <= last && line[first] == 0)
            ++first;
        while (last >= first && line[last] == 0)
            --last;
        reach.emplace_back(first, last);
        if (first <= last) {
            top = top < 0 ? row : top;
            bottom = row;
        }
    }
    figure.top = std::max(0, top);
    figure.reach.assign(reach.begin() + figure.top, reach.begin() + (bottom + 1));
    figure.pixels = top < 0 ? QImage() : drawn.copy(0, top, drawn.width(), bottom - top + 1);
    figure.prepared = true;
}

void Surface::drawFigure(PreparedFigure &figure)
{
    if (!figure.prepared)
        prepare(figure);
    const qsizetype stride = m_canvas.bytesPerLine();
    uchar *bits = m_canvas.bits();
    for (size_t r = 0; r < figure.reach.size(); ++r) {
        const auto [first, last] = figure.reach[r];
        const auto *in = reinterpret_cast<const QRgb *>(figure.pixels.constScanLine(int(r)));
        auto *out = reinterpret_cast<QRgb *>(bits + (figure.top + qsizetype(r)) * stride);
        // A select the compiler turns into vector operations: the figure's pixel where it has one.
        for (int column = first; column <= last; ++column)
            out[column] = in[column] != 0 ? in[column] : out[column];
    }
}

void Surface::Draw(const Figure &figure)
{
    auto found = std::find_if(m_figures.begin(), m_figures.end(),
        [&figure](const PreparedFigure &prepared) { return prepared.id == figure.m_id; });
    if (found == m_figures.end()) {
        PreparedFigure prepared;
        prepared.id = figure.m_id;
        prepared.steps = figure.m_steps;
        m_figures.push_back(std::move(prepared));
        found = m_figures.end() - 1;
    }
    if (!figure.m_steps.empty()) {
        const Figure::Step &last = figure.m_steps.back();
        m_current = QPointF(last.toX, last.toY);
    }
    Verb verb {Verb::Drawing, 0, 0, 0, float(m_current.x()), float(m_current.y())};
    verb.text = qint32(found - m_figures.begin());
    draw(verb);
    keep(verb);
    notify();
}

void Surface::Cls()
{
    // The picture's own pixels, shared: the first drawing after it copies them (QImage detaches),
    // so an erase costs nothing until then, and the pixels the view shows are never written.
    m_canvas = m_picture;
    m_verbs.clear();
    m_compactAt = CompactAtLeast;
    m_kept = QImage();
    if (m_texts.size() > MaxTexts) {
        m_texts.clear();
        m_textOfFont.clear();
    }
    if (m_figures.size() > MaxFigures)
        m_figures.clear();
    notify();
}

} // namespace forms

/*
 * Turns key events into a column of the 100 % grid and a choice of two rows, and draws the cursor
 * they give. key() changes that state and only names the action; making the press and repainting
 * are left to its caller. pixel() maps the state to the canvas afresh at each call, and
 * position(), the walks and paint() all go through it, so a change of scale needs no update here.
 * Until setHeights() is called, key() turns down every key.
 */
#include "stripcursor.h"

#include "surface.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace forms {

namespace {
constexpr int Dash = 3; // pixels: the line alternates white and black dashes this long
} // namespace

// Only a reference is kept, so the surface must outlive the cursor.
StripCursor::StripCursor(const Surface &surface)
    : m_surface(surface)
{
}

// A later call puts the cursor back in the middle of the upper row, but does not show or hide it.
void StripCursor::setHeights(float upperY, float lowerY)
{
    m_enabled = true;
    m_upperY = upperY;
    m_lowerY = lowerY;
    m_lower = false;
    m_column = m_surface.unscaledGrid().columns / 2;
}

// Order counts: key() takes the first entry whose modifier is held, so a second step for the same
// modifier is never reached.
void StripCursor::setStep(Qt::KeyboardModifier modifier, Step step)
{
    m_steps.emplace_back(modifier, std::move(step));
}

QPoint StripCursor::pixel() const
{
    const PixelGrid &unscaled = m_surface.unscaledGrid();
    const float y = m_lower ? m_lowerY : m_upperY;
    // The largest whole x up to the column's end may belong to an earlier column: one that spans
    // 4.1 to 4.6 gives 4, which maps back to its neighbour, so the centre, 4.35, is used instead.
    const float whole = std::floor(unscaled.lastXOfColumn(m_column));
    const float x = unscaled.toPixel(whole, y).x() == m_column
        ? whole
        : float(unscaled.toUser(QPointF(m_column + 0.5, 0)).x());
    const QPoint at = m_surface.toPixel(x, y);
    // Only x is held inside the canvas; the row is passed on as the height gives it.
    return {std::clamp(at.x(), 0, m_surface.size().width() - 1), at.y()};
}

void StripCursor::setWalk(Qt::KeyboardModifier modifier, Walk walk)
{
    m_walks.emplace_back(modifier, std::move(walk));
}

QString StripCursor::reading() const
{
    if (!m_walked.isEmpty())
        return m_walked;
    return m_reading ? m_reading(position()) : QString();
}

QPointF StripCursor::position() const
{
    return m_surface.pressPosition(pixel());
}

// Steps and walks may answer with a column beyond either edge; the clamp here is what stops them.
void StripCursor::moveToColumn(int column)
{
    m_column = std::clamp(column, 0, m_surface.unscaledGrid().columns - 1);
}

StripCursor::KeyAction StripCursor::key(const QKeyEvent *event)
{
    if (!m_enabled)
        return KeyAction::None;
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        return event->isAutoRepeat() ? KeyAction::Taken : KeyAction::LeftPress;
    // The modifiers must be Shift alone, unlike those of the arrows below. With right presses off,
    // the key falls through to the default case and is left to others.
    const bool menu
        = key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menu && m_rightPressKeys)
        return event->isAutoRepeat() ? KeyAction::Taken : KeyAction::RightPress;
    // Press keys have returned by now, so a walk's text outlives a press made at its place.
    m_walked.clear();
    // Other modifiers may be down as well: a step for Ctrl also answers to Ctrl+Shift.
    auto held = [event](const auto &entry) { return event->modifiers().testFlag(entry.first); };
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = key == Qt::Key_Left ? -1 : 1;
        const auto walk = std::find_if(m_walks.begin(), m_walks.end(), held);
        const auto step = std::find_if(m_steps.begin(), m_steps.end(), held);
        if (walk != m_walks.end()) {
            // A walk that finds nothing leaves the column alone, yet its text still replaces the
            // reading and the key counts as a move.
            const Walked walked = walk->second(pixel(), direction);
            if (walked.column)
                moveToColumn(*walked.column);
            m_walked = walked.said;
        } else if (step != m_steps.end()) {
            moveToColumn(step->second(m_column, direction));
        } else {
            moveToColumn(m_column + direction);
        }
        break;
    }
    case Qt::Key_Home:
        m_column = 0;
        break;
    case Qt::Key_End:
        m_column = m_surface.unscaledGrid().columns - 1;
        break;
    case Qt::Key_Up:
        m_lower = false;
        break;
    case Qt::Key_Down:
        m_lower = true;
        break;
    default:
        return KeyAction::None;
    }
    m_shown = true;
    return KeyAction::Moved;
}

void StripCursor::paint(QPainter &painter, QPoint origin) const
{
    if (!m_shown)
        return;
    // Sizes of 100 % in the canvas's pixels: a 1-pixel line is as wide as a 1-pixel pen.
    const double scale = m_surface.scale();
    // Never below 1, so nothing vanishes at a small scale. At 1.5 the unit is 2 pixels and a dash
    // 5 (4.5 rounded up).
    const auto pixels = [scale](int n) { return std::max(1, int(std::lround(n * scale))); };
    const int unit = pixels(1);
    const int dash = pixels(Dash);
    const QPoint at = pixel();
    const int x = origin.x() + at.x();
    const int top = origin.y();
    const int height = m_surface.size().height();
    // Dashed in white and black, so that it shows on either band and looks like no spectral line.
    for (int y = 0; y < height; y += 2 * dash) {
        // The last pair is cut at the canvas's foot: with 74 rows and dashes of 3, the one at 72
        // gets 2 white rows and no black.
        painter.fillRect(x, top + y, unit, std::min(dash, height - y), Qt::white);
        painter.fillRect(
            x, top + y + dash, unit, std::clamp(height - y - dash, 0, dash), Qt::black);
    }
    // Where a press reads: the pixel in a white ring in a black one, each a pixel wide.
    const int row = top + at.y();
    const QRect spot(x, row, unit, unit);
    const auto ring = [&painter](const QRect &r, int width, Qt::GlobalColor colour) {
        painter.fillRect(r.left(), r.top(), r.width(), width, colour);
        painter.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, colour);
        painter.fillRect(r.left(), r.top(), width, r.height(), colour);
        painter.fillRect(r.right() - width + 1, r.top(), width, r.height(), colour);
    };
    // At 100 % the black ring is 7 pixels across and the white one 5; the 3 by 3 pixels inside
    // keep the picture and the line.
    ring(spot.adjusted(-3 * unit, -3 * unit, 3 * unit, 3 * unit), unit, Qt::black);
    ring(spot.adjusted(-2 * unit, -2 * unit, 2 * unit, 2 * unit), unit, Qt::white);

    // The caption, black on white in a black edge, beside the line at the top; to its left
    // where the right edge is near.
    const QString text = caption();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    const QSize box(metrics.horizontalAdvance(text) + pixels(6), metrics.height() + pixels(2));
    int left = x + pixels(5);
    // On a canvas 600 wide, a box of 56 beside x = 560 would end at 621, so it starts at 499 and
    // keeps its gap of 5.
    if (left + box.width() > origin.x() + m_surface.size().width())
        left = x - pixels(5) - box.width();
    const QRect rect(QPoint(left, top + pixels(2)), box);
    painter.fillRect(rect, Qt::white);
    ring(rect, unit, Qt::black);
    painter.setPen(Qt::black);
    painter.drawText(rect, Qt::AlignCenter, text);
}

// The returned function holds the surface by reference and must not be called after it is gone. It
// reads the grid at each call, so it follows a new frame.
StripCursor::Step wholeUnitsStep(const Surface &surface, float units)
{
    return [&surface, units](int column, int direction) {
        const PixelGrid &unscaled = surface.unscaledGrid();
        const float whole = std::floor(unscaled.lastXOfColumn(column));
        return unscaled.toPixel(whole + float(direction) * units, unscaled.top).x();
    };
}

} // namespace forms

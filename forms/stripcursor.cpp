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

StripCursor::StripCursor(const Surface &surface)
    : m_surface(surface)
{
}

void StripCursor::setHeights(float upperY, float lowerY)
{
    m_enabled = true;
    m_upperRow = m_surface.toPixel(m_surface.scaleLeft(), upperY).y();
    m_lowerRow = m_surface.toPixel(m_surface.scaleLeft(), lowerY).y();
    m_row = m_upperRow;
    m_column = m_surface.size().width() / 2;
}

void StripCursor::setStep(Qt::KeyboardModifier modifier, Step step)
{
    m_steps.emplace_back(modifier, std::move(step));
}

QPointF StripCursor::position() const
{
    return m_surface.pressPosition(pixel());
}

void StripCursor::moveToColumn(int column)
{
    m_column = std::clamp(column, 0, m_surface.size().width() - 1);
}

StripCursor::KeyAction StripCursor::key(const QKeyEvent *event)
{
    if (!m_enabled)
        return KeyAction::None;
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        return event->isAutoRepeat() ? KeyAction::Taken : KeyAction::LeftPress;
    const bool menu
        = key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menu && m_rightPressKeys)
        return event->isAutoRepeat() ? KeyAction::Taken : KeyAction::RightPress;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = key == Qt::Key_Left ? -1 : 1;
        const auto step = std::find_if(m_steps.begin(), m_steps.end(),
            [event](const auto &s) { return event->modifiers().testFlag(s.first); });
        if (step != m_steps.end())
            moveToColumn(step->second(m_column, direction));
        else
            moveToColumn(m_column + direction);
        break;
    }
    case Qt::Key_Home:
        m_column = 0;
        break;
    case Qt::Key_End:
        m_column = m_surface.size().width() - 1;
        break;
    case Qt::Key_Up:
        m_row = m_upperRow;
        break;
    case Qt::Key_Down:
        m_row = m_lowerRow;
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
    const int x = origin.x() + m_column;
    const int top = origin.y();
    const int height = m_surface.size().height();
    // Dashed in white and black, so that it shows on either band and looks like no spectral line.
    for (int y = 0; y < height; y += 2 * Dash) {
        painter.fillRect(x, top + y, 1, std::min(Dash, height - y), Qt::white);
        painter.fillRect(x, top + y + Dash, 1, std::clamp(height - y - Dash, 0, Dash), Qt::black);
    }
    // Where a press reads: a white square in a black one, around the pixel.
    const int row = top + m_row;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    painter.drawRect(x - 3, row - 3, 6, 6);
    painter.setPen(Qt::white);
    painter.drawRect(x - 2, row - 2, 4, 4);

    // The caption, black on white in a black edge, beside the line at the top; to its left
    // where the right edge is near.
    const QString text = caption();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(painter.font());
    const QSize box(metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    int left = x + 5;
    if (left + box.width() > origin.x() + m_surface.size().width())
        left = x - 5 - box.width();
    const QRect rect(QPoint(left, top + 2), box);
    painter.fillRect(rect, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.drawText(rect, Qt::AlignCenter, text);
}

StripCursor::Step wholeUnitsStep(const Surface &surface, float units)
{
    return [&surface, units](int column, int direction) {
        const float whole = std::floor(surface.lastXOfColumn(column));
        return surface.toPixel(whole + float(direction) * units, surface.scaleTop()).x();
    };
}

} // namespace forms

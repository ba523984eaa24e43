#include "picturebox.h"

#include "mousebutton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace forms {

namespace {
const QEvent::Type CheckCanvas = QEvent::Type(QEvent::User + 1);
} // namespace

PictureBox::PictureBox(QWidget *parent, const QImage &picture, QSize drawingArea, Colour background)
    : QWidget(parent)
    , m_surface(picture, drawingArea, background)
    , m_shown(m_surface.canvas().copy())
    , m_backColor(background)
    , m_cursor(m_surface)
    , m_speech(this)
    , m_focusVisible(new FocusVisible(this))
{
    m_surface.setChangeListener([this] { scheduleCheck(); });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(drawingArea + QSize(2 * Border, 2 * Border));
}

void PictureBox::scheduleCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    QCoreApplication::postEvent(this, new QEvent(CheckCanvas), Qt::LowEventPriority);
}

void PictureBox::syncShown()
{
    m_checkPending = false;
    const QImage &canvas = m_surface.canvas();
    if (std::memcmp(canvas.constBits(), m_shown.constBits(), size_t(canvas.sizeInBytes())) == 0)
        return;
    std::memcpy(m_shown.bits(), canvas.constBits(), size_t(canvas.sizeInBytes()));
    update(QRect(QPoint(Border, Border), canvas.size()));
    m_speech.pictureChanged();
}

bool PictureBox::event(QEvent *event)
{
    if (event->type() == CheckCanvas) {
        syncShown();
        return true;
    }
    return QWidget::event(event);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    ++m_repaints;
    QPainter painter(this);
    drawSunkenBorder(painter, rect());
    m_focusVisible->paint(painter); // over the border, which is exactly as wide as the ring
    // Whole pixels, never smoothed: at any scale the lines keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(rect().adjusted(Border, Border, -Border, -Border));
    painter.drawImage(QPoint(Border, Border), m_shown);
    m_cursor.paint(painter, QPoint(Border, Border)); // over the view, never into the canvas
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_onMouseDown)
        return;
    if (m_cursor.isShown()) {
        m_cursor.hide();
        update();
    }
    const QPointF local = event->position() - QPointF(Border, Border);
    const QPoint pixel(int(std::floor(local.x())), int(std::floor(local.y())));
    const QSize area = m_surface.size();
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= area.width() || pixel.y() >= area.height())
        return;
    const QPointF user = m_surface.pressPosition(pixel);
    m_onMouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(user.x()),
        float(user.y()));
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    switch (m_cursor.key(event)) {
    case StripCursor::KeyAction::Moved:
        update();
        if (const QString reading = m_cursor.reading(); !reading.isEmpty())
            m_speech.announce(reading);
        return;
    case StripCursor::KeyAction::LeftPress:
        pressAtCursor(1);
        return;
    case StripCursor::KeyAction::RightPress:
        pressAtCursor(2);
        return;
    case StripCursor::KeyAction::Taken:
        return;
    case StripCursor::KeyAction::None:
        break;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::pressAtCursor(int button)
{
    if (!m_cursor.isShown()) {
        m_cursor.show();
        update();
    }
    if (!m_onMouseDown)
        return;
    const QPointF user = m_cursor.position();
    m_onMouseDown(button, 0, float(user.x()), float(user.y()));
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    m_cursor.hide();
    QWidget::focusOutEvent(event); // repaints
}

void PictureBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

} // namespace forms

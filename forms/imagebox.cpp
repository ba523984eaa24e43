#include "imagebox.h"

#include "focusmark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

ImageBox::ImageBox(QWidget *parent, const QImage &picture, bool stretch)
    : QWidget(parent)
    , m_picture(picture)
    , m_stretch(stretch)
{
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    } else {
        painter.drawImage(QPoint(0, 0), m_picture);
    }
    painter.end();
    if (hasFocus())
        drawFocusMark(this);
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this) && m_onClick)
        m_onClick();
}

void ImageBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_onClick || !m_keyClick.press(event))
        QWidget::keyPressEvent(event);
}

void ImageBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_onClick || !KeyClick::takes(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (m_keyClick.release(event))
        m_onClick();
}

} // namespace forms

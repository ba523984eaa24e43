#include "imagebox.h"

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
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_pressed = event->button() == Qt::LeftButton;
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_onClick)
        m_onClick();
}

} // namespace forms

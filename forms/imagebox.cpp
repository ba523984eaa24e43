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
    m_click.press(event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this) && m_onClick)
        m_onClick();
}

} // namespace forms

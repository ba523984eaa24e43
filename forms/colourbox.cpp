/*
 * Paints a flat colour inside a sunken border, and accepts mouse presses and context menu requests
 * without acting on them.
 */
#include "colourbox.h"

#include "sunkenborder.h"
#include "twips.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

ColourBox::ColourBox(QWidget *parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must cover the whole rectangle: the border
    // and the fill together do.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourBox::setBackColor(Colour colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

void ColourBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal zoom = zoomOf(this);
    drawSunkenBorder(painter, rect(), zoom);
    const int b = sunkenBorderWidth(zoom);
    painter.fillRect(rect().adjusted(b, b, -b, -b), toQColor(m_backColor));
}

void ColourBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ColourBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

} // namespace forms

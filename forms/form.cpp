#include "form.h"

#include "twips.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace forms {

Form::Form()
    : QWidget(nullptr)
{
    setAutoFillBackground(true);
}

void Form::setBackColor(Colour colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
}

float Form::ScaleHeight() const
{
    if (isMinimized())
        return 0;
    return float(height() * TwipsPerPixel);
}

void Form::placeClientTwips(float left, float top, float width, float height)
{
    setGeometry(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void Form::raiseResize()
{
    if (m_onResize)
        m_onResize();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    raiseResize();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising and restoring change ScaleHeight without a resize of the widget.
    if (event->type() == QEvent::WindowStateChange)
        raiseResize();
}

void Form::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this) && m_onClick)
        m_onClick();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_onClose && !m_onClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Form::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_onEscape) {
        event->accept();
        m_onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace forms

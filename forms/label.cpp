#include "label.h"

#include <QMouseEvent>
#include <QPalette>

namespace forms {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_backColor = fromQColor(palette().color(QPalette::Button));
    m_foreColor = fromQColor(palette().color(QPalette::ButtonText));
    setBackColor(m_backColor);
    setForeColor(m_foreColor);
}

void Label::setBackColor(Colour colour)
{
    m_backColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
}

void Label::setForeColor(Colour colour)
{
    m_foreColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(p);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this) && m_onClick)
        m_onClick();
}

} // namespace forms

#include "commandbutton.h"

#include <QPalette>

namespace forms {

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_onClick)
            m_onClick();
    });
}

void CommandButton::setBackColor(Colour colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, toQColor(colour));
    setPalette(p);
}

} // namespace forms

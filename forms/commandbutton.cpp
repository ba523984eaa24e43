#include "commandbutton.h"

#include "focusvisible.h"
#include "keyclick.h"

#include <QKeyEvent>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {

CommandButton::CommandButton(QWidget *parent)
    : QPushButton(parent)
{
    installFocusVisibleRule(); // the style draws the focus by it
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (m_onClick)
            m_onClick();
    });
}

void CommandButton::setBackColor(Colour colour)
{
    m_graphical = true;
    m_backColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::Button, toQColor(colour));
    setPalette(p);
    update();
}

void CommandButton::paintEvent(QPaintEvent *event)
{
    if (!m_graphical) {
        QPushButton::paintEvent(event);
        return;
    }
    // Fusion pales and desaturates a button's colour into a gradient; the face is to show the
    // colour itself. The style still draws the edge (with its focus ring) and the caption.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QColor face = toQColor(m_backColor);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), isDown() ? face.darker(115) : face);
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

// Return presses the button as Space does: down while the key is down, a click on its release.
void CommandButton::keyPressEvent(QKeyEvent *event)
{
    handleReturnAsSpace(event, [this](QKeyEvent *key) { QPushButton::keyPressEvent(key); });
}

void CommandButton::keyReleaseEvent(QKeyEvent *event)
{
    handleReturnAsSpace(event, [this](QKeyEvent *key) { QPushButton::keyReleaseEvent(key); });
}

} // namespace forms

#pragma once

#include "colour.h"

#include <QPushButton>

#include <functional>

namespace forms {

// A command button. In the graphical style it shows its own background colour.
class CommandButton : public QPushButton
{
public:
    explicit CommandButton(QWidget *parent);

    // Makes the button graphical: its face is this colour, flat, a shade darker while pressed.
    void setBackColor(Colour colour);
    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool m_graphical = false;
    Colour m_backColor = White;
    std::function<void()> m_onClick;
};

} // namespace forms

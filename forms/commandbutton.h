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

    void setBackColor(Colour colour);
    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }

private:
    std::function<void()> m_onClick;
};

} // namespace forms

#pragma once

#include "colour.h"

#include <QPushButton>

#include <functional>

namespace forms {

// A check box in its graphical style: a push button that stays pressed while its Value is 1.
// Storing a new Value from code raises Click at once, before the store returns, as a user click
// does; storing the value it already has raises nothing.
class ToggleButton : public QPushButton
{
public:
    explicit ToggleButton(QWidget *parent);

    int Value() const { return m_value; }
    void setValue(int value);

    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void raiseClick();

    int m_value = 0;
    std::function<void()> m_onClick;
};

} // namespace forms

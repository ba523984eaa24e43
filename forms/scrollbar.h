#pragma once

#include "focusvisible.h"

#include <QScrollBar>

#include <functional>

namespace forms {

// A horizontal scroll bar whose Change follows every change of its value. The left button alone
// works it: a middle press does nothing (Qt's style would jump the knob to the pointer and drag
// it), as on every button of the window. It has no context menu: Qt's own is English, and a right
// click would swallow the next click.
class ScrollBar : public QScrollBar
{
public:
    ScrollBar(QWidget *parent, int minimum, int maximum, int value);

    int Value() const { return value(); }
    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }
    FocusVisible *focusVisible() { return m_focusVisible; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_onChange;
    FocusVisible *m_focusVisible; // a child object
};

} // namespace forms

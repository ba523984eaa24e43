#pragma once

class QMouseEvent;
class QWidget;

namespace forms {

// The Click of labels, pictures and windows: a left press and a left release inside the control.
// It takes both events, so that they never travel on to the window behind.
class ClickDetector
{
public:
    void press(QMouseEvent *event);
    bool release(QMouseEvent *event, const QWidget *control); // true: that was a Click

private:
    bool m_pressed = false;
};

} // namespace forms

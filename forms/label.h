#pragma once

#include "clickdetector.h"
#include "colour.h"
#include "keyclick.h"

#include <QLabel>

#include <functional>

namespace forms {

// A label with an opaque background, plain text (repeated blanks matter) and word wrap.
// It takes the presses made on it, so they never reach the window behind. A label that is given
// the focus (Tab only) clicks with Space or Return and shows its focus mark by the focus-visible
// rule (focusvisible.h), and is a button to a screen reader.
class Label : public QLabel
{
public:
    explicit Label(QWidget *parent);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption);

    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour colour);
    Colour ForeColor() const { return m_foreColor; }
    void setForeColor(Colour colour);

    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
    bool clickable() const { return bool(m_onClick); }
    void click(); // what a click does; a screen reader's "Press" comes here

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Colour m_backColor = White;
    Colour m_foreColor = Black;
    ClickDetector m_click;
    KeyClick m_keyClick;
    std::function<void()> m_onClick;
};

} // namespace forms

#pragma once

#include "colour.h"

#include <QObject>

#include <functional>

class QPainter;
class QWidget;

namespace forms {

// The "focus visible" convention for a control that draws its own focus mark: the mark shows
// while the control has the keyboard focus and the learner is using the keyboard there, that is
// when the focus came by Tab or Shift+Tab, or after a key press in the control. Focus given at
// start-up, from code or by a mouse press shows no mark, and a mouse press hides it again.
// Leaving the window and coming back keeps what was shown.
//
// It watches the control's events itself. The mark is a ring along the control's edge, drawn by
// paint() from the control's paintEvent; only the ring is repainted when the mark comes or goes.
class FocusVisible : public QObject
{
public:
    static constexpr int RingWidth = 2; // pixels: as wide as the picture box's border

    explicit FocusVisible(QWidget *control);

    bool isVisible() const;
    // Draws the ring if the mark is visible, from the control's paintEvent, over its edge.
    void paint(QPainter &painter) const;
    // Called after the ring's repaint is scheduled, whenever isVisible() changes.
    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setByKeyboard(bool byKeyboard);
    void changed();

    QWidget *m_control;
    bool m_byKeyboard = false; // the focus came, or was last used, by the keyboard
    bool m_shown = false;      // what the control shows now
    std::function<void()> m_onChange;
};

// Dark blue, over 7:1 against the windows' light grey (sRGB contrast ratio).
constexpr Colour FocusMarkColour = rgb(0, 60, 160);

} // namespace forms

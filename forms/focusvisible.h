#pragma once

#include "colour.h"

#include <QObject>

#include <functional>

class QPainter;
class QRegion;
class QWidget;

namespace forms {

// The one "focus visible" rule of every control in the program's windows: the control that has
// the keyboard focus shows its focus mark while its window is in keyboard use. A window comes into
// keyboard use with any key pressed in it (Tab and Shift+Tab too; a modifier alone is none) or a
// focus that a key brought there (Tab, Shift+Tab, a shortcut), and leaves it with the next mouse
// press, of any button, anywhere in it. A window starts out without, so a session with the mouse
// alone never shows a mark; focus given from code, and leaving the window and coming back, keep
// what was shown.
//
// The rule is an application event filter, installed by the first control or window made. The
// state of a window is Qt's own Qt::WA_KeyboardFocusChange, from which the style draws the focus
// of Qt's buttons (Qt sets it on Tab but never clears it); when the rule changes it, the window's
// focused control is repainted.
void installFocusVisibleRule();
// Whether `control` shows its focus mark now.
bool isFocusVisible(const QWidget *control);

// The focus mark of a control that draws its own: a ring along its edge, drawn by paint() from
// the control's paintEvent. When the mark comes or goes by the rule alone, only the ring is
// repainted.
class FocusVisible : public QObject
{
public:
    static constexpr int RingWidth = 2; // pixels at 100 %: as wide as the picture box's border

    explicit FocusVisible(QWidget *control);

    bool isVisible() const;
    // Draws the ring if the mark is visible, from the control's paintEvent, over its edge.
    void paint(QPainter &painter) const;
    // The same over `ring`, in the painter's coordinates, for a control whose edge is not
    // RingWidth of its own pixels (a picture box at another scale).
    void paint(QPainter &painter, const QRegion &ring) const;
    // Called after the ring's repaint is scheduled, whenever isVisible() changes.
    void setOnChange(std::function<void()> handler) { m_onChange = std::move(handler); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void changed();

    QWidget *m_control;
    bool m_shown = false; // what the control shows now
    std::function<void()> m_onChange;
};

// Dark blue, over 7:1 against the windows' light grey (sRGB contrast ratio).
constexpr Colour FocusMarkColour = rgb(0, 60, 160);

} // namespace forms

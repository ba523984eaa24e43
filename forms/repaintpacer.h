#pragma once

#include <QObject>

class QWidget;

namespace forms {

class PacedJob;

// Paces a window's repaints to the screen: whatever its controls ask for, with update() or with
// repaint(), the window paints what is due and hands it to the screen as a PacedJob runs, the
// few paints of a click at once, in a flood once a screen refresh, never once an input. A push
// button repaints itself at once on every press and release, and each such repaint waits for the X
// server to finish showing the last one: under a flood of clicks the program would spend its time
// waiting. Exposed areas are painted at once as before: only the window's update requests are
// paced.
//
// Installed on each top-level Form. The paint that it lets through is the window's own update
// request, so everything Qt merges into one paint (the dirty regions of every control) still is.
class RepaintPacer final : public QObject
{
public:
    explicit RepaintPacer(QWidget *window);

    // Paints now what the pacer of that window holds back, if it has one and holds anything back
    // (tests).
    static void paintPending(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    PacedJob *m_paint; // a child
    bool m_painting = false;
};

} // namespace forms

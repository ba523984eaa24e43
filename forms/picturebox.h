#pragma once

#include "colour.h"
#include "focusvisible.h"
#include "stripcursor.h"
#include "stripspeech.h"
#include "sunkenborder.h"
#include "surface.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace forms {

// The view of a strip: shows its Surface inside a sunken 2-pixel border and reports presses on
// it, by the mouse or by the keyboard at its cursor, in the surface's user frame.
//
// The canvas changes more often than the screen needs to: a frame that is painted anew can give
// back the picture on show (a button pressed and released within one frame's wait, a probe's
// ruler over the ruler). So a change only schedules a check; the check runs when events are next
// dispatched (a frame is then complete), and copies the canvas to the shown picture and repaints
// only if the canvas differs from what the screen last showed.
//
// Its parts each do one job: the keyboard cursor (StripCursor: where keys press, drawn over the
// view and never into the canvas), what a screen reader hears (StripSpeech, told whenever the
// shown picture changed) and the focus mark (FocusVisible, on the border). The owner gives the
// cursor its heights, captions and steps, and the speech its describer.
class PictureBox : public QWidget
{
public:
    using MouseDown = std::function<void(int button, int shift, float x, float y)>;

    static constexpr int Border = SunkenBorderWidth;
    static_assert(Border == FocusVisible::RingWidth, "the focus mark covers the border exactly");

    PictureBox(QWidget *parent, const QImage &picture, QSize drawingArea, Colour background);

    Surface &surface() { return m_surface; }
    const Surface &surface() const { return m_surface; }
    // What the drawing area shows where the picture does not reach.
    Colour BackColor() const { return m_backColor; }

    void setOnMouseDown(MouseDown handler) { m_onMouseDown = std::move(handler); }

    StripCursor &cursor() { return m_cursor; }
    const StripCursor &cursor() const { return m_cursor; }
    StripSpeech &speech() { return m_speech; }
    const StripSpeech &speech() const { return m_speech; }
    const FocusVisible *focusVisible() const { return m_focusVisible; }
    FocusVisible *focusVisible() { return m_focusVisible; }

    // What the screen shows (or will show at the next paint); tests compare it with frames.
    const QImage &shownImage() const { return m_shown; }
    int repaintCount() const { return m_repaints; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void pressAtCursor(int button);
    void scheduleCheck();
    void syncShown();

    Surface m_surface;
    QImage m_shown;
    Colour m_backColor;
    bool m_checkPending = false;
    int m_repaints = 0;
    MouseDown m_onMouseDown;
    StripCursor m_cursor;
    StripSpeech m_speech;
    FocusVisible *m_focusVisible; // a child object
};

} // namespace forms

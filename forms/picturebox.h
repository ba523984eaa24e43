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
// It is drawn at the device's resolution: its zoom times the device pixel ratio of its screen is
// the surface's scale k, and the canvas fills the box's device pixels inside a border of whole
// device pixels (round(2k), its outer ring round(k); on the right and at the bottom what the
// box's device pixels leave, as many or one more). A press reports the canvas pixel
// under the pointer. A change of zoom, of screen or of the screen's pixel ratio makes the
// surface draw what it shows again at the new resolution.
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
// cursor its heights, captions and steps, and the speech its describer. The cursor's caption is
// set in the box's font, which is its size at 100 % like the surface's.
class PictureBox : public QWidget
{
public:
    using MouseDown = std::function<void(int button, int shift, float x, float y)>;

    static constexpr int Border = SunkenBorderWidth; // at 100 %
    static_assert(Border == FocusVisible::RingWidth, "the focus mark covers the border exactly");

    PictureBox(QWidget *parent, const QImage &picture, QSize drawingArea, Colour background);

    Surface &surface() { return m_surface; }
    const Surface &surface() const { return m_surface; }
    // What the drawing area shows where the picture does not reach.
    Colour BackColor() const { return m_backColor; }

    void setOnMouseDown(MouseDown handler) { m_onMouseDown = std::move(handler); }

    // 1 is 100 %: the box's size, border included, becomes its size at 100 % times `zoom`, and
    // the surface's scale `zoom` times the device pixel ratio.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }
    // The border on the left and at the top, in device pixels.
    int borderPixels() const { return m_borderPixels; }
    // Where the canvas lies in the box, in device pixels from the box's first one.
    QRect canvasRect() const { return {QPoint(m_borderPixels, m_borderPixels), m_surface.size()}; }
    // The canvas pixel under a position in the box (perhaps outside the canvas), and the position
    // of a canvas pixel's centre: in the box's own coordinates, as mouse events give them.
    QPoint canvasPixelAt(QPointF position) const;
    QPointF positionOfCanvasPixel(QPoint pixel) const;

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
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void pressAtCursor(int button);
    void scheduleCheck();
    void syncShown();
    void updateResolution();
    void repaintCanvas();
    QPoint deviceOrigin() const; // the box's first device pixel in its window

    Surface m_surface;
    QImage m_shown;
    Colour m_backColor;
    QSize m_unzoomedSize;
    qreal m_zoom = 1;
    qreal m_ratio = 1; // the device pixel ratio the canvas is made for
    int m_borderPixels = Border;
    bool m_checkPending = false;
    int m_repaints = 0;
    MouseDown m_onMouseDown;
    StripCursor m_cursor;
    StripSpeech m_speech;
    FocusVisible *m_focusVisible; // a child object
};

} // namespace forms

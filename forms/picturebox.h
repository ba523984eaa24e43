#pragma once

#include "announcer.h"
#include "colour.h"
#include "focusvisible.h"
#include "stripcursor.h"
#include "surface.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace forms {

// Shows a Surface inside a sunken 2-pixel border and reports presses in the surface's user frame.
// Without a picture it is a plain box in its BackColor (the colour-mixing swatch).
//
// The canvas changes more often than the screen needs to: a frame that is painted anew can give
// back the picture on show (a button pressed and released within one frame's wait, a probe's
// ruler over the ruler). So a change only schedules a check; the check runs when events are next
// dispatched (a frame is then complete), and repaints only if the canvas differs from what the
// screen last showed.
class PictureBox : public QWidget
{
public:
    using MouseDown = std::function<void(int button, int shift, float x, float y)>;

    static constexpr int Border = 2;
    static_assert(Border == FocusVisible::RingWidth, "the focus mark covers the border exactly");

    PictureBox(QWidget *parent, const QImage &picture, QSize drawingArea, Colour background);
    explicit PictureBox(QWidget *parent); // no picture, no surface

    // The drawing surface; asked of a box without one (the swatch), it ends the program at once
    // with a message that names the box.
    Surface &surface();
    const Surface &surface() const;
    bool hasSurface() const { return bool(m_surface); }

    Colour BackColor() const { return m_backColor; }
    void setBackColor(Colour colour);

    void setOnMouseDown(MouseDown handler) { m_onMouseDown = std::move(handler); }
    // The user position a press on a pixel of the drawing area reports.
    QPointF pressPosition(QPoint pixel) const;

    // What a screen reader hears about the box, its accessible description, spoken when the box
    // gets the focus: the last result that a handler reported (a probe, a pick), then what the
    // picture shows as the describer reads it from shownImage(). The describer runs when it is
    // set and whenever the shown picture changes, with the repaint check: never once a frame.
    using Describe = std::function<QString()>;
    void setDescriber(Describe describer);
    const QString &pictureText() const { return m_pictureText; }
    // A result is also said at once, through the box's announcer; an empty one, when the labels
    // that showed it are emptied, is said by nothing. announce() says a message
    // that the description does not keep (where a cursor stands).
    void setResultText(const QString &text);
    void announce(const QString &text);
    const Announcer *announcer() const { return m_announcer; }

    // The keyboard cursor, once its heights are set: Space and Return make a left-button press
    // at it, exactly as a mouse press on that pixel, and with right presses on, the Menu key and
    // Shift+F10 (the usual stand-ins for a right click) make a right-button one. Each move says
    // what the reading says of the cursor's place.
    using CursorReading = std::function<QString(float x, float y)>;
    void setCursorHeights(float upperY, float lowerY);
    void setCursorReading(CursorReading reading) { m_cursorReading = std::move(reading); }
    void setRightPressKeys(bool on) { m_rightPressKeys = on; }
    const StripCursor &cursor() const { return *m_cursor; }

    // The focus mark goes on the border, so the drawing area looks the same with or without it.
    // Only a box with a surface takes the focus.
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
    void describe();

    std::unique_ptr<Surface> m_surface;
    QImage m_shown;
    Colour m_backColor = Black;
    bool m_checkPending = false;
    int m_repaints = 0;
    MouseDown m_onMouseDown;
    Describe m_describer;
    QString m_pictureText;
    QString m_resultText;
    std::unique_ptr<StripCursor> m_cursor; // null on the swatch
    CursorReading m_cursorReading;
    bool m_rightPressKeys = false;
    Announcer *m_announcer = nullptr;       // a child; null on the swatch
    FocusVisible *m_focusVisible = nullptr; // a child object; null on the swatch
};

} // namespace forms

#pragma once

#include "clickdetector.h"
#include "colour.h"

#include <QHash>
#include <QMargins>
#include <QMetaObject>
#include <QWidget>

#include <functional>
#include <optional>

class QScreen;

namespace forms {

// A top-level window. Resize reports the client height in twips (ScaleHeight): after every change
// of size, and 0 while the window is minimised. Click is a click on the free area.
//
// Its zoom scales the whole window as one picture: every control's place and size (kept in twips,
// forms/twips.h), every font (forms/fonts.h), the strips, the borders and the focus marks; the
// client area keeps its size in twips, so ScaleHeight is the same at every zoom. Full screen, the
// window shows its client area as created (designSize), centred at its zoom, with the margin in
// its background colour, and ScaleHeight is that area's height. Whoever sets the zoom hears when
// the room for the window changes (setOnRoomChange); the window itself keeps its frame inside its
// screen's area for windows whenever it is shown, zoomed or its room changes.
class Form : public QWidget
{
public:
    Form();
    ~Form() override;

    void setBackColor(Colour colour);
    float ScaleHeight() const;

    // 1 is 100 %: the window pixel for pixel as its tables give it.
    qreal zoom() const { return m_zoom; }
    // Places every control anew at this zoom; a window that is neither maximised nor full screen
    // takes its size in twips at the new zoom, keeping its top-left corner (inside the area). Then
    // Resize runs. Nothing else changes: state, captions, focus, what the strips show.
    void setZoom(qreal zoom);
    // The client area as created, in pixels at the zoom.
    QSize designSize(qreal zoom = 1.0) const;
    // Where twips (0, 0) of the controls lies in the client area: (0, 0), or full screen the corner
    // of the centred picture.
    QPoint origin() const { return m_origin; }
    // The frame the window manager puts around the client area, once the window has been shown
    // in it; before, the last one that any window had in this program, or else a guess that is
    // rather too large than too small (a title bar and thin borders).
    QMargins frameMargins() const;
    // The area for windows (panels excluded) of the screen that the window lies on.
    QRect availableArea() const;
    // Moves the window, when it is neither maximised, full screen nor minimised, so that its frame
    // lies inside the available area; one larger than the area keeps its top-left corner inside.
    void keepInsideArea();
    // Full screen or a window again, as F11 does. A hidden window takes it when it is next shown,
    // and as a window again it comes back where it was before it went full screen.
    void setFullScreen(bool fullScreen);
    // Called whenever the room for the window may have changed: its screen, or that screen's
    // size or area, its frame became known, it went full screen or maximised or back, or its size
    // changed while it is full screen or maximised. The window keeps inside the area afterwards.
    void setOnRoomChange(std::function<void()> handler) { m_onRoomChange = std::move(handler); }

    // Place the client area in twips from the screen's top-left corner. The first such place is
    // the window's place as created (placeAsCreated).
    void placeClientTwips(float left, float top, float width, float height);
    // The client area's place as created, in pixels; empty until placeClientTwips.
    QRect placeAsCreated() const { return m_placeAsCreated; }
    // Moves the client area's top-left corner to `topLeft` (pixels on the screen), keeping its
    // size; a hidden window appears there when it is next shown.
    void placeClient(QPoint topLeft);

    // A hidden window comes back exactly where it was hidden, or where it was placed since.
    void setVisible(bool visible) override;

    // The control of that name, as the window made it from its layout table; null if none.
    QWidget *control(const char *name) const { return m_controls.value(QLatin1String(name)); }
    // The control of that name as the kind the code takes it for. A name the table lacks, or a
    // control of another kind, ends the program at once with a message that names it, rather
    // than leaving a null pointer for a handler to dereference later.
    template<class T = QWidget> T &controlOf(const char *name) const
    {
        QWidget *widget = control(name);
        T *typed = dynamic_cast<T *>(widget);
        if (!typed)
            noSuchControl(name, widget != nullptr);
        return *typed;
    }

    void setOnResize(std::function<void()> handler) { m_onResize = std::move(handler); }
    void setOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
    // Asked when the window is about to close; false keeps it open.
    void setOnClose(std::function<bool()> handler) { m_onClose = std::move(handler); }
    // Escape pressed anywhere in the window, unless the focused control takes it.
    void setOnEscape(std::function<void()> handler) { m_onEscape = std::move(handler); }

protected:
    // A control made from the layout table, found by its objectName from then on.
    void addControl(QWidget *control) { m_controls.insert(control->objectName(), control); }

    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[noreturn]] void noSuchControl(const char *name, bool ofAnotherKind) const;
    void raiseResize();
    void place(const QRect &client);
    bool isNormalState() const;
    // The client area's size at the zoom, from the twips it was given.
    QSize clientSize() const;
    // Its size in twips now.
    QSizeF clientTwips() const;
    // Takes the zoom and places the controls at it; the window's size stays.
    void applyZoom(qreal zoom);
    bool coversItsScreen() const;
    // After a move or a resize: where it is as a window.
    void placeChanged();
    // Back as a window a moment ago: the room counts again.
    void settled(bool fromFullScreen);
    // Where the client area's corner goes so that the frame around `client` lies inside the area.
    QPoint cornerInside(const QRect &client) const;
    // The origin for the state, size and zoom now: full screen, the centred picture's corner.
    QPoint originNow() const;
    // Takes that origin; the controls are placed anew where it moved.
    void updateOrigin();
    void watchWindow();
    void watchScreen(QScreen *screen);
    void roomChanged();

    QHash<QString, QWidget *> m_controls;
    ClickDetector m_click;
    QRect m_placeAsCreated;
    QSizeF m_designTwips; // the client area as created
    QSizeF m_clientTwips; // the client area as the zoom last sized it
    qreal m_zoom = 1.0;
    qreal m_windowedZoom = 1.0; // while maximised or full screen, the zoom it had as a window
    bool m_settling = false;    // back as a window, until the window manager has placed it
    QPoint m_origin;
    bool m_windowWatched = false;
    // Where the client area was when last shown as a window (neither maximised nor full screen).
    std::optional<QRect> m_windowedPlace;
    std::optional<QMargins> m_frameSeen; // the frame this window had when last exposed
    QMetaObject::Connection m_screenGeometry;
    QMetaObject::Connection m_screenArea;
    std::function<void()> m_onRoomChange;
    // Where the client area goes when the window is next shown; empty while it is shown.
    std::optional<QRect> m_placeToShow;
    std::function<void()> m_onResize;
    std::function<void()> m_onClick;
    std::function<bool()> m_onClose;
    std::function<void()> m_onEscape;
};

} // namespace forms

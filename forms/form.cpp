#include "form.h"

#include "accessibilityupdates.h"
#include "focusvisible.h"
#include "fonts.h"
#include "memorytrim.h"
#include "picturebox.h"
#include "repaintpacer.h"
#include "twips.h"
#include "zoom.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace forms {

namespace {

// The frame that the last window exposed in its frame had: one window manager frames every window
// of the program alike. Empty until a window has been seen.
std::optional<QMargins> lastFrameSeen;
// Until then: a title bar as tall as metacity's (37 px) with a little to spare, and thin borders.
const QMargins GuessedFrame(6, 40, 6, 6);

constexpr Qt::WindowStates SizedByScreen = Qt::WindowMaximized | Qt::WindowFullScreen;
// How long a window back from full screen waits at most for the window manager's place.
constexpr int SettleTime = 250; // ms

} // namespace

Form::Form()
    : QWidget(nullptr)
{
    installFocusVisibleRule();
    setAutoFillBackground(true);
    // A flood of input costs the screen and the screen reader no more than they can take, and the
    // memory of a burst goes back once it is over.
    new RepaintPacer(this);
    mergeAccessibilityUpdates();
    giveMemoryBackWhenIdle();
}

Form::~Form() = default;

void Form::setBackColor(Colour colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
}

bool Form::isNormalState() const
{
    return !(windowState() & (SizedByScreen | Qt::WindowMinimized));
}

float Form::ScaleHeight() const
{
    if (isMinimized())
        return 0;
    if (isFullScreen())
        return float(m_designTwips.height());
    if (isMaximized())
        return float(height() * TwipsPerPixel / m_zoom);
    return float(clientTwips().height());
}

void Form::placeClientTwips(float left, float top, float width, float height)
{
    const QRect client(twipsToPixels(left, m_zoom), twipsToPixels(top, m_zoom),
        twipsToPixels(width, m_zoom), twipsToPixels(height, m_zoom));
    if (m_placeAsCreated.isNull()) {
        m_placeAsCreated = client;
        m_designTwips = QSizeF(width, height);
    }
    m_clientTwips = QSizeF(width, height);
    place(client);
}

QSize Form::designSize(qreal zoom) const
{
    return QSize(twipsToPixels(float(m_designTwips.width()), zoom),
        twipsToPixels(float(m_designTwips.height()), zoom));
}

QSize Form::clientSize() const
{
    return QSize(twipsToPixels(float(m_clientTwips.width()), m_zoom),
        twipsToPixels(float(m_clientTwips.height()), m_zoom));
}

QSizeF Form::clientTwips() const
{
    // At the size the zoom gave it, exactly the twips it was given; at a size the learner or the
    // window manager gave it, that size at the zoom, side by side.
    const QSize given = clientSize();
    return QSizeF(
        width() == given.width() ? m_clientTwips.width() : width() * TwipsPerPixel / m_zoom,
        height() == given.height() ? m_clientTwips.height() : height() * TwipsPerPixel / m_zoom);
}

void Form::setZoom(qreal zoom)
{
    if (isNormalState())
        m_clientTwips = clientTwips();
    applyZoom(zoom);
    if (isNormalState()) {
        const QSize size = clientSize();
        if (m_placeToShow)
            m_placeToShow->setSize(size);
        resize(size);
        keepInsideArea();
    }
    raiseResize();
}

void Form::applyZoom(qreal zoom)
{
    m_zoom = zoom;
    m_origin = originNow();
    for (QWidget *control : findChildren<QWidget *>()) {
        applyZoomedFont(control);
        if (auto *box = dynamic_cast<PictureBox *>(control))
            box->setZoom(zoom);
        applyTwipsPlace(control);
        control->update();
    }
}

QPoint Form::originNow() const
{
    if (!isFullScreen())
        return QPoint();
    const QSize picture = designSize(m_zoom);
    return QPoint((width() - picture.width()) / 2, (height() - picture.height()) / 2);
}

void Form::updateOrigin()
{
    const QPoint before = m_origin;
    m_origin = originNow();
    if (m_origin == before)
        return;
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        applyTwipsPlace(control);
}

QMargins Form::frameMargins() const
{
    if (m_frameSeen)
        return *m_frameSeen;
    return lastFrameSeen ? *lastFrameSeen : GuessedFrame;
}

QRect Form::availableArea() const
{
    const QRect outer = geometry().marginsAdded(frameMargins());
    QScreen *screen = QGuiApplication::screenAt(outer.center());
    if (!screen)
        screen = QWidget::screen();
    return screen ? screen->availableGeometry() : QRect();
}

QPoint Form::cornerInside(const QRect &client) const
{
    const QMargins frame = frameMargins();
    const QRect area = availableArea();
    if (area.isEmpty())
        return client.topLeft();
    return zoom::keptInside(client.marginsAdded(frame), area) + QPoint(frame.left(), frame.top());
}

void Form::keepInsideArea()
{
    if (!isNormalState())
        return;
    const QRect client = !isVisible() && m_placeToShow ? *m_placeToShow : geometry();
    const QPoint corner = cornerInside(client);
    if (corner != client.topLeft())
        placeClient(corner);
}

void Form::placeClient(QPoint topLeft)
{
    place(QRect(topLeft, size()));
}

void Form::place(const QRect &client)
{
    // setGeometry places the client area, not the frame: Qt then asks the window manager for
    // static gravity, so the client lands where it is asked to whatever frame the manager adds.
    setGeometry(client);
    if (!isVisible())
        m_placeToShow = client;
}

void Form::setVisible(bool visible)
{
    if (visible == isVisible()) {
        QWidget::setVisible(visible);
        return;
    }
    if (!visible) {
        // A reparenting window manager (metacity, mutter) hands a hidden window back to the root
        // window at its frame's corner, the title bar's height (37 px) above the client, and
        // tells Qt so; shown again, the window would go there and climb by that much on every
        // hide and show. The place it had is kept here and given back when it is shown. A
        // maximised or full-screen window gets its place back from the manager.
        if (!(windowState() & SizedByScreen))
            m_placeToShow = geometry();
        QWidget::setVisible(false);
        return;
    }
    if (m_placeToShow && !(windowState() & SizedByScreen)) {
        // Where it was, but inside the screen's area for windows: the screen may have changed.
        QRect client = *m_placeToShow;
        client.moveTopLeft(cornerInside(client));
        setGeometry(client);
    }
    m_placeToShow.reset();
    QWidget::setVisible(true);
    watchWindow();
}

void Form::watchWindow()
{
    QWindow *window = windowHandle();
    if (m_windowWatched || !window)
        return;
    m_windowWatched = true;
    window->installEventFilter(this);
    connect(window, &QWindow::screenChanged, this, [this](QScreen *screen) {
        watchScreen(screen);
        roomChanged();
    });
    watchScreen(window->screen());
}

void Form::watchScreen(QScreen *screen)
{
    disconnect(m_screenGeometry);
    disconnect(m_screenArea);
    if (!screen)
        return;
    m_screenGeometry = connect(screen, &QScreen::geometryChanged, this, [this] { roomChanged(); });
    m_screenArea
        = connect(screen, &QScreen::availableGeometryChanged, this, [this] { roomChanged(); });
}

void Form::roomChanged()
{
    if (m_onRoomChange)
        m_onRoomChange();
    keepInsideArea();
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Exposed in its frame, a window knows the frame the window manager gave it (none without a
    // manager, and none full screen or maximised, where the frame may differ).
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()
        && isNormalState()) {
        const QMargins frame = windowHandle()->frameMargins();
        if (frame != frameMargins() || !m_frameSeen) {
            const bool changed = frame != frameMargins();
            m_frameSeen = frame;
            lastFrameSeen = frame;
            if (changed)
                roomChanged();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::noSuchControl(const char *name, bool ofAnotherKind) const
{
    const QByteArray form = objectName().toUtf8();
    if (ofAnotherKind)
        qFatal("%s: the control \"%s\" is not of the kind the code takes it for", form.constData(),
            name);
    qFatal("%s has no control named \"%s\" (its layout table)", form.constData(), name);
}

void Form::raiseResize()
{
    if (m_onResize)
        m_onResize();
}

void Form::setFullScreen(bool fullScreen)
{
    if (fullScreen == isFullScreen())
        return;
    if (fullScreen) {
        if (!isVisible() && isNormalState())
            m_windowedPlace = m_placeToShow.value_or(geometry());
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    // A shown window gets its place back from the window manager; a hidden one from here, at the
    // zoom it had (changeEvent gave it back).
    if (!isVisible() && isNormalState() && m_windowedPlace)
        place(QRect(m_windowedPlace->topLeft(), clientSize()));
}

bool Form::coversItsScreen() const
{
    const QScreen *screen = QWidget::screen();
    return screen && geometry() == screen->geometry();
}

void Form::placeChanged()
{
    // A window manager that makes the window full screen itself may give it the whole screen
    // before it says so: that is no place as a window.
    if (isVisible() && isNormalState() && !m_settling && !coversItsScreen())
        m_windowedPlace = geometry();
}

void Form::settled(bool fromFullScreen)
{
    if (!m_settling)
        return;
    m_settling = false;
    if (!isNormalState())
        return;
    // Back from full screen, where it was before, whoever asked for full screen and whatever the
    // window manager kept of the place.
    if (fromFullScreen && m_windowedPlace && geometry().topLeft() != m_windowedPlace->topLeft())
        placeClient(m_windowedPlace->topLeft());
    placeChanged();
    roomChanged();
}

void Form::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeChanged();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!isNormalState() && !isMinimized()) {
        updateOrigin();
        roomChanged();
    }
    placeChanged();
    raiseResize();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising and restoring change ScaleHeight without a resize of the widget.
    if (event->type() == QEvent::WindowStateChange) {
        const auto old = static_cast<QWindowStateChangeEvent *>(event)->oldState();
        const bool wasSized = old & SizedByScreen;
        const bool isSized = windowState() & SizedByScreen;
        if (!wasSized && isSized) {
            m_windowedZoom = m_zoom;
        } else if (wasSized && !isSized) {
            // Back as a window, at the zoom it had as one: its size in twips at that zoom is what
            // the window manager gives back. Until it has, its place and the room are not known:
            // a shown window gives the window manager a moment to put it back where it was.
            applyZoom(m_windowedZoom);
            if (isVisible() && !isMinimized()) {
                m_settling = true;
                const bool fromFullScreen = old & Qt::WindowFullScreen;
                QTimer::singleShot(
                    SettleTime, this, [this, fromFullScreen] { settled(fromFullScreen); });
            }
        }
        updateOrigin();
        if (!isMinimized() && !m_settling)
            roomChanged();
        raiseResize();
    }
}

void Form::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void Form::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this) && m_onClick)
        m_onClick();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_onClose && !m_onClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Form::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_onEscape) {
        event->accept();
        m_onEscape();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace forms

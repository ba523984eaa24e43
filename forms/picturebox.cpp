#include "picturebox.h"

#include "fonts.h"
#include "mousebutton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace forms {

namespace {
const QEvent::Type CheckCanvas = QEvent::Type(QEvent::User + 1);
const QEvent::Type CheckResolution = QEvent::Type(QEvent::User + 2);

// A position that a device pixel's edge gives, computed back from the box's own coordinates,
// may come out a hair below the edge: it still lies in that pixel.
constexpr qreal EdgeNudge = 1e-6;
} // namespace

PictureBox::PictureBox(QWidget *parent, const QImage &picture, QSize drawingArea, Colour background)
    : QWidget(parent)
    , m_surface(picture, drawingArea, background)
    , m_shown(m_surface.canvas().copy())
    , m_backColor(background)
    , m_unzoomedSize(drawingArea + QSize(2 * Border, 2 * Border))
    , m_cursor(m_surface)
    , m_speech(this)
    , m_focusVisible(new FocusVisible(this))
{
    m_surface.setChangeListener([this] { scheduleCheck(); });
    // The ring is as wide as the border, which grows with the scale: repainted whole.
    m_focusVisible->setOnChange([this] {
        if (m_surface.scale() != 1)
            update();
    });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(m_unzoomedSize);
    updateResolution();
}

void PictureBox::setZoom(qreal zoom)
{
    if (!(zoom > 0)) // NaN too: no size to make of it
        return;
    m_zoom = zoom;
    resize(QSize(int(std::lround(m_unzoomedSize.width() * zoom)),
        int(std::lround(m_unzoomedSize.height() * zoom))));
    updateResolution();
}

void PictureBox::updateResolution()
{
    const qreal ratio = devicePixelRatioF();
    const double scale = m_zoom * ratio;
    const int border = std::max(1, int(std::lround(Border * scale)));
    // The box spans at least this many device pixels, wherever it stands: Qt rounds each of its
    // edges to the nearest device pixel.
    const QSize device(int(std::floor(width() * ratio + EdgeNudge)),
        int(std::floor(height() * ratio + EdgeNudge)));
    const QSize area = (device - QSize(2 * border, 2 * border)).expandedTo(QSize(0, 0));
    m_ratio = ratio;
    m_borderPixels = border;
    if (scale == m_surface.scale() && area == m_surface.size())
        return;
    m_surface.setResolution(scale, area);
    repaintCanvas();
}

void PictureBox::repaintCanvas()
{
    m_shown = m_surface.canvas(); // shared until the canvas is next drawn on
    update();
    m_speech.pictureChanged();
}

void PictureBox::scheduleCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    // At the normal priority: it runs before the window's paint that the same handler asked for
    // (update requests are posted at low priority, and so is their paced paint), so that what a
    // press draws reaches the screen in the same paint as the texts it sets.
    QCoreApplication::postEvent(this, new QEvent(CheckCanvas));
}

void PictureBox::syncShown()
{
    m_checkPending = false;
    const QImage &canvas = m_surface.canvas();
    if (canvas.cacheKey() == m_shown.cacheKey()) // the very pixels on show, not drawn on since
        return;
    if (canvas.size() != m_shown.size()) {
        repaintCanvas();
        return;
    }
    if (std::memcmp(canvas.constBits(), m_shown.constBits(), size_t(canvas.sizeInBytes())) == 0)
        return;
    // The canvas's pixels are shown as they are, not copied: the next drawing on the canvas
    // copies them first (QImage detaches), and an erase shares the picture's instead.
    m_shown = canvas;
    if (m_surface.scale() == 1 && m_ratio == 1)
        update(QRect(QPoint(Border, Border), canvas.size()));
    else
        update();
    m_speech.pictureChanged();
}

bool PictureBox::event(QEvent *event)
{
    switch (int(event->type())) {
    case CheckCanvas:
        syncShown();
        return true;
    case CheckResolution:
        updateResolution();
        return true;
    case QEvent::ScreenChangeInternal: // moved to a screen of another pixel ratio, perhaps
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        updateResolution();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateResolution();
}

QPoint PictureBox::deviceOrigin() const
{
    const QPointF inWindow = mapTo(window(), QPointF(0, 0));
    return QPoint(
        int(std::lround(inWindow.x() * m_ratio)), int(std::lround(inWindow.y() * m_ratio)));
}

QPoint PictureBox::canvasPixelAt(QPointF position) const
{
    const QPointF inWindow = (mapTo(window(), QPointF(0, 0)) + position) * m_ratio;
    const QPoint device(
        int(std::floor(inWindow.x() + EdgeNudge)), int(std::floor(inWindow.y() + EdgeNudge)));
    return device - deviceOrigin() - canvasRect().topLeft();
}

QPointF PictureBox::positionOfCanvasPixel(QPoint pixel) const
{
    const QPointF device
        = QPointF(deviceOrigin() + canvasRect().topLeft() + pixel) + QPointF(0.5, 0.5);
    return device / m_ratio - mapTo(window(), QPointF(0, 0));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    ++m_repaints;
    QPainter painter(this);
    // Drawn in device pixels, counted from the box's first one: Qt rounds each edge of the box
    // to the nearest device pixel, and so does this.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    if (ratio != m_ratio) // a change of screen that no event told of
        QCoreApplication::postEvent(this, new QEvent(CheckResolution));
    const QPointF origin = device.map(QPointF(0, 0));
    const QPoint first(int(std::lround(origin.x())), int(std::lround(origin.y())));
    const QPoint end(int(std::lround(origin.x() + width() * ratio)),
        int(std::lround(origin.y() + height() * ratio)));
    painter.setWorldTransform(QTransform(1 / ratio, 0, 0, 1 / ratio,
        (first.x() - origin.x()) / ratio, (first.y() - origin.y()) / ratio));

    const QRect outer(QPoint(0, 0), QSize(end.x() - first.x(), end.y() - first.y()));
    const QRect canvas = canvasRect();
    // Its outer ring round(k) device pixels wide, as every control's at that zoom.
    const QMargins widths(canvas.left(), canvas.top(), outer.right() - canvas.right(),
        outer.bottom() - canvas.bottom());
    drawSunkenBorder(painter, outer, widths, std::max(1, int(std::lround(m_surface.scale()))));
    m_focusVisible->paint(painter, QRegion(outer) - QRegion(canvas)); // exactly over the border
    // Whole pixels, one canvas pixel to a device pixel.
    painter.setClipRect(canvas);
    painter.drawImage(canvas.topLeft(), m_shown);
    painter.setFont(scaledFont(font(), m_surface.scale()));
    m_cursor.paint(painter, canvas.topLeft()); // over the view, never into the canvas
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_onMouseDown)
        return;
    if (m_cursor.isShown()) {
        m_cursor.hide();
        update();
    }
    const QPoint pixel = canvasPixelAt(event->position());
    const QSize area = m_surface.size();
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= area.width() || pixel.y() >= area.height())
        return;
    const QPointF user = m_surface.pressPosition(pixel);
    m_onMouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(user.x()),
        float(user.y()));
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    switch (m_cursor.key(event)) {
    case StripCursor::KeyAction::Moved:
        update();
        if (const QString reading = m_cursor.reading(); !reading.isEmpty())
            m_speech.announce(reading, Announcer::Kind::Readout);
        return;
    case StripCursor::KeyAction::LeftPress:
        pressAtCursor(1);
        return;
    case StripCursor::KeyAction::RightPress:
        pressAtCursor(2);
        return;
    case StripCursor::KeyAction::Taken:
        return;
    case StripCursor::KeyAction::None:
        break;
    }
    QWidget::keyPressEvent(event);
}

void PictureBox::pressAtCursor(int button)
{
    if (!m_cursor.isShown()) {
        m_cursor.show();
        update();
    }
    if (!m_onMouseDown)
        return;
    const QPointF user = m_cursor.position();
    m_onMouseDown(button, 0, float(user.x()), float(user.y()));
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    m_cursor.hide();
    QWidget::focusOutEvent(event); // repaints
}

void PictureBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

} // namespace forms

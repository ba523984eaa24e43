#include "picturebox.h"

#include "mousebutton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <utility>

namespace forms {

namespace {
const QEvent::Type CheckCanvas = QEvent::Type(QEvent::User + 1);

void drawSunkenBorder(QPainter &painter, const QRect &outer)
{
    // The 3-D look: grey and black above and to the left, light grey and white below and right.
    const QRect r = outer; // right() and bottom() are already the last column and row
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(Qt::white);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QRect inner = r.adjusted(1, 1, -1, -1);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(QColor(212, 208, 200));
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
}
} // namespace

PictureBox::PictureBox(QWidget *parent, const QImage &picture, QSize drawingArea, Colour background)
    : QWidget(parent)
    , m_surface(std::make_unique<Surface>(picture, drawingArea, background))
    , m_backColor(background)
{
    m_shown = m_surface->canvas().copy();
    m_surface->setChangeListener([this] { scheduleCheck(); });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    m_focusVisible = new FocusVisible(this);
    m_announcer = new Announcer(this);
    m_cursor = std::make_unique<StripCursor>(*m_surface);
    resize(drawingArea + QSize(2 * Border, 2 * Border));
}

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColor(Colour colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

void PictureBox::scheduleCheck()
{
    if (m_checkPending)
        return;
    m_checkPending = true;
    QCoreApplication::postEvent(this, new QEvent(CheckCanvas), Qt::LowEventPriority);
}

void PictureBox::syncShown()
{
    m_checkPending = false;
    const QImage &canvas = m_surface->canvas();
    if (std::memcmp(canvas.constBits(), m_shown.constBits(), size_t(canvas.sizeInBytes())) == 0)
        return;
    std::memcpy(m_shown.bits(), canvas.constBits(), size_t(canvas.sizeInBytes()));
    update(QRect(QPoint(Border, Border), canvas.size()));
    if (m_describer) {
        const QString text = m_describer();
        if (text != m_pictureText) {
            m_pictureText = text;
            describe();
        }
    }
}

void PictureBox::setDescriber(Describe describer)
{
    m_describer = std::move(describer);
    m_pictureText = m_describer ? m_describer() : QString();
    describe();
}

void PictureBox::setResultText(const QString &text)
{
    m_resultText = text;
    describe();
    if (!text.isEmpty())
        announce(text); // a second press at the same place is said again, as it is drawn again
}

void PictureBox::announce(const QString &text)
{
    if (m_announcer)
        m_announcer->announce(text);
}

void PictureBox::describe()
{
    QString description = m_resultText;
    if (!description.isEmpty() && !m_pictureText.isEmpty())
        description += QLatin1Char(' ');
    // Raises the change event itself, and only when the text differs.
    setAccessibleDescription(description + m_pictureText);
}

bool PictureBox::event(QEvent *event)
{
    if (event->type() == CheckCanvas) {
        syncShown();
        return true;
    }
    return QWidget::event(event);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    ++m_repaints;
    QPainter painter(this);
    drawSunkenBorder(painter, rect());
    if (m_focusVisible)
        m_focusVisible->paint(painter); // over the border, which is exactly as wide as the ring
    const QRect inside = rect().adjusted(Border, Border, -Border, -Border);
    if (!m_surface) {
        painter.fillRect(inside, toQColor(m_backColor));
        return;
    }
    // Whole pixels, never smoothed: at any scale the lines keep hard edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(inside);
    painter.drawImage(QPoint(Border, Border), m_shown);
    m_cursor->paint(painter, QPoint(Border, Border)); // over the view, never into the canvas
}

Surface &PictureBox::surface()
{
    return const_cast<Surface &>(std::as_const(*this).surface());
}

const Surface &PictureBox::surface() const
{
    if (!m_surface)
        qFatal("PictureBox \"%s\" has no surface: it is a box without a picture",
            qPrintable(objectName()));
    return *m_surface;
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_surface || !m_onMouseDown)
        return;
    if (m_cursor->isShown()) {
        m_cursor->hide();
        update();
    }
    const QPointF local = event->position() - QPointF(Border, Border);
    const QPoint pixel(int(std::floor(local.x())), int(std::floor(local.y())));
    const QSize area = m_surface->size();
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= area.width() || pixel.y() >= area.height())
        return;
    const QPointF user = pressPosition(pixel);
    m_onMouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(user.x()),
        float(user.y()));
}

QPointF PictureBox::pressPosition(QPoint pixel) const
{
    // x: the last position of the pressed column. Drawing puts a wavelength on the column that
    // holds it, rounding down, and a press reads the wavelength rounded down; from the column's
    // centre, below the wavelength on many columns, a drawn line or tick would read one less.
    // y: the row's centre. Both map back to the pressed pixel, where Point reads the colour.
    const float x = m_surface->lastXOfColumn(pixel.x());
    const float y = float(m_surface->toUser(QPointF(pixel) + QPointF(0.5, 0.5)).y());
    return QPointF(x, y);
}

void PictureBox::setCursorHeights(float upperY, float lowerY)
{
    m_cursor->setHeights(upperY, lowerY);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_surface || !m_cursor->isEnabled()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_cursor->key(event)) {
        update();
        if (m_cursorReading) {
            const QPointF user = pressPosition(m_cursor->pixel());
            announce(m_cursorReading(float(user.x()), float(user.y())));
        }
        return;
    }
    const int key = event->key();
    const bool menu
        = key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            pressAtCursor(1);
    } else if (menu && m_rightPressKeys) {
        if (!event->isAutoRepeat())
            pressAtCursor(2);
    } else {
        QWidget::keyPressEvent(event);
    }
}

void PictureBox::pressAtCursor(int button)
{
    if (!m_cursor->isShown()) {
        m_cursor->show();
        update();
    }
    if (!m_onMouseDown)
        return;
    const QPointF user = pressPosition(m_cursor->pixel());
    m_onMouseDown(button, 0, float(user.x()), float(user.y()));
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    if (m_cursor)
        m_cursor->hide();
    QWidget::focusOutEvent(event); // repaints
}

void PictureBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

} // namespace forms

/*
 * Shows a picture and turns mouse, keyboard and screen reader presses into calls of one click
 * handler. Painting and picture() share the lazily made image. Mouse and key events pass through
 * m_click and m_keyClick, which pair a press with its release before the handler runs, while the
 * accessible interface goes straight to click().
 */
#include "imagebox.h"

#include "focusmark.h"
#include "focusvisible.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

namespace {

// A picture that takes the focus is a button to a screen reader, pressed by its action. Asked
// each time: the interface is made when the picture is, before its focus policy is set.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(ImageBox *box)
        : QAccessibleWidget(box)
    {
    }
    QAccessible::Role role() const override
    {
        return clickable() ? QAccessible::Button : QAccessibleWidget::role();
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (clickable() && action == pressAction())
            static_cast<ImageBox *>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // Tests the Tab bit alone: Qt::StrongFocus contains it and passes, Qt::ClickFocus does not.
    bool clickable() const { return widget()->focusPolicy() & Qt::TabFocus; }
};

// Qt offers the factory objects of other classes too; null leaves those to other factories.
QAccessibleInterface *pictureAccessibleFor(const QString &, QObject *object)
{
    if (auto *box = dynamic_cast<ImageBox *>(object))
        return new PictureAccessible(box);
    return nullptr;
}

} // namespace

ImageBox::ImageBox(QWidget *parent, const QImage &picture, bool stretch)
    : ImageBox(parent, std::function<QImage()>(), stretch)
{
    // The loader passed on above is empty, so picture() returns this image at once.
    m_picture = picture;
}

ImageBox::ImageBox(QWidget *parent, std::function<QImage()> load, bool stretch)
    : QWidget(parent)
    , m_load(std::move(load))
    , m_stretch(stretch)
{
    installFocusVisibleRule();
    // A static's initialiser runs once, so later boxes do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessibleFor);
        return true;
    }();
    (void)installed;
}

const QImage &ImageBox::picture() const
{
    // Clearing the loader releases what it captured and marks the picture as made. A null image
    // counts as made too and is not loaded again.
    if (m_load) {
        m_picture = m_load();
        m_load = nullptr;
    }
    return m_picture;
}

void ImageBox::click()
{
    if (m_onClick)
        m_onClick();
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal zoom = zoomOf(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture());
    } else if (zoom == 1.0) {
        painter.drawImage(QPoint(0, 0), picture());
    } else {
        // At its own size times the zoom, smoothed: the pictures are photographs.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A 101 by 40 picture at zoom 1.25 fills 126.25 by 50; the floating-point rectangle keeps
        // the fraction.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture().size()) * zoom), picture());
    }
    // Ended first because the focus mark is given the widget, not this painter, and a widget takes
    // one active painter at a time.
    painter.end();
    if (isFocusVisible(this))
        drawFocusMark(this);
}

void ImageBox::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this) && m_onClick)
        m_onClick();
}

void ImageBox::keyPressEvent(QKeyEvent *event)
{
    if (!m_onClick || !m_keyClick.press(event))
        QWidget::keyPressEvent(event);
}

void ImageBox::keyReleaseEvent(QKeyEvent *event)
{
    // Keys are filtered before release(), which accepts whatever event it is given.
    if (!m_onClick || !KeyClick::takes(event)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    if (m_keyClick.release(event))
        m_onClick();
}

} // namespace forms

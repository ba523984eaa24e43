#include "form.h"

#include "focusvisible.h"
#include "twips.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

namespace forms {

Form::Form()
    : QWidget(nullptr)
{
    installFocusVisibleRule();
    setAutoFillBackground(true);
}

void Form::setBackColor(Colour colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
}

float Form::ScaleHeight() const
{
    if (isMinimized())
        return 0;
    return float(height() * TwipsPerPixel);
}

void Form::placeClientTwips(float left, float top, float width, float height)
{
    const QRect client(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    if (m_placeAsCreated.isNull())
        m_placeAsCreated = client;
    place(client);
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
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            m_placeToShow = geometry();
        QWidget::setVisible(false);
        return;
    }
    if (m_placeToShow && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setGeometry(*m_placeToShow);
    m_placeToShow.reset();
    QWidget::setVisible(true);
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

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    raiseResize();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising and restoring change ScaleHeight without a resize of the widget.
    if (event->type() == QEvent::WindowStateChange)
        raiseResize();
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

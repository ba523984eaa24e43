#include "label.h"

#include "focusmark.h"
#include "focusvisible.h"
#include "fonts.h"
#include "twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace forms {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    installFocusVisibleRule();
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_backColor = fromQColor(palette().color(QPalette::Button));
    m_foreColor = fromQColor(palette().color(QPalette::ButtonText));
    setBackColor(m_backColor);
    setForeColor(m_foreColor);
}

// QLabel lays the text of a label that can take the focus out in a text document of its own, made
// as soon as the label has its text or is polished: a QTextDocument, with the default font loaded
// for it. Plain text is drawn with the same pixels without one, so the label goes without it
// until it first takes the focus, when QLabel makes it (a new caption drops it again).
void Label::setCaption(const QString &caption)
{
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    setText(caption);
    setFocusPolicy(policy);
}

bool Label::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        return QFrame::event(event); // all that QLabel does on it but make the document
    return QLabel::event(event);
}

void Label::setBackColor(Colour colour)
{
    m_backColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(colour));
    setPalette(p);
}

void Label::setForeColor(Colour colour)
{
    m_foreColor = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, toQColor(colour));
    setPalette(p);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_click.release(event, this) && m_onClick)
        m_onClick();
}

void Label::keyPressEvent(QKeyEvent *event)
{
    if (!m_onClick || !m_keyClick.press(event))
        QLabel::keyPressEvent(event);
}

void Label::keyReleaseEvent(QKeyEvent *event)
{
    if (!m_onClick || !KeyClick::takes(event)) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    if (m_keyClick.release(event))
        m_onClick();
}

void Label::paintEvent(QPaintEvent *event)
{
    const qreal zoom = zoomOf(this);
    if (zoom == 1.0) {
        QLabel::paintEvent(event);
    } else {
        // The caption as it is at 100 %, magnified: it breaks into lines at the same words at
        // every zoom, which a font of whole pixels at each zoom would not keep (a caption that
        // just fits at 100 % would wrap at 125 %). The text is drawn at the screen's resolution.
        QPainter painter(this);
        painter.scale(zoom, zoom);
        painter.setFont(unzoomedFont(this));
        painter.setPen(palette().color(foregroundRole()));
        const Qt::Alignment wrap = wordWrap() ? Qt::Alignment(Qt::TextWordWrap) : Qt::Alignment();
        painter.drawText(QRect(QPoint(0, 0), unzoomedSize(this)), int(alignment() | wrap), text());
    }
    if (isFocusVisible(this))
        drawFocusMark(this);
}

} // namespace forms

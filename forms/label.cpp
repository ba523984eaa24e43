#include "label.h"

#include "focusmark.h"
#include "focusvisible.h"
#include "fonts.h"
#include "twips.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace forms {

namespace {

// A label that takes the focus and clicks is a button to a screen reader, pressed by its action:
// so it is heard with its description (a screen reader says none of a label's). Asked each
// time: the interface is made when the label is, before its focus policy is set.
class ClickableLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickableLabelAccessible(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    QAccessible::Role role() const override
    {
        return clickable() ? QAccessible::Button : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->Caption();
        return QAccessibleWidget::text(t);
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
            label()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    Label *label() const { return static_cast<Label *>(widget()); }
    bool clickable() const
    {
        return (widget()->focusPolicy() & Qt::TabFocus) && label()->clickable();
    }
};

QAccessibleInterface *labelAccessibleFor(const QString &, QObject *object)
{
    if (auto *label = dynamic_cast<Label *>(object))
        return new ClickableLabelAccessible(label);
    return nullptr;
}

} // namespace

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    installFocusVisibleRule();
    static const bool installed = [] {
        QAccessible::installFactory(labelAccessibleFor);
        return true;
    }();
    (void)installed;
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

void Label::click()
{
    if (m_onClick)
        m_onClick();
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

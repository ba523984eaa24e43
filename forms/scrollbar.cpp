#include "scrollbar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace forms {

ScrollBar::ScrollBar(QWidget *parent, int minimum, int maximum, int value)
    : QScrollBar(Qt::Horizontal, parent)
    , m_focusVisible(new FocusVisible(this))
{
    setRange(minimum, maximum);
    setSingleStep(1);
    setPageStep(1);
    setValue(value);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (m_onChange)
            m_onChange();
    });
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    // QScrollBar keeps its controls inverted so that the wheel scrolls the natural way, and that
    // inversion also swaps the arrow keys: Right would narrow the slit. The arrows are mapped here.
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepSub);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ScrollBar::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that it reaches no control behind. Releases and moves go to QScrollBar as they
    // come: it ends a left press only once no button is held.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    // The style shows no focus on a scroll bar; the ring goes over its outer edge.
    QScrollBar::paintEvent(event);
    QPainter painter(this);
    m_focusVisible->paint(painter);
}

} // namespace forms

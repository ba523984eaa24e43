#include "scrollbar.h"

#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

#include <cmath>

namespace forms {

namespace {

// The application's style, with the arrows and the shortest knob of a scroll bar as large as the
// zoom of its window makes them, so that the bar is drawn and pressed as one picture at every
// zoom. (The style draws its lines and the arrows' glyphs at their own size.)
class ZoomedScrollBarStyle : public QProxyStyle
{
public:
    explicit ZoomedScrollBarStyle(QObject *owner)
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
    {
        setParent(owner);
    }

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        if (!widget || (metric != PM_ScrollBarExtent && metric != PM_ScrollBarSliderMin))
            return base;
        return int(std::lround(base * zoomOf(widget)));
    }
};

} // namespace

ScrollBar::ScrollBar(QWidget *parent, int minimum, int maximum, int value)
    : QScrollBar(Qt::Horizontal, parent)
    , m_focusVisible(new FocusVisible(this))
{
    setStyle(new ZoomedScrollBarStyle(this));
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

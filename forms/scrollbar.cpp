#include "scrollbar.h"

#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <cmath>

namespace forms {

namespace {

// A paint device of no pixels that only tells a resolution: the style sizes the arrows' glyphs
// by the resolution of the option's font, which at a zoom stands for the zoom.
class Resolution : public QPaintDevice
{
public:
    explicit Resolution(int dotsPerInch)
        : m_dpi(dotsPerInch)
    {
    }
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
        case PdmDevicePixelRatioScaled:
            return metric == PdmDevicePixelRatio ? 1 : int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    int m_dpi;
};

// The application's style, with the arrows, their glyphs and the shortest knob of a scroll bar as
// large as the zoom of its window makes them, so that the bar is drawn and pressed as one picture
// at every zoom. (The style draws its lines at their own width.)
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
        const qreal zoom = widget ? zoomOf(widget) : 1.0;
        if (zoom == 1.0 || (metric != PM_ScrollBarExtent && metric != PM_ScrollBarSliderMin))
            return QProxyStyle::pixelMetric(metric, option, widget);
        // Without the option, whose resolution stands for the zoom while the bar is drawn.
        return int(std::lround(QProxyStyle::pixelMetric(metric, nullptr, widget) * zoom));
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget) const override
    {
        const qreal zoom = widget ? zoomOf(widget) : 1.0;
        const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !slider || zoom == 1.0) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider zoomed = *slider;
        const Resolution resolution(int(std::lround(option->fontMetrics.fontDpi() * zoom)));
        zoomed.fontMetrics = QFontMetrics(widget->font(), &resolution);
        QProxyStyle::drawComplexControl(control, &zoomed, painter, widget);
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

/*
 * Turns twips into pixels and back, and keeps each placed control's twips rectangle in a property
 * on the widget itself. Placing or moving stores the rectangle first and then has applyTwipsPlace
 * derive the pixel geometry from it, so a new zoom starts from unrounded twips. Reading a position
 * goes the other way, from the widget's present pixels, and so carries their rounding.
 */
#include "twips.h"

#include "form.h"

#include <QRectF>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace forms {

namespace {

// The twips place of a control, on the control itself: width and height 0 for one that sizes
// itself.
const char *const PlaceProperty = "forms_twipsPlace";

const Form *formOf(const QWidget *widget)
{
    return dynamic_cast<const Form *>(widget->window());
}

QRectF twipsPlaceOf(const QWidget *widget)
{
    return widget->property(PlaceProperty).toRectF();
}

} // namespace

int twipsToPixels(float twips)
{
    return int(std::lround(double(twips) / TwipsPerPixel));
}

int twipsToPixels(float twips, qreal zoom)
{
    // At zoom 1.25, 100 twips give 8.33, so 8 pixels; leftTwips then reads those 8 back as 96
    // twips.
    return int(std::lround(double(twips) * zoom / TwipsPerPixel));
}

qreal zoomOf(const QWidget *widget)
{
    const Form *form = formOf(widget);
    return form ? form->zoom() : 1.0;
}

QPoint originOf(const QWidget *widget)
{
    // Only a direct child of the form gets its origin; a control nested deeper counts from its own
    // parent, though its zoom still comes from the window.
    const auto *form = dynamic_cast<const Form *>(widget->parentWidget());
    return form ? form->origin() : QPoint();
}

void placeTwips(QWidget *widget, float left, float top, float width, float height)
{
    widget->setProperty(PlaceProperty, QRectF(left, top, width, height));
    applyTwipsPlace(widget);
}

void moveTwips(QWidget *widget, float left, float top)
{
    // A widget never placed yields an empty rectangle here, so it is stored with size 0 and from
    // then on is only moved.
    QRectF place = twipsPlaceOf(widget);
    place.moveTo(left, top);
    widget->setProperty(PlaceProperty, place);
    applyTwipsPlace(widget);
}

float leftTwips(const QWidget *widget)
{
    return float((widget->x() - originOf(widget).x()) * TwipsPerPixel / zoomOf(widget));
}

float topTwips(const QWidget *widget)
{
    return float((widget->y() - originOf(widget).y()) * TwipsPerPixel / zoomOf(widget));
}

QSize unzoomedSize(const QWidget *widget)
{
    const QRectF place = twipsPlaceOf(widget);
    if (place.width() > 0 && place.height() > 0)
        return QSize(twipsToPixels(float(place.width())), twipsToPixels(float(place.height())));
    const qreal zoom = zoomOf(widget);
    return QSize(
        int(std::lround(widget->width() / zoom)), int(std::lround(widget->height() / zoom)));
}

void applyTwipsPlace(QWidget *widget)
{
    const QVariant stored = widget->property(PlaceProperty);
    // Without this return, a missing property would read as an empty rectangle and send the widget
    // to the origin.
    if (!stored.isValid())
        return;
    const QRectF place = stored.toRectF();
    const qreal zoom = zoomOf(widget);
    const QPoint at = originOf(widget)
        + QPoint(twipsToPixels(float(place.left()), zoom), twipsToPixels(float(place.top()), zoom));
    if (place.width() > 0 && place.height() > 0) {
        widget->setGeometry(QRect(at,
            QSize(twipsToPixels(float(place.width()), zoom),
                twipsToPixels(float(place.height()), zoom))));
    } else {
        widget->move(at);
    }
}

} // namespace forms

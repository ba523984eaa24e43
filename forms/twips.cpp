#include "twips.h"

#include <QWidget>

#include <cmath>

namespace forms {

int twipsToPixels(float twips)
{
    return int(std::lround(double(twips) / TwipsPerPixel));
}

void placeTwips(QWidget *widget, float left, float top, float width, float height)
{
    widget->setGeometry(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void moveTwips(QWidget *widget, float left, float top)
{
    widget->move(twipsToPixels(left), twipsToPixels(top));
}

float leftTwips(const QWidget *widget)
{
    return float(widget->x() * TwipsPerPixel);
}
float topTwips(const QWidget *widget)
{
    return float(widget->y() * TwipsPerPixel);
}

} // namespace forms

#pragma once

#include "colour/colour.h"

#include <QColor>
#include <QRgb>

// The colour number (colour/colour.h) to and from Qt Gui's colours.
namespace forms {

inline QRgb toQRgb(Colour c)
{
    return qRgb(redOf(c), greenOf(c), blueOf(c));
}
inline QColor toQColor(Colour c)
{
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
inline Colour fromQRgb(QRgb p)
{
    return rgb(qRed(p), qGreen(p), qBlue(p));
}
inline Colour fromQColor(const QColor &c)
{
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace forms

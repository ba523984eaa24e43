#include "textcolour.h"

#include <cmath>

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

forms::Colour readableTextColour(forms::Colour background)
{
    const double luminance = 0.2126 * linear(forms::redOf(background))
        + 0.7152 * linear(forms::greenOf(background)) + 0.0722 * linear(forms::blueOf(background));
    // Contrast with white is 1.05 / (L + 0.05), with black (L + 0.05) / 0.05: equal at L = 0.179.
    const double withWhite = 1.05 / (luminance + 0.05);
    const double withBlack = (luminance + 0.05) / 0.05;
    return withBlack > withWhite ? forms::Black : forms::White;
}

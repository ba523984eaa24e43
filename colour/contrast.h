#pragma once

#include "colour.h"

#include <algorithm>
#include <cmath>

// How far apart two colours look, by the relative luminance of sRGB: the measure with which the
// windows choose a text colour that can be read on a background.
namespace forms {

// 0 for black to 1 for white: each channel made linear again, then weighted as the eye sees it.
inline double relativeLuminance(Colour c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(redOf(c)) + 0.7152 * linear(greenOf(c)) + 0.0722 * linear(blueOf(c));
}

// (lighter + 0.05) / (darker + 0.05): 1 for a colour on itself, 21 for black on white.
inline double contrastRatio(Colour a, Colour b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace forms

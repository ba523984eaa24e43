/*
 * Names a colour by two independent routes. A wavelength is looked up in a table of bands, and a
 * miss gives null. A colour number is split into channels, set apart as black, white or grey when
 * it has too little light or spread, and otherwise named by its computed hue.
 */
#include "colourbands.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

struct ColourBand
{
    float above;  // λ > above (the violet band: λ >= above)
    float atMost; // λ <= atMost
    const char *name;
};

const ColourBand Bands[] = {
    {660, 772, " красный"},
    {630, 660, " оранжевый"},
    {580, 630, " жёлтый"},
    {495, 580, " зелёный"},
    {450, 495, " голубой"},
    {410, 450, " синий"},
    {378, 410, " фиолетовый"},
};

bool inBand(const ColourBand &band, float lambda)
{
    // The lowest band is recognised by its address, so the argument must be an element of Bands
    // itself, not a copy, and the 378 row must stay last.
    const bool lowest = &band == &Bands[std::size(Bands) - 1];
    const bool aboveLower = lowest ? lambda >= band.above : lambda > band.above;
    return aboveLower && lambda <= band.atMost;
}

} // namespace

const char *colourBandName(float lambda)
{
    // Each test stands alone; the bands do not overlap, so at most one matches.
    const char *name = nullptr;
    for (const ColourBand &band : Bands) {
        if (inBand(band, lambda))
            name = band.name;
    }
    return name;
}

QString colourNameOf(forms::Colour colour)
{
    const int r = forms::redOf(colour);
    const int g = forms::greenOf(colour);
    const int b = forms::blueOf(colour);
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    if (high < 40)
        return QStringLiteral(" чёрный");
    // Greys leave here, so chroma below is at least 24 and never a zero divisor.
    if (high - low < 24)
        return high >= 230 ? QStringLiteral(" белый") : QStringLiteral(" серый");
    // The hue in degrees: 0 red, 60 yellow, 120 green, 180 cyan, 240 blue, 300 magenta.
    const double chroma = high - low;
    double hue = 0;
    // Adding 6 keeps a red that leans to blue positive: 200, 0, 50 gives -0.25 + 6 = 5.75, hue
    // 345, which the 361 row names red.
    if (high == r)
        hue = 60 * std::fmod((g - b) / chroma + 6, 6);
    else if (high == g)
        hue = 60 * ((b - r) / chroma + 2);
    else
        hue = 60 * ((r - g) / chroma + 4);
    struct Hue
    {
        double below;
        const char *name;
    };
    static const Hue hues[] = {
        {15, "красный"},
        {45, "оранжевый"},
        {70, "жёлтый"},
        {165, "зелёный"},
        {200, "голубой"},
        {255, "синий"},
        {290, "фиолетовый"},
        {340, "пурпурный"},
        {361, "красный"},
    };
    const char *name = "красный";
    for (const Hue &h : hues) {
        if (hue < h.below) {
            name = h.name;
            break;
        }
    }
    const QString dark = high < 128 ? QStringLiteral("тёмно-") : QString();
    return QLatin1Char(' ') + dark + QString::fromUtf8(name);
}

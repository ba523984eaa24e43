#include "colourbands.h"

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

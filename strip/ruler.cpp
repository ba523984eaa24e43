#include "ruler.h"

#include "geometry.h"

#include "core/numbertext.h"
#include "forms/surface.h"

#include <cstdint>

using namespace stripgeometry;

namespace {

// The baseline and the ticks, the same on every frame: drawn from the pixels they cover, made
// once for each resolution of the strip.
const forms::Figure &ticks()
{
    static const forms::Figure figure = [] {
        const forms::Colour white = RulerColour;
        forms::Figure f;
        f.dot(380, RulerTop, 1, white);
        f.line(
            380, RulerTop, 400, 0, 1, white); // to 780: the part right of 770 falls off the strip
        for (std::int16_t i = 380; i <= 770; i += 2) {
            f.dot(i, RulerTop, TwoNmTickWidth, white);
            f.line(i, RulerTop, 0, TwoNmTickLength, TwoNmTickWidth, white);
            if (i % 10 == 0) {
                f.dot(i, RulerTop, TenNmTickWidth, white);
                f.line(i, RulerTop, 0, TenNmTickLength, TenNmTickWidth, white);
            }
            if (i % 50 == 0) {
                f.dot(i, RulerTop, FiftyNmTickWidth, white);
                f.line(i, RulerTop, 0, FiftyNmTickLength, FiftyNmTickWidth, white);
            }
        }
        return f;
    }();
    return figure;
}

} // namespace

void Шкала(forms::Surface &strip)
{
    // The ticks end above the numbers and their dots, and the colour of each dot is read below
    // the numbers: whether the ticks come between the numbers or after them, the pixels are the
    // same. Last, they leave the current point at the end of the 770-nm tick.
    strip.setDrawWidth(FiftyNmTickWidth);
    for (std::int16_t i = 400; i <= 750; i += 50) {
        const forms::Colour c = strip.Point(i, NumberDotColourY);
        strip.PSet(i - 10, NumberTop, c);
        strip.Print(NumberText(i) + QLatin1Char(' '));
    }
    strip.Draw(ticks());
    strip.setDrawWidth(1);
}

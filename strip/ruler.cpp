#include "ruler.h"

#include "geometry.h"

#include "core/numbertext.h"
#include "forms/surface.h"

#include <cstdint>

using namespace stripgeometry;

void Шкала(forms::Surface &strip)
{
    const forms::Colour white = RulerColour;
    strip.setDrawWidth(1);
    strip.PSet(380, RulerTop, white);
    strip.Line(400, 0, white); // to 780: the part right of 770 falls off the strip
    for (std::int16_t i = 380; i <= 770; i += 2) {
        strip.setDrawWidth(TwoNmTickWidth);
        strip.PSet(i, RulerTop, white);
        strip.Line(0, TwoNmTickLength, white);
        if (i % 10 == 0) {
            strip.setDrawWidth(TenNmTickWidth);
            strip.PSet(i, RulerTop, white);
            strip.Line(0, TenNmTickLength, white);
        }
        if (i % 50 == 0) {
            strip.setDrawWidth(FiftyNmTickWidth);
            strip.PSet(i, RulerTop, white);
            strip.Line(0, FiftyNmTickLength, white);
            const forms::Colour c = strip.Point(i, NumberDotColourY);
            strip.PSet(i - 10, NumberTop, c);
            strip.Print(NumberText(i) + QLatin1Char(' '));
        }
    }
    strip.setDrawWidth(1);
}

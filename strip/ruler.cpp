#include "ruler.h"

#include "core/numbertext.h"
#include "forms/surface.h"

#include <cstdint>

void Шкала(forms::Surface &strip)
{
    using forms::White;
    strip.setDrawWidth(1);
    strip.PSet(380, 5, White);
    strip.Line(400, 0, White); // to 780: the part right of 770 falls off the strip
    for (std::int16_t i = 380; i <= 770; i += 2) {
        strip.setDrawWidth(1);
        strip.PSet(i, 5, White);
        strip.Line(0, 20, White);
        if (i % 10 == 0) {
            strip.setDrawWidth(2);
            strip.PSet(i, 5, White);
            strip.Line(0, 30, White);
        }
        if (i % 50 == 0) {
            strip.setDrawWidth(2);
            strip.PSet(i, 5, White);
            strip.Line(0, 50, White);
            const forms::Colour c = strip.Point(i, 150);
            strip.PSet(i - 10, 65, c);
            strip.Print(NumberText(i) + QLatin1Char(' '));
        }
    }
    strip.setDrawWidth(1);
}

#include "probe.h"

#include "textcolour.h"

#include "core/numbertext.h"
#include "forms/label.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "spectroscope/spectroscope.h"
#include "strip/ruler.h"

#include <cmath>

namespace {

struct ColourBand
{
    float above;  // λ > above (the violet band: λ >= above)
    float atMost; // λ <= atMost
    const char *name;
};

// Tested in this order; each test stands alone and the last that matches names the colour.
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

void Picture1_MouseDown(Spectroscope &sp, int, int, float x, float y)
{
    SpectroscopeState &s = sp.state;
    forms::Surface &strip = sp.strip();
    s.probeWavelength = std::floor(std::fabs(x));
    for (const ColourBand &band : Bands) {
        if (inBand(band, s.probeWavelength))
            s.colourName = QString::fromUtf8(band.name);
    }
    // Read before anything is drawn: the press measures what the strip showed.
    s.probeColour = strip.Point(x, y);
    const auto colour = forms::Colour(s.probeColour);
    sp.ui.Label1->setBackColor(colour);
    sp.ui.Label1->setForeColor(readableTextColour(colour));
    sp.ui.Label1->setCaption(s.hintColours + s.hintStart + QStringLiteral("     ")
        + NumberText(s.probeWavelength) + QStringLiteral(" нм   ")
        + NumberText(s.probeWavelength / 1000.0f) + QStringLiteral(" мкм.  Цвет ") + s.colourName);
    // "0" stands in front of the fraction, whose text has no leading zero: "0.656".
    sp.ui.Label6->setCaption(QStringLiteral("Выбранная длина волны = 0")
        + NumberText(std::floor(x) / 1000.0f).mid(1) + QStringLiteral(" мкм"));
    strip.setDrawWidth(sp.ui.HScroll1->Value());
    strip.PSet(x, 50, colour);
    strip.Line(0, 150, colour);
    Шкала(strip);
}

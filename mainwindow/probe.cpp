#include "probe.h"

#include "textcolour.h"

#include "core/colourbands.h"
#include "core/numbertext.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "spectroscope/spectroscope.h"
#include "strip/geometry.h"
#include "strip/ruler.h"

#include <cmath>

void Picture1_MouseDown(Spectroscope &sp, int, int, float x, float y)
{
    SpectroscopeState &s = sp.state;
    forms::Surface &strip = sp.strip();
    s.probeWavelength = std::floor(std::fabs(x));
    if (const char *band = colourBandName(s.probeWavelength))
        s.colourName = QString::fromUtf8(band); // else it keeps its previous text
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
    // For a screen reader, which does not speak a label's new caption: what Label1 reports.
    sp.ui.Picture1->speech().setResultText(
        QStringLiteral("Измерено: %1 нм,%2.").arg(int(s.probeWavelength)).arg(s.colourName));
    strip.setDrawWidth(sp.ui.HScroll1->Value());
    strip.PSet(x, stripgeometry::ProbeMarkTop, colour);
    strip.Line(0, stripgeometry::ProbeMarkLength, colour);
    Шкала(strip);
}

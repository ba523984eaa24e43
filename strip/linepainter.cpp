#include "linepainter.h"

#include "geometry.h"

#include "core/spectroscopestate.h"
#include "forms/surface.h"

using namespace stripgeometry;

void Показ1(forms::Surface &strip, SpectroscopeState &state)
{
    for (int i = 1; i <= state.lineCount; ++i) {
        const float lambda = state.lineWavelength[i];
        // Sampled after everything this frame drew so far: a line under an earlier absorption
        // line (the same wavelength, or near enough for a wide pen) samples black.
        state.lineColour[i] = strip.Point(lambda, LineColourY);
        strip.setDrawWidth(state.slitWidth);
        strip.PSet(lambda, EmissionTop, state.lineColour[i]);
        strip.Line(0, EmissionLength, state.lineColour[i]);
        if (!state.quizMode) {
            strip.PSet(lambda, AbsorptionTop, forms::Black);
            strip.Line(0, AbsorptionLength, forms::Black);
        }
    }
    strip.setDrawWidth(1);
}

#include "linepainter.h"

#include "core/spectroscopestate.h"
#include "forms/surface.h"

void Показ1(forms::Surface &strip, SpectroscopeState &state)
{
    for (int i = 1; i <= state.lineCount; ++i) {
        const float lambda = state.lineWavelength[i];
        // Sampled after everything this frame drew so far: a line under an earlier absorption
        // line (the same wavelength, or near enough for a wide pen) samples black.
        state.lineColour[i] = strip.Point(lambda, -100);
        strip.setDrawWidth(state.slitWidth);
        strip.PSet(lambda, 0, state.lineColour[i]);
        strip.Line(0, 200, state.lineColour[i]);
        if (!state.quizMode) {
            strip.PSet(lambda, -40, forms::Black);
            strip.Line(0, -160, forms::Black);
        }
    }
    strip.setDrawWidth(1);
}

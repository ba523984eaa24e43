#pragma once

namespace forms {
class Surface;
}
struct SpectroscopeState;

// Paints the set loaded last: for each slot, in slot order, the colour the strip shows at
// (λ, -100) at that moment, an emission line of that colour from (λ, 0) to the bottom, and outside
// the quiz a black absorption line from (λ, -40) to the top. Pen width = slit width; 1 afterwards.
void Показ1(forms::Surface &strip, SpectroscopeState &state);

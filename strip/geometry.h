#pragma once

#include "forms/colour.h"

// Where things are drawn on the main window's strip, in its user frame (x in nm from 378 to 770,
// y from -200 at the top to 200 at the bottom; the black band begins near y = 14). One source
// for what draws (the line painter, the ruler, the probe) and for what reads the drawing back
// (the strip's description, the keyboard cursor's heights).
namespace stripgeometry {

// The line painter: each line takes its colour from the picture at (λ, LineColourY); its
// emission line goes down from EmissionTop, its absorption line up from AbsorptionTop.
constexpr float LineColourY = -100;
constexpr float EmissionTop = 0;
constexpr float EmissionLength = 200;
constexpr float AbsorptionTop = -40;
constexpr float AbsorptionLength = -160;

// The ruler: a baseline at RulerTop with ticks hanging down from it, every 2 nm, longer and
// wider every 10 and 50 nm; under each 50-nm tick its wavelength, after a dot at
// (λ - 10, NumberTop) in the colour found at (λ, NumberDotColourY).
constexpr forms::Colour RulerColour = forms::White;
constexpr float RulerTop = 5;
constexpr float TwoNmTickLength = 20;
constexpr float TenNmTickLength = 30;
constexpr float FiftyNmTickLength = 50;
constexpr int TwoNmTickWidth = 1; // pixels
constexpr int TenNmTickWidth = 2;
constexpr int FiftyNmTickWidth = 2;
constexpr float NumberTop = 65;
constexpr float NumberDotColourY = 150;

// The probe's mark: a dot as wide as the slit at ProbeMarkTop, which reaches half its width
// above it, and a line of that width from there down to the bottom.
constexpr float ProbeMarkTop = 50;
constexpr float ProbeMarkLength = 150;

} // namespace stripgeometry

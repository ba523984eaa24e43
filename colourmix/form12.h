#pragma once

#include "colourmix.h"

#include "forms/form.h"

// The colour-mixing window "Form1": pick two colours from its strip and see each pick's colour
// number and wavelength, and the pair's mixture number with its swatch. It creates its controls
// from its layout table (form12layout.cpp), fills ColourMixControls and wires every event of
// every control to its one handler (mixing.h). Its Load (Form12_Load) is run by whoever opens
// it, once, before it is first shown.
class Form12 : public forms::Form
{
public:
    Form12();

    ColourMix &colourMix() { return m_mix; }

private:
    void createControls();
    void wireHandlers();

    ColourMix m_mix;
};

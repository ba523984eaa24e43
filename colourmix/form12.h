#pragma once

#include "colourmixstate.h"

#include "forms/form.h"

namespace forms {
class ColourBox;
class CommandButton;
class Label;
class PictureBox;
class Surface;
} // namespace forms

// The colour-mixing window: pick two colours from its strip and see each pick's colour number and
// wavelength, and the pair's mixture number with its swatch.
class Form12 : public forms::Form
{
public:
    Form12();

    void Form12_Load(); // once, before the window is first shown
    void Command1_Click();
    void Picture1_MouseDown(int button, int shift, float x, float y);

    ColourMixState &state() { return m_state; }
    forms::Surface &strip();

    forms::PictureBox *Picture1 = nullptr;
    forms::ColourBox *Picture2 = nullptr;
    forms::Label *Label1 = nullptr;
    forms::Label *Label2 = nullptr;
    forms::Label *Label3 = nullptr;
    forms::CommandButton *Command1 = nullptr;

private:
    ColourMixState m_state;
};

namespace colourmix {

// This window's ruler: white, a baseline at y = 1525 with ticks hanging down every 2 nm from 380
// to 760, longer every 10 and 50 nm, and the wavelength under each 50-nm tick. One pixel wide.
void Шкала(forms::Surface &strip);

// A pick label's text colour on its background, the colour read at the press: white where X lies
// in the white-text ranges (378 < X < 450 or 660 < X < 772), black elsewhere, unless that colour
// would all but vanish on the background (a contrast ratio under 2:1): then the other one.
forms::Colour pickTextColour(float x, forms::Colour background);

} // namespace colourmix

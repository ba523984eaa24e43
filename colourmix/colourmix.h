#pragma once

#include "colourmixstate.h"

namespace forms {
class Announcer;
class ColourBox;
class CommandButton;
class Form;
class Label;
class PictureBox;
class Surface;
} // namespace forms

// The colour-mixing window's controls that its handlers use; the window owns them.
struct ColourMixControls
{
    forms::Form *Form12 = nullptr;
    forms::PictureBox *Picture1 = nullptr; // the colour strip
    forms::Label *Label1 = nullptr;        // the first pick
    forms::Label *Label2 = nullptr;        // the second pick
    forms::Label *Label3 = nullptr;        // the mixture's number
    forms::ColourBox *Picture2 = nullptr;  // the mixture's swatch
    forms::CommandButton *Command1 = nullptr;
};

// What every handler of the colour-mixing window works on: its state and its controls. It shares
// nothing with the main window's record.
struct ColourMix
{
    ColourMixState state;
    ColourMixControls ui;
    forms::Announcer *announcer = nullptr; // says to a screen reader what the window shows anew

    forms::Surface &strip() const; // the surface of Picture1
};

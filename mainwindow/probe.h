#pragma once

struct Spectroscope;

// A press on the strip, with any button, measures the wavelength under the pointer: Label1
// reports it in nm and µm with its colour band, on the colour found there; Label6 gives it in µm;
// a mark of the slit's width goes down the lower band and the ruler is drawn over it.
void Picture1_MouseDown(Spectroscope &sp, int button, int shift, float x, float y);

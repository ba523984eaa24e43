#pragma once

#include "scripted.h"

#include "forms/colour.h"
#include "mainwindow/form5.h"
#include "spectroscope/spectroscope.h"

#include <QImage>
#include <QString>

#include <memory>

namespace forms {
class Surface;
}

// Once per test program: the Fusion style and its palette, the font stand-in and the embedded
// pictures, as the program sets them up.
void initTestApplication();

// The face every control asks for: "MS Sans Serif", which Debian maps to Liberation Sans; on
// Windows, which has a wider face of that name, the embedded Liberation Sans by its own name.
QString requestedFace();

// The main window with scripted seams. A runaway display loop is stopped after 5000 frames.
struct TestWindow
{
    TestWindow();
    ~TestWindow();

    Spectroscope &sp() { return form->spectroscope(); }
    SpectroscopeState &state() { return form->spectroscope().state; }
    MainControls &ui() { return form->spectroscope().ui; }
    forms::Surface &strip();

    // Plan `frames` frames in which nothing happens, then stop the loop as "Стоп" would.
    void stopAfter(int frames);

    ScriptedWaiter waiter;
    FixedClock clock;
    ScriptedRandom random;
    ScriptedSaveDialog saveDialog;
    std::unique_ptr<Form5> form;
};

// The picture colour of the strip at (λ, y), as a fresh surface shows it.
forms::Colour pictureColour(float lambda, float y);

// A readable form for failure messages: "rgb(0,166,82)".
QString colourText(forms::Colour c);

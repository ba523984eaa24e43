#pragma once

#include "colour/colour.h"

#include <QString>

#include <array>
#include <cstdint>

// The main window's whole working state. Every handler of the main window reads and writes it;
// nothing else carries state from one event to the next.
struct SpectroscopeState
{
    // Run control
    bool running = false;         // the display loop begins another frame while this is true
    bool displayOn = false;       // a display is on ("Стоп" showing, or a quiz)
    bool quizMode = false;        // frames release every element button and are never erased
    std::int16_t delayFactor = 0; // each frame waits delayFactor x 5 ms
    float frameStart = 0;         // seconds since midnight when the current frame's wait began

    // Strip drawing
    std::int16_t slitWidth = 0; // tenths of a millimetre, and the pen width in pixels, 1..10
    std::int16_t lineCount = 0; // lines of the set loaded last
    std::array<std::int16_t, 1001> lineWavelength {}; // nm, slots 1..1000; slot 0 unused
    std::array<forms::Colour, 51> lineColour {};      // sampled colours, slots 1..50

    // Strip probe
    float probeWavelength = 0; // nm, whole, of the last press on the strip
    double probeColour = 0;    // the colour found under that press
    QString colourName;        // such as " красный"

    // Mixture quiz
    float mixtureNumber = 0;
    float mixtureSize = 0;
    QString mixtureText;
    std::int16_t chosenCount = 0;
    QString chosenList;
    bool countArmed = false;
    std::array<QString, 12> elementSymbol; // by button number 1..11; 10 (the mixture) has none
    QString hintQuiz;

    // Window
    bool againPending = false; // the clear button shows "Ещё раз"
    bool dragging = false;     // the author panel follows the pointer

    // Instruction texts; Label1 shows hintColours followed directly by hintStart.
    QString hintColours;
    QString hintStart;
};

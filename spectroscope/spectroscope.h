#pragma once

#include "speech.h"

#include "core/spectroscopestate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class LineColours;

namespace forms {
class Announcer;
class Clock;
class CommandButton;
class Form;
class Frame;
class FrameWaiter;
class ImageBox;
class Label;
class PictureBox;
class RandomSource;
class ScrollBar;
class Surface;
class ToggleButton;
} // namespace forms

// The main window's controls that its handlers use; the window owns them.
struct MainControls
{
    forms::Form *Form5 = nullptr;
    std::array<forms::ToggleButton *, 12> Check {}; // Check[1] .. Check[11]; Check[0] unused
    forms::CommandButton *Command1 = nullptr;
    forms::CommandButton *Command2 = nullptr;
    forms::CommandButton *Command3 = nullptr;
    forms::CommandButton *Command4 = nullptr;
    forms::Label *Label1 = nullptr;
    forms::Label *Label2 = nullptr;
    forms::Label *Label3 = nullptr;
    forms::Label *Label4 = nullptr;
    forms::Label *Label5 = nullptr;
    forms::Label *Label6 = nullptr;
    forms::ScrollBar *HScroll1 = nullptr;
    forms::PictureBox *Picture1 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::ImageBox *Image1 = nullptr;
    forms::ImageBox *Image2 = nullptr;
    forms::ImageBox *Image3 = nullptr;
};

struct RunningLoop; // displayloop.cpp

// What every handler of the main window works on: its state, its controls and the run-time seams.
struct Spectroscope
{
    SpectroscopeState state;
    MainControls ui;
    forms::FrameWaiter *waiter = nullptr;
    forms::Clock *clock = nullptr;
    forms::RandomSource *random = nullptr;
    // The display loop leaves out a frame that would repaint exactly what its erase removed
    // (displayloop.cpp). false paints every frame anew: tests compare the two, to show that the
    // frames left out are exactly those that would have changed nothing.
    bool skipUnchangedFrames = true;
    // How deep display loops nest, each inside the wait of the one around it (handToRunningLoop
    // in displayloop.h), and the innermost that runs, null while none does. Tests lower the
    // depth, to show that a loop begun anew in place of a nested one shows the same.
    int maxNestedLoops = 64;
    RunningLoop *innermostLoop = nullptr;

    // What a screen reader hears (speech.h): the window's announcer, the sets painted on the
    // strip, the names of the picture's colours, the instruction shown and those said so far.
    forms::Announcer *announcer = nullptr;
    PaintedSets painted;
    std::shared_ptr<const LineColours> lineColours;
    QString hint;
    QStringList hintsSaid;

    forms::Surface &strip() const; // the surface of Picture1
};

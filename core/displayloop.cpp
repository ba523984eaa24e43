/*
 * Runs the show on the strip as a loop of frames: draw the lines of the pressed buttons, draw the
 * ruler, wait, erase. The loop runs inside the click that starts it, which returns only after
 * running has turned false. That flag is tested between frames, so a stop lets the current frame
 * finish.
 */
#include "displayloop.h"

#include "linecatalogue.h"
#include "spectroscope.h"
#include "startup.h"

#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/seams.h"
#include "forms/togglebutton.h"
#include "strip/linepainter.h"
#include "strip/ruler.h"

#include <chrono>

namespace {

constexpr std::chrono::microseconds FrameWait{5000}; // per unit of delayFactor

void runFrame(Spectroscope &sp)
{
    SpectroscopeState &s = sp.state;
    forms::Surface &strip = sp.strip();
    updateSlitLabel(sp);
    for (const LineSet &set : lineCatalogue()) {
        if (sp.ui.Check[set.button]->Value() == 1) {
            loadLineSet(s, set);
            Показ1(strip, s);
        }
    }
    // Released only after their lines are drawn, so the choice still reaches the strip in this
    // frame.
    if (s.quizMode) {
        // Each release raises that button's Click before the next one is released.
        for (int i = 1; i <= 11; ++i)
            sp.ui.Check[i]->setValue(0);
        s.displayOn = true;
    }
    Шкала(strip);
    s.frameStart = sp.clock->Timer();
    sp.waiter->wait(s.delayFactor * FrameWait);
    // Read after the wait: if displayOn was cleared meanwhile, the last frame stays drawn.
    if (s.displayOn && !s.quizMode)
        стирание(sp);
}

} // namespace

void Показ(Spectroscope &sp)
{
    while (sp.state.running)
        runFrame(sp);
}

void стирание(Spectroscope &sp)
{
    sp.strip().Cls();
}

void Command3_Click(Spectroscope &sp)
{
    SpectroscopeState &s = sp.state;
    s.delayFactor = 1;
    sp.ui.Picture1->setVisible(true);
    s.quizMode = false;
    // displayOn, not running, decides whether a press stops or starts the show.
    if (s.displayOn) {
        s.running = false;
        sp.ui.Command3->setText(QStringLiteral("Пуск"));
        s.displayOn = false;
        return;
    }
    s.running = true;
    sp.ui.Command3->setText(QStringLiteral("Стоп"));
    sp.ui.Label3->setVisible(true);
    sp.ui.Label3->setCaption(QStringLiteral("<= Спектр  поглощения"));
    sp.ui.Label4->setVisible(true);
    sp.ui.Label4->setCaption(QStringLiteral("<= Спектр  излучения"));
    s.displayOn = true;
    Показ(sp);
}

void HScroll1_Change(Spectroscope &sp)
{
    updateSlitLabel(sp);
}

// Leaves quizMode and the strip's drawing as they are.
void stopAllLoops(Spectroscope &sp)
{
    sp.state.running = false;
    sp.state.displayOn = false;
    sp.ui.Command3->setText(QStringLiteral("Пуск"));
}

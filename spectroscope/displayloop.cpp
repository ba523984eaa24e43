#include "displayloop.h"

#include "spectroscope.h"
#include "startup.h"

#include "core/linecatalogue.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/seams.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "strip/linepainter.h"
#include "strip/ruler.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace {

constexpr std::chrono::microseconds FrameWait {5000}; // per unit of delayFactor

// What a frame's painting depends on besides what the strip shows (and the quiz, never skipped).
struct FrameInputs
{
    std::array<int, 12> values {}; // Check1..Check11
    std::int16_t slitWidth = 0;

    bool operator==(const FrameInputs &other) const
    {
        return values == other.values && slitWidth == other.slitWidth;
    }
};

// A display frame erases the strip at its end and the next frame paints it again, with no event
// dispatched in between. When nothing has changed, erasing and repainting give back exactly the
// picture that is there: then both are left out, and the strip, the view and the screen have
// nothing to do. (About 190 identical frames a second would otherwise cost a good part of a core
// in copying, comparing and painting.) The erase is only deferred to the next frame's start, or
// to the loop's end, so everything else happens as if every frame were painted anew.
struct FrameMemo
{
    bool erasePending = false;
    // The last paint started from an erased strip and was no quiz frame, and `inputs` and
    // `canvasKey` describe the strip as it left it. (The first frame of a display paints over
    // whatever the strip shows, a kept frame for instance: no later frame is like it.)
    bool paintedFresh = false;
    FrameInputs inputs;
    qint64 canvasKey = 0; // QImage::cacheKey changes whenever the canvas is written
};

FrameInputs currentInputs(const Spectroscope &sp)
{
    FrameInputs in;
    for (int i = 1; i <= 11; ++i)
        in.values[size_t(i)] = sp.ui.Check[size_t(i)]->Value();
    in.slitWidth = sp.state.slitWidth;
    return in;
}

void runFrame(Spectroscope &sp, FrameMemo &memo)
{
    SpectroscopeState &s = sp.state;
    forms::Surface &strip = sp.strip();
    updateSlitLabel(sp);
    const FrameInputs inputs = currentInputs(sp);
    bool unchanged = false;
    bool erased = false;
    if (memo.erasePending) {
        memo.erasePending = false;
        erased = true;
        unchanged = sp.skipUnchangedFrames && !s.quizMode && memo.paintedFresh
            && inputs == memo.inputs && strip.canvas().cacheKey() == memo.canvasKey;
        if (!unchanged)
            стирание(sp);
    }
    if (!unchanged) {
        for (const LineSet &set : lineCatalogue()) {
            if (sp.ui.Check[set.button]->Value() == 1) {
                loadLineSet(s, set);
                Показ1(strip, s);
            }
        }
        if (s.quizMode) {
            // Each release raises that button's Click before the next one is released.
            for (int i = 1; i <= 11; ++i)
                sp.ui.Check[i]->setValue(0);
            s.displayOn = true;
        }
        Шкала(strip);
        // A quiz frame releases buttons while it paints: its inputs describe no later frame.
        memo.paintedFresh = erased && !s.quizMode;
        memo.inputs = inputs;
        memo.canvasKey = strip.canvas().cacheKey();
    }
    s.frameStart = sp.clock->Timer();
    sp.waiter->wait(s.delayFactor * FrameWait);
    if (s.displayOn && !s.quizMode)
        memo.erasePending = true;
}

} // namespace

void Показ(Spectroscope &sp)
{
    FrameMemo memo;
    while (sp.state.running)
        runFrame(sp, memo);
    if (memo.erasePending)
        стирание(sp);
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

void stopAllLoops(Spectroscope &sp)
{
    sp.state.running = false;
    sp.state.displayOn = false;
    sp.ui.Command3->setText(QStringLiteral("Пуск"));
}

#include "displayloop.h"

#include "spectroscope.h"
#include "speech.h"
#include "startup.h"

#include "core/linecatalogue.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/seams.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "strip/emissionlines.h"
#include "strip/linepainter.h"
#include "strip/ruler.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::chrono::microseconds FrameWait {5000}; // per unit of delayFactor

// Everything a frame takes from outside the strip, collected once at the frame's start by
// collectFrameInputs and by nothing else. The frame paints from this record alone, and its memo
// (below) keeps the record of the last frame painted, so that whatever a frame's picture depends
// on is also what decides whether the frame can be left out. A new input goes into the record, its
// collection and its comparison, and the painting takes it from here: read from a control or the
// state directly, it would reach the picture without the memo knowing of it.
//
// The line painter reads the slit width and the quiz flag from the state: the frame sets the
// first from the record (with its caption), and the second is where the record takes it from; no
// handler runs between the collection and the painting.
struct FrameInputs
{
    std::array<int, 12> values {}; // Check1..Check11 by index: the sets of those at 1 are painted
    std::int16_t slitWidth = 0;    // the slit bar's value: the width of every line
    bool quiz = false; // a quiz frame: no absorption lines, the buttons released, never erased

    bool operator==(const FrameInputs &other) const
    {
        return values == other.values && slitWidth == other.slitWidth && quiz == other.quiz;
    }
    // A quiz frame would release no button: releasing one raises its Click.
    bool allReleased() const { return values == std::array<int, 12> {}; }
};

FrameInputs collectFrameInputs(const Spectroscope &sp)
{
    FrameInputs in;
    for (int i = 1; i <= 11; ++i)
        in.values[size_t(i)] = sp.ui.Check[size_t(i)]->Value();
    in.slitWidth = std::int16_t(sp.ui.HScroll1->Value());
    in.quiz = sp.state.quizMode;
    return in;
}

// A display frame erases the strip at its end and the next frame paints it again, with no event
// dispatched in between. When nothing has changed, erasing and repainting give back exactly the
// picture that is there: then both are left out, and the strip, the view and the screen have
// nothing to do. (About 190 identical frames a second would otherwise cost a good part of a core
// in copying, comparing and painting.) The erase is only deferred to the next frame's start, or
// to the loop's end, so everything else happens as if every frame were painted anew.
//
// A quiz frame never erases: with no button pressed it paints no lines, releases nothing and
// draws the ruler over the same ruler, which gives back the same pixels. It is left out too.
//
// While the next frame would be left out, nothing is left for the loop to do: its wait sleeps
// until an event changes something (the waiter asks `repeatsPicture` after each one).
struct FrameMemo
{
    bool erasePending = false;
    // The last paint started from an erased strip and was no quiz frame, and `inputs` and
    // `canvasKey` describe the strip as it left it. (The first frame of a display paints over
    // whatever the strip shows, a kept frame for instance: no later frame is like it.)
    bool paintedFresh = false;
    // The last paint was a quiz frame of this loop, so the ruler is the last thing on the strip.
    bool quizRuled = false;
    FrameInputs inputs;
    qint64 canvasKey = 0; // QImage::cacheKey changes whenever the canvas is written
};

} // namespace

// A display loop that runs, in the chain of those it nests in, with the memo of its frames.
struct RunningLoop
{
    RunningLoop *outer;
    LoopStart start;
    int depth; // 1 for the outermost
    FrameMemo memo;
    // A start was handed to the loop during its wait (handToRunningLoop): the first frame of the
    // loop begun anew is painted, and waits once that wait is over.
    bool handed = false;
};

namespace {

// Whether a frame beginning now with these inputs would give back exactly the strip's picture.
// `erasing`: it would begin with the erase that its predecessor deferred.
bool repeatsPicture(
    const Spectroscope &sp, const FrameMemo &memo, const FrameInputs &inputs, bool erasing)
{
    if (!sp.skipUnchangedFrames || sp.strip().canvas().cacheKey() != memo.canvasKey)
        return false;
    if (inputs.quiz) // a quiz frame also sets displayOn: left out only while that is set
        return memo.quizRuled && sp.state.displayOn && inputs.allReleased();
    return erasing && memo.paintedFresh && inputs == memo.inputs;
}

// The frame's line sets in catalogue order, from its inputs; then, in a quiz, the release of
// every button; then the ruler. `erased`: the strip was erased for it. A quiz frame that paints
// the learner's choices says what they added to the strip.
void paintFrame(Spectroscope &sp, const FrameInputs &in, bool erased)
{
    SpectroscopeState &s = sp.state;
    forms::Surface &strip = sp.strip();
    const bool choice = in.quiz && !in.allReleased() && !sp.painted.mixtureNext;
    std::vector<ShownLine> before;
    if (choice)
        before = emissionLinesShown(strip.canvas(), strip);
    for (const LineSet &set : lineCatalogue()) {
        if (in.values[size_t(set.button)] == 1) {
            loadLineSet(s, set);
            Показ1(strip, s);
        }
    }
    notePainted(sp, in.values, in.slitWidth, erased);
    if (in.quiz) {
        // Each release raises that button's Click before the next one is released.
        for (int i = 1; i <= 11; ++i)
            sp.ui.Check[size_t(i)]->setValue(0);
        s.displayOn = true;
    }
    Шкала(strip);
    if (choice)
        say(sp, quizChoiceText(sp, in.values, before, emissionLinesShown(strip.canvas(), strip)));
}

// A frame up to its wait: its inputs, the erase that its predecessor deferred, the painting.
void beginFrame(Spectroscope &sp, FrameMemo &memo)
{
    SpectroscopeState &s = sp.state;
    const FrameInputs inputs = collectFrameInputs(sp);
    setSlitWidth(sp, inputs.slitWidth);
    const bool erasing = memo.erasePending;
    memo.erasePending = false;
    if (!repeatsPicture(sp, memo, inputs, erasing)) {
        if (erasing)
            стирание(sp);
        paintFrame(sp, inputs, erasing);
        // A quiz frame releases buttons while it paints: its inputs describe no later frame.
        memo.paintedFresh = erasing && !inputs.quiz;
        memo.quizRuled = inputs.quiz;
        memo.inputs = inputs;
        memo.canvasKey = sp.strip().canvas().cacheKey();
    }
    s.frameStart = sp.clock->Timer();
}

void waitOnFrame(Spectroscope &sp, RunningLoop &loop)
{
    const auto wait = sp.state.delayFactor * FrameWait;
    if (!sp.skipUnchangedFrames) {
        sp.waiter->wait(wait);
        return;
    }
    // Asked after the wait's time and after every event from then on: the next frame, which the
    // wait's end would let begin, would repeat the picture and the loop go on. (The memo is the
    // loop's: a start handed to the loop during the wait gives it a new one, and ends the wait.)
    sp.waiter->waitWhileIdle(wait, [&sp, &loop] {
        const SpectroscopeState &now = sp.state;
        return now.running && !loop.handed
            && repeatsPicture(
                sp, loop.memo, collectFrameInputs(sp), now.displayOn && !now.quizMode);
    });
}

void runFrame(Spectroscope &sp, RunningLoop &loop)
{
    beginFrame(sp, loop.memo);
    waitOnFrame(sp, loop);
    // A start handed over during the wait painted the first frame of the loop begun anew: that
    // frame waits in turn, as in the loop that would have nested here. This frame's own erase
    // would have come after that loop had ended, when the stop that ended it had turned it off.
    while (loop.handed) {
        loop.handed = false;
        waitOnFrame(sp, loop);
    }
    if (sp.state.displayOn && !sp.state.quizMode)
        loop.memo.erasePending = true;
}

} // namespace

void Показ(Spectroscope &sp, LoopStart start)
{
    RunningLoop *outer = sp.innermostLoop;
    RunningLoop loop {outer, start, outer ? outer->depth + 1 : 1, {}};
    sp.innermostLoop = &loop;
    while (sp.state.running)
        runFrame(sp, loop);
    if (loop.memo.erasePending)
        стирание(sp);
    sp.innermostLoop = outer;
}

bool handToRunningLoop(Spectroscope &sp, LoopStart start)
{
    RunningLoop *running = sp.innermostLoop;
    if (!running || running->depth < sp.maxNestedLoops)
        return false;
    if (start == LoopStart::Quiz && running->start != LoopStart::Quiz)
        return false;
    // The first frame of the loop that would nest, over what the strip shows, at once; it waits
    // once the running loop's wait is over.
    running->memo = FrameMemo {};
    beginFrame(sp, running->memo);
    running->handed = true;
    return true;
}

int nestedLoops(const Spectroscope &sp)
{
    return sp.innermostLoop ? sp.innermostLoop->depth : 0;
}

void стирание(Spectroscope &sp)
{
    sp.strip().Cls();
    stripCleared(sp);
}

void Command3_Click(Spectroscope &sp)
{
    SpectroscopeState &s = sp.state;
    s.delayFactor = 1;
    sp.ui.Picture1->setVisible(true);
    const bool quiz = s.quizMode;
    s.quizMode = false;
    if (s.displayOn) {
        s.running = false;
        sp.ui.Command3->setText(QStringLiteral("Пуск"));
        s.displayOn = false;
        // A quiz that ends says its mixture when its loop has returned.
        say(sp, quiz ? QStringLiteral("Показ смеси остановлен.") : displayStoppedText());
        return;
    }
    s.running = true;
    sp.ui.Command3->setText(QStringLiteral("Стоп"));
    sp.ui.Label3->setVisible(true);
    sp.ui.Label3->setCaption(QStringLiteral("<= Спектр  поглощения"));
    sp.ui.Label4->setVisible(true);
    sp.ui.Label4->setCaption(QStringLiteral("<= Спектр  излучения"));
    s.displayOn = true;
    say(sp, displayStartedText(sp));
    if (!handToRunningLoop(sp, LoopStart::Display))
        Показ(sp, LoopStart::Display);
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

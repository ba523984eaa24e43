#pragma once

#include "strip/emissionlines.h"

#include <QString>

#include <array>
#include <initializer_list>
#include <vector>

struct Spectroscope;

// What the main window tells a screen reader besides what its controls say of themselves: each
// change a sighted learner sees is said once, in plain words, through the window's announcer.

// The element sets painted on the strip since it was last cleared, and the slit of the last frame
// painted: what the strip's description says it shows besides its lines.
struct PaintedSets
{
    std::vector<int> buttons; // Check<n> painted, each once, in the order first painted
    bool mixture = false;     // a quiz's mixture, whose gases are not told
    bool mixtureNext = false; // the next quiz frame paints a quiz's mixture
    int slit = 0;             // of the last frame painted; 0 while nothing was painted
};

// "H, Na; щель 0,3 мм." or "Смесь для проверки, Xe; щель 0,3 мм."; empty while nothing was
// painted.
QString paintedSetsText(const PaintedSets &painted);

// What the main window's strip shows, for its description: what was painted and at which slit,
// and every line it shows with its colour. The strip's describer; the whole description, with
// the last result before it, is the strip's StripSpeech::description().
QString stripPictureText(const Spectroscope &sp);

// The texts that are not empty, one after another with a blank between: one message of several
// sentences.
QString sentences(std::initializer_list<QString> texts);

// Says `text` at once through the main window's announcer; an empty text, nothing.
void say(const Spectroscope &sp, const QString &text);

// The strip was cleared (a display frame's erase, a quiz start, "Ещё раз"): what it showed and
// the last result reported on it are gone.
void stripCleared(Spectroscope &sp);

// The element buttons pressed now, by caption: "H, Na"; empty when none is.
QString pressedButtons(const Spectroscope &sp);

// Label1 now shows the instruction `hint` (a probe's report aside). The main window takes it as
// its description when it is next shown (a screen reader may speak it with the window's title;
// given while the window is shown, Orca 48 would speak it at once, besides the message); and it
// is returned, to be said, the first time it is shown, else empty: a learner hears each
// instruction once.
QString newHint(Spectroscope &sp, const QString &hint);

// A frame painted the sets of the buttons at 1 in `values` (Check1..Check11 by index) at the slit
// `slit`; `erased`: on a strip its erase had just cleared.
void notePainted(Spectroscope &sp, const std::array<int, 12> &values, int slit, bool erased);

// A quiz frame painted the learner's choices, the buttons at 1 in `values`: what the strip now
// shows anew, as a sighted learner sees it ("Xe: новые линии: 462 нм голубой." or "Kr: новых линий
// нет."), from the lines shown `before` the frame and now.
QString quizChoiceText(const Spectroscope &sp, const std::array<int, 12> &values,
    const std::vector<ShownLine> &before, const std::vector<ShownLine> &now);

// "Показ запущен: H, Na. Кнопка теперь «Стоп».": the run state after "Пуск" and "Стоп".
QString displayStartedText(const Spectroscope &sp);
QString displayStoppedText();

#pragma once

struct Spectroscope;

// Who starts a display loop: "Пуск" (Command3_Click) or the quiz start (Command1_Click), which
// shows the mixture once its loop has ended.
enum class LoopStart { Display, Quiz };

// The display loop: frame after frame while `running` holds at a frame's start. Every other
// handler runs nested inside a frame's wait, and so does a loop started meanwhile, which ends
// with the one it nests in.
void Показ(Spectroscope &sp, LoopStart start);

// Loops nest no deeper than `maxNestedLoops`: at that depth a start is handed to the loop that
// runs, which begins anew as the nested loop would have: its first frame is painted here, at
// once, and waits once the running loop's wait is over, then the loop goes on; this returns
// true, and the caller does not run Показ. (Clicks on "Пуск" and "Стоп", or on "Смесь газов",
// faster than frames would otherwise nest loops until the stack ran out.) The quiz's start is
// handed only to a loop that a quiz start began, whose handler shows the mixture when the loop
// ends as the nested one's would have; over a display's loop it nests once more.
//
// The frames and their order are those of the nested loop; what differs is only time: the events
// that came with the start are dispatched in the rest of the running loop's wait before the first
// frame's own wait begins, where the nested loop would have dispatched them in that wait.
bool handToRunningLoop(Spectroscope &sp, LoopStart start);

// How many display loops run, each nested in the wait of the one before; 0 while none does.
int nestedLoops(const Spectroscope &sp);

// Erases everything drawn on the strip; its picture stays.
void стирание(Spectroscope &sp);

// "Пуск" starts a display; the same button stops it ("Стоп", and also a quiz, whose caption reads
// "Пуск"). After a stop the last frame stays on the strip.
void Command3_Click(Spectroscope &sp);

void HScroll1_Change(Spectroscope &sp);

// Ends every running loop, innermost first, none erasing: the main window is closing.
void stopAllLoops(Spectroscope &sp);

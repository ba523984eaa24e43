#pragma once

struct Spectroscope;

// The clear button, a two-state toggle. "Очистить" stops whatever runs and keeps its last frame
// on the strip; "Ещё раз" wipes the strip back to its picture and a fresh ruler. Both release
// the element buttons except Xe, reset "Пуск" and put the instruction text back into Label1.
void Command2_Click(Spectroscope &sp);

// The long second half of the instruction, from the first click on.
extern const char *const HintStartLongText;

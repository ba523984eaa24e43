#pragma once

struct Spectroscope;

// Click of an element button (1..9 and 11), raised for every change of its Value, pressing or
// releasing, from the learner or from code: while counting is armed it records the element as a
// quiz choice; it always disarms counting.
void Check_Click(Spectroscope &sp, int button);

// Click of the mixture button: presses or releases H, He and Na together.
void Check10_Click(Spectroscope &sp);

// "Нажми" / "Проверка": arms counting, shows the count beside the mixture's size and answers.
void Command4_Click(Spectroscope &sp);

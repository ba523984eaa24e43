#pragma once

struct Spectroscope;

// "Смесь газов": draws one of the ten mixtures at random, presses its buttons and runs the
// display loop in quiz form (emission lines only, accumulating). Returns only when the loop has
// ended, then reveals the mixture in Label3.
void Command1_Click(Spectroscope &sp);

extern const char *const HintQuizText;

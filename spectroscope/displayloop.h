#pragma once

struct Spectroscope;

// The display loop: frame after frame while `running` holds at a frame's start. Every other
// handler runs nested inside a frame's wait.
void Показ(Spectroscope &sp);

// Erases everything drawn on the strip; its picture stays.
void стирание(Spectroscope &sp);

// "Пуск" starts a display; the same button stops it ("Стоп", and also a quiz, whose caption reads
// "Пуск"). After a stop the last frame stays on the strip.
void Command3_Click(Spectroscope &sp);

void HScroll1_Change(Spectroscope &sp);

// Ends every running loop, innermost first, none erasing: the main window is closing.
void stopAllLoops(Spectroscope &sp);

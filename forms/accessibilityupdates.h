#pragma once

#include <functional>

class QAccessibleEvent;

namespace forms {

// Merges what the program tells a screen reader, so that a flood of input costs the
// accessibility bus one round of messages a screen refresh (paced as a PacedJob runs) instead of
// several messages an input. Each click moves the focus and presses and turns a button, and
// each of those changes is a message or three on the bus; at thousands of clicks a second the
// program would spend its time writing them, the screen reader could not follow, and its
// questions would wait behind them.
//
// The changes that a screen reader reads back from the control when it hears of them wait for
// the paced run, and of each kind only the last for each control goes out: the focus
// (the control that has it then), a change of state (which of pressed, checked, focused ...
// changed: the screen reader hears the state as it is then), of name, of description and of
// value. So what the screen reader hears at the end is right, and only the changes in between
// are left out. Every other update (a control shown or hidden, text, children, selection) goes
// out at once, after those waiting, so the order of what is said stays. While no screen reader
// listens, every update goes out at once, as before (Qt then sends nothing).
//
// Installed once for the process, by every Form; idempotent.
void mergeAccessibilityUpdates();

// Sends what waits now (tests).
void sendWaitingAccessibilityUpdates();

// For tests: the updates go to `sink` instead of the screen reader, which counts as listening
// meanwhile. An empty sink ends that.
void recordAccessibilityUpdates(std::function<void(QAccessibleEvent *event)> sink);

} // namespace forms

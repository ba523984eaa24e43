#pragma once

#include <functional>

class QKeyEvent;

namespace forms {

// Return and Enter (the keypad's too) press a focused button as Space does.
bool isReturnKey(const QKeyEvent *event);

// Hands a key event to a button's own key handling, Return and Enter as Space (down on the press,
// a click on the release, nothing on auto-repeat), and gives `event` the handled event's accepted
// flag. `handle` calls the base class's handler: a call through `this` would come back here.
void handleReturnAsSpace(QKeyEvent *event, const std::function<void(QKeyEvent *)> &handle);

// The Click of a focused label or picture by the keyboard: Space, Return or Enter going down and
// then up again, as a button takes them. Auto-repeat clicks nothing, and a release whose press
// went to another control is no Click.
class KeyClick
{
public:
    static bool takes(const QKeyEvent *event); // Space, Return or Enter
    bool press(QKeyEvent *event);              // true: the key was taken
    bool release(QKeyEvent *event);            // a key it takes; true: that was a Click

private:
    int m_key = 0; // the key that went down here, 0 when none
};

} // namespace forms

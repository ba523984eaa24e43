#pragma once

class QKeyEvent;

namespace forms {

// Return and Enter (the keypad's too) press a focused button as Space does.
bool isReturnKey(const QKeyEvent *event);

// The same key event with Space in place of its key, for a button's own Space handling: down on
// the press, a click on the release, nothing on auto-repeat.
QKeyEvent asSpace(const QKeyEvent &event);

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

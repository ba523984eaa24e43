#pragma once

#include <Qt>

namespace forms {

// Button and shift codes as the handlers receive them: 1 left, 2 right, 4 middle;
// shift 1, control 2, alt 4.
int buttonCode(Qt::MouseButton button);
int shiftCode(Qt::KeyboardModifiers modifiers);

} // namespace forms

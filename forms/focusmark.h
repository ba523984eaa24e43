#pragma once

class QWidget;

namespace forms {

// A focus outline along the inside of the control's edge, over what the control has drawn.
void drawFocusMark(QWidget *control);

} // namespace forms

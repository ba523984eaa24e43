#pragma once

#include "forms/colour.h"

#include <vector>

// The main window's controls as they are created, and where its Resize handler puts them.
namespace form5layout {

enum class Kind { Frame, Image, CheckBox, CommandButton, ScrollBar, PictureBox, Label };
enum class Align { Left, Centre };

constexpr forms::Colour System = -1; // the platform's button-face and button-text colours

struct ControlRow
{
    const char *name;
    Kind kind;
    const char *caption;
    float left, top, width, height; // twips; those inside Frame1 from its top-left corner
    double fontPoints;              // 0: no font
    forms::Colour backColor;
    bool graphical; // a command button that shows its own background colour
    Align align;
    const char *parent; // nullptr: the window
};

// In stacking order, the topmost first.
const std::vector<ControlRow> &controls();

struct ResizeRow
{
    const char *name;
    float left;
    float fromBottom; // Top = ScaleHeight - fromBottom
};

// In the order in which the Resize handler places them.
const std::vector<ResizeRow> &resizeTable();

// The order in which Tab moves the focus; hidden controls are passed over. The title label and
// the badge come last: they open the colour-mixing window and the author panel by keyboard.
const std::vector<const char *> &focusOrder();

} // namespace form5layout

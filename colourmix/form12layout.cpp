/*
 * Supplies the window's controls as one table of rows, built on the first call and kept for the
 * program's life.
 */
#include "form12layout.h"

namespace form12layout {

const std::vector<ControlRow> &controls()
{
    using K = Kind;
    using forms::White;
    constexpr double None = 0;
    // Label3 ends at 5520 + 375 = 5895, 15 twips below Picture2's top, so the swatch, created
    // later, covers that edge.
    static const std::vector<ControlRow> rows = {
        {"Picture1", K::PictureBox, "", 120, 120, 11415, 2175, 12, ButtonFace},
        {"Label1", K::Label, "Label1", 480, 4080, 5175, 1335, 12, White},
        {"Label2", K::Label, "Label2", 6360, 4080, 5055, 1335, 12, White},
        {"Label3", K::Label, "Label3", 2760, 5520, 6615, 375, 12, White},
        {"Picture2", K::ColourBox, "", 2760, 5880, 6615, 1095, None, White},
        {"Command1", K::CommandButton, "Очистка", 12480, 600, 1575, 615, 12, ButtonFace},
    };
    return rows;
}

} // namespace form12layout

/*
 * Keeps the wavelength lists of the eleven buttons in one constant table and copies a chosen list
 * into the window's state. lineSetOf finds a set by button number, and loadLineSet writes its
 * length and its lines.
 */
#include "linecatalogue.h"

#include "spectroscopestate.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// Neon's lines; the mixture button Check10 paints the same set in its own turn.
const std::vector<std::int16_t> NeonLines = {723, 718, 691, 651, 641, 638, 635, 625, 623, 613, 593,
    590, 578, 543, 540, 535, 491, 488, 478, 458, 455};

} // namespace

const std::array<LineSet, 11> &lineCatalogue()
{
    static const std::array<LineSet, 11> catalogue = {{
        {1, "H", {656, 486, 434, 410, 397}},
        {2, "He", {740, 630, 565, 515, 505, 470, 430}},
        {3, "Na", {590, 588}},
        {4, "Ne", NeonLines},
        {5, "Hg", {672, 624, 612, 577, 575, 545, 495, 490, 438, 405, 410}},
        {6, "Ar", {705, 698, 575, 552, 470, 425, 420, 418, 414, 404}},
        {7, "Ca", {720, 646, 618, 615, 590, 560, 557, 535, 523, 490, 450, 448, 446, 444, 432, 425}},
        {8, "Mg", {625, 618, 580, 577, 545, 495, 490, 438, 408, 404}},
        {9, "Kr", {762, 604, 582, 557, 570, 567, 460, 457, 442, 440, 430}},
        {10, "Смесь газов", NeonLines},
        // 25 lines; the 475 nm line of some tables is not one of them.
        {11, "Xe",
            {760, 750, 742, 730, 725, 716, 706, 702, 700, 698, 678, 672, 628, 620, 618, 610, 595,
                575, 552, 502, 488, 478, 477, 470, 462}},
    }};
    return catalogue;
}

const LineSet &lineSetOf(int button)
{
    Q_ASSERT(button >= 1 && button <= 11);
    // Sets are found by position, not by their button field, so each must stay at index button -
    // 1.
    return lineCatalogue()[size_t(button - 1)];
}

void loadLineSet(SpectroscopeState &state, const LineSet &set)
{
    state.lineCount = std::int16_t(set.wavelengths.size());
    // Slot 0 stays unused: helium's seven lines fill slots 1 to 7. If xenon's 25 were loaded
    // before, slots 8 to 25 still hold them, so only lineCount tells where the set ends.
    std::copy(set.wavelengths.begin(), set.wavelengths.end(), state.lineWavelength.begin() + 1);
}

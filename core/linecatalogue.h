#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct SpectroscopeState;

// The lines of one element button, in slot order (slot 1 first). The order matters: lines are
// sampled and painted slot by slot, so the lists are kept as they are, unsorted where they are.
struct LineSet
{
    int button;          // 1 for Check1 ... 11 for Check11
    const char *caption; // UTF-8: the element's symbol ("H"), or "Смесь газов" for Check10; the
                         // button's caption and, for the elements, the symbol the quiz lists
    std::vector<std::int16_t> wavelengths; // nm
};

// The eleven sets in the order in which a frame examines the buttons: Check1 ... Check11.
const std::array<LineSet, 11> &lineCatalogue();

// The set of Check<button>, 1..11.
const LineSet &lineSetOf(int button);

// lineCount and slots 1..N take the set; higher slots keep what an earlier set left there.
void loadLineSet(SpectroscopeState &state, const LineSet &set);

#pragma once

#include <QString>

#include <array>
#include <vector>

// The ten gas mixtures of the quiz: the buttons pressed, in this order, and the composition text
// that the quiz reveals at its end.
struct Mixture
{
    std::vector<int> buttons; // button numbers, Check1 = 1
    float size;               // gases in the mixture
    QString text;
};

namespace forms {
class RandomSource;
}

const std::array<Mixture, 10> &mixtureTable(); // mixture number n is entry n - 1

// The next draw of the source as a mixture number, 1 to 10, each with the same chance.
int drawMixture(forms::RandomSource &random);

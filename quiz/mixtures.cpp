#include "mixtures.h"

#include "forms/seams.h"

#include <cmath>

const std::array<Mixture, 10> &mixtureTable()
{
    static const std::array<Mixture, 10> table = {{
        {{1, 2, 9, 11}, 4, QStringLiteral("H He Kr Xe")},
        {{3, 5, 9}, 3, QStringLiteral("Na Hg Kr")},
        {{6, 1, 7}, 3, QStringLiteral("H Ar Ca")},
        {{5, 7, 8}, 3, QStringLiteral("Hg Ca Mg")},
        {{3, 9, 7}, 3, QStringLiteral("Na Ca Kr")},
        {{1, 5, 6}, 3, QStringLiteral("H Hg Ar")},
        {{9, 3}, 2, QStringLiteral("Na Kr")},
        // Magnesium, not argon: the strip shows exactly the gases the reveal names.
        {{1, 2, 3, 5, 8, 7}, 6, QStringLiteral("H He Na Hg Ca Mg")},
        {{1, 2, 3, 5, 8}, 5, QStringLiteral("H He Na Hg Mg")},
        {{3, 6, 9}, 3, QStringLiteral("Na Ar Kr")},
    }};
    return table;
}

int drawMixture(forms::RandomSource &random)
{
    // In double: the product is never rounded up to the next whole number.
    return int(std::floor(double(random.Rnd()) * 10)) + 1;
}

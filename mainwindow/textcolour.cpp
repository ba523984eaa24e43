#include "textcolour.h"

#include "colour/contrast.h"

forms::Colour readableTextColour(forms::Colour background)
{
    // The two contrasts are equal at a luminance of 0.179; black wins only above it.
    const double withWhite = forms::contrastRatio(background, forms::White);
    const double withBlack = forms::contrastRatio(background, forms::Black);
    return withBlack > withWhite ? forms::Black : forms::White;
}

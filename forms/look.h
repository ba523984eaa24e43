#pragma once

namespace forms {

// On Windows the windows take the style's own palette, as they have it on Debian: the system's
// colours would replace it there, and their paler grey (245 in place of 239) would become the
// face of every label and button. Elsewhere the palette stays as Qt chooses it. Call once the
// style is set.
void useStylePalette();

} // namespace forms

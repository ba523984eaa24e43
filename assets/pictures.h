#pragma once

#include <QImage>

// The pictures the program carries, embedded from assets/ (made by tools/make_assets).
namespace pictures {

void init(); // registers the embedded resources; call once before the first picture

// The picture of that file name in assets/, decoded anew. One that is not embedded, or cannot be
// read, ends the program at once with a message that names it, as does any picture below.
QImage embedded(const char *name);

// The pictures of the first screen (the strip, the window's icons, the badge) are embedded
// undecoded and only unpacked (tools/make_assets writes them so). The strip is unpacked once: every
// strip() shares the same pixels (a QImage copies them only when one is written to), which stay as
// long as the program runs.
QImage strip();       // 755 x 183: the continuous spectrum above a black band
QImage colourStrip(); // 755 x 143: the strip's top 143 rows, the same pixels as strip()'s
QImage icon32();
QImage icon16();
QImage portrait1(); // 115 x 140
QImage portrait2(); // 221 x 221
QImage badge();     // 98 x 26

} // namespace pictures

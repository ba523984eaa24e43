#pragma once

#include <thread>

// Fontconfig reads its configuration and its font caches the first time a font is asked for:
// some 28 million instructions, a quarter of a start, which Qt would spend on the first caption
// once the window system is up. Made before the QApplication, this reads them on a thread of its
// own meanwhile, while Qt loads its platform and talks to the X server; wait() (or the end of
// the object) lets the start go on once they are read. Where the program is built without
// fontconfig (Windows), or Qt draws with another font system, it does nothing.
class FontConfigurationLoad
{
public:
    FontConfigurationLoad();
    ~FontConfigurationLoad() { wait(); }
    FontConfigurationLoad(const FontConfigurationLoad &) = delete;
    FontConfigurationLoad &operator=(const FontConfigurationLoad &) = delete;

    // Until the configuration is read: before the first font is asked for.
    void wait();

private:
    std::thread m_thread;
};

#include "memorytrim.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstddef>

namespace forms {

void giveMemoryBackWhenIdle()
{
#if defined(__GLIBC__)
    static QAbstractEventDispatcher *installedOn = nullptr;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == installedOn)
        return;
    installedOn = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
        constexpr qint64 CheckEveryMs = 1000;
        constexpr std::size_t Burst = std::size_t(4) << 20;
        static QElapsedTimer sinceCheck;
        // What stays free after a trim: blocks between blocks in use, whose pages are given back
        // but which stay the library's. Only a new burst on top of it is worth another trim.
        static std::size_t freeAfterTrim = 0;
        if (sinceCheck.isValid() && sinceCheck.elapsed() < CheckEveryMs)
            return;
        sinceCheck.start();
        if (mallinfo2().fordblks > freeAfterTrim + Burst) {
            malloc_trim(0);
            freeAfterTrim = mallinfo2().fordblks;
        }
    });
#endif
}

} // namespace forms

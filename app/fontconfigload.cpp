#include "fontconfigload.h"

#include <QtGlobal>

#include <system_error>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

FontConfigurationLoad::FontConfigurationLoad()
{
#ifdef Q_OS_UNIX
    // Qt's X platform removes DESKTOP_STARTUP_ID from the environment as it starts, which must
    // not happen while fontconfig reads the environment: where it is set (a launcher that
    // notifies of the start; the program's menu entry asks for none), the start goes as without.
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"))
        return;
    // The library Qt draws text with is loaded with Qt, before main(); it is not linked here, so
    // a Qt without it finds nothing and nothing is done. FcInit loads the default configuration
    // once for the process, safely beside any other thread that asks for it.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
    try {
        m_thread = std::thread([init] { init(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt reads the configuration itself, as it would without this.
    }
#endif
}

void FontConfigurationLoad::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

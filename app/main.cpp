#include "app/fontconfigload.h"
#include "app/fontlookup.h"
#include "app/startchecks.h"
#include "app/utf8locale.h"
#include "assets/pictures.h"
#include "forms/fonts.h"
#include "forms/look.h"
#include "mainwindow/form5.h"
#include "mainwindow/startoptions.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM, SIGINT and SIGHUP close the main window as its close box does, so the program ends
// the same clean way, with status 0, even while a display runs.
void closeOnTerminationSignals(Form5 &form5)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &form5);
    QObject::connect(notifier, &QSocketNotifier::activated, &form5, [&form5, notifier] {
        notifier->setEnabled(false);
        form5.close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

// On a Wayland desktop the program runs through XWayland: there the desktop's window manager puts
// each window where the program asks (GNOME's puts both back to the pixel), while natively the
// compositor places every window itself, anew each time it is shown, so the colour-mixing window
// could not open in place of the main window nor the main window come back where it was. Qt would
// also try its Wayland plugin first and, where qt6-wayland is missing, say so on stderr. With no X
// server to talk to (no DISPLAY) Qt chooses as it always does, and a QT_QPA_PLATFORM of the
// user's own wins.
void preferX11()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "xcb");
}
#elif defined(Q_OS_WIN)
// Text is drawn with FreeType, as on Debian, rather than by Windows itself, whose glyphs come out
// lighter and of other shapes. A QT_QPA_PLATFORM of the user's own wins.
void preferFreeTypeText()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    runWithUtf8CharacterType();
    // The help needs no display; the other arguments are read once Qt has taken its own.
    if (asksForHelp(argc, argv)) {
        std::fputs(helpText().toUtf8().constData(), stdout);
        return 0;
    }
    startchecks::watchPlatformStart(argc, argv);
#ifdef Q_OS_UNIX
    preferX11();
#elif defined(Q_OS_WIN)
    preferFreeTypeText();
#endif
    FontConfigurationLoad fontConfiguration; // meanwhile, while Qt starts its platform
    QApplication app(argc, argv);
    startchecks::platformStarted();
    fontConfiguration.wait();
    // The windows read left to right, whatever -reverse or a right-to-left language would make
    // of them: the slit bar's thumb, the captions' alignment.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const CommandLine commandLine = readCommandLine(QApplication::arguments());
    if (!commandLine.start) {
        std::fputs(commandLine.text.toUtf8().constData(), commandLine.exitCode ? stderr : stdout);
        return commandLine.exitCode;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    forms::useStylePalette();
    QApplication::setApplicationName(QStringLiteral("spectra"));
    forms::installFontSubstitutes();
    FontLookUp fontLookUp; // meanwhile, while the windows are built
    pictures::init();

    Form5 form5;
    // Closing the main window ends every display loop, nested ones too, and the program with it.
    form5.setOnClosed([] { QCoreApplication::exit(0); });
#ifdef Q_OS_UNIX
    closeOnTerminationSignals(form5);
#endif
    form5.view().showAtStart(commandLine.options.zoom, commandLine.options.fullScreen);
    fontLookUp.wait();
    return app.exec();
}

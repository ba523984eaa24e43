#include "startchecks.h"

#include "forms/fonts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace startchecks {

namespace {

// How a run from the source folder and a run elsewhere get a display of their own.
const char *const VirtualDisplayRu
    = "  из папки исходников это делает scripts/run, иначе — xvfb-run -a spectra (пакет xvfb).\n";
const char *const VirtualDisplayEn = "  from the source folder scripts/run does so, otherwise "
                                     "xvfb-run -a spectra (package xvfb).\n";

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::atomic<bool> platformStarting {false};
// What the messages of the platform's start told; guarded by the mutex.
std::mutex mutex;
QList<HeldMessage> held;
QStringList missingPlatforms; // "Could not find the Qt platform plugin "..." in ...": not there
QString lastPlatform;         // the platform named last, the one that failed
#if defined(Q_OS_UNIX)
bool displayRefused = false; // the X platform could not connect to its display
#endif
// "-platform", "QT_QPA_PLATFORM", or empty where Qt chose the platform itself; and the name given.
QString platformChoice;
QString requestedPlatform;

void say(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// Exits at once, from whatever thread: the half-made application is left to the system.
[[noreturn]] void endWith(const QString &text)
{
    say(text);
    std::_Exit(1);
}

// The first text in double quotes: the platform's name in Qt's messages.
QString firstQuoted(const QString &text)
{
    const qsizetype open = text.indexOf(u'"');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'"', open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

// "Available platform plugins are: minimal, offscreen, xcb." of Qt's last words: "minimal,
// offscreen, xcb", or empty.
QString availablePlatforms(const QString &fatalText)
{
    const QString lead = QStringLiteral("Available platform plugins are:");
    const qsizetype at = fatalText.indexOf(lead);
    if (at < 0)
        return {};
    QString list = fatalText.mid(at + lead.size()).trimmed();
    if (list.endsWith(u'.'))
        list.chop(1);
    return list;
}

void notePlatformMessage(const QByteArray &category, const QString &text)
{
    if (category == "qt.qpa.plugin") {
        const QString name = firstQuoted(text);
        if (!name.isEmpty())
            lastPlatform = name;
        if (!name.isEmpty() && text.startsWith(u"Could not find the Qt platform plugin"))
            missingPlatforms.append(name);
    }
#if defined(Q_OS_UNIX)
    if (category == "qt.qpa.xcb" && text.startsWith(u"could not connect to display"))
        displayRefused = true;
#endif
}

void letHeldMessagesThrough()
{
    for (const HeldMessage &message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    held.clear();
}

#if defined(Q_OS_UNIX)
QString noDisplayMessage()
{
    const QByteArray display = qgetenv("DISPLAY");
    QString ru;
    QString en;
    if (display.isEmpty()) {
        ru = QStringLiteral("spectra: окно открыть негде: нет дисплея (переменная DISPLAY не "
                            "задана).\n  Запустите программу на рабочем столе или с виртуальным "
                            "X-сервером:\n");
        en = QStringLiteral("spectra: there is no display to open the window on (DISPLAY is not "
                            "set).\n  Run the program on a desktop, or with a virtual X server:\n");
    } else {
        const QString name = QString::fromLocal8Bit(display);
        ru = QStringLiteral("spectra: не удаётся подключиться к дисплею «%1» (DISPLAY): X-сервер "
                            "там не отвечает или не пускает.\n  Проверьте DISPLAY и XAUTHORITY или "
                            "запустите программу с виртуальным X-сервером:\n")
                 .arg(name);
        en = QStringLiteral("spectra: cannot connect to the display \"%1\" (DISPLAY): no X server "
                            "answers there, or it refuses.\n  Check DISPLAY and XAUTHORITY, or run "
                            "the program with a virtual X server:\n")
                 .arg(name);
    }
    ru += QString::fromUtf8(VirtualDisplayRu);
    en += QString::fromUtf8(VirtualDisplayEn);
    // Qt tried its Wayland platform first, and it is not installed.
    if (missingPlatforms.contains(u"wayland")) {
        ru += QStringLiteral("  На рабочем столе Wayland без XWayland программе нужен пакет "
                             "qt6-wayland.\n");
        en += QStringLiteral("  On a Wayland desktop without XWayland the program needs the "
                             "package qt6-wayland.\n");
    }
    return ru + en;
}
#endif

QString noSuchPlatformMessage(const QString &available)
{
    QString ru = QStringLiteral("spectra: нет платформы Qt «%1»").arg(lastPlatform);
    QString en = QStringLiteral("spectra: there is no Qt platform \"%1\"").arg(lastPlatform);
    if (platformChoice == u"-platform") {
        ru += QStringLiteral(", названной ключом -platform.\n");
        en += QStringLiteral(", which the option -platform names.\n");
    } else if (!platformChoice.isEmpty()) {
        ru += QStringLiteral(", названной в %1.\n").arg(platformChoice);
        en += QStringLiteral(", which %1 names.\n").arg(platformChoice);
    } else {
        ru += QStringLiteral(".\n");
        en += QStringLiteral(".\n");
    }
    if (!available.isEmpty()) {
        ru += QStringLiteral("  Есть: %1.\n").arg(available);
        en += QStringLiteral("  There are: %1.\n").arg(available);
    }
    if (lastPlatform == u"wayland") {
        ru += QStringLiteral("  Платформу wayland даёт пакет qt6-wayland.\n");
        en += QStringLiteral("  The platform wayland comes with the package qt6-wayland.\n");
    }
    if (!platformChoice.isEmpty()) {
        ru += QStringLiteral("  Без %1 программа выберет платформу сама.\n").arg(platformChoice);
        en += QStringLiteral("  Without %1 the program chooses its platform itself.\n")
                  .arg(platformChoice);
    }
    return ru + en;
}

// Qt could not start its platform and ends with a fatal message: Qt's own, which would end with
// the advice to reinstall, becomes ours; a platform's own, such as eglfs's "Could not find DRM
// device!", is told before ours.
[[noreturn]] void endFailedStart(const QString &fatalText)
{
    const bool noPlatformPlugin = fatalText.contains(u"Qt platform plugin");
#if defined(Q_OS_UNIX)
    if (noPlatformPlugin && displayRefused)
        endWith(noDisplayMessage());
#endif
    if (noPlatformPlugin && !lastPlatform.isEmpty() && missingPlatforms.contains(lastPlatform))
        endWith(noSuchPlatformMessage(availablePlatforms(fatalText)));
    // Another cause: what Qt said about it is the detail.
    letHeldMessagesThrough();
    if (!noPlatformPlugin)
        say(fatalText + u'\n');
    const QString name = lastPlatform.isEmpty() ? requestedPlatform : lastPlatform;
    if (name.isEmpty()) {
        endWith(QStringLiteral("spectra: не запустилась ни одна платформа Qt (что сказал Qt, "
                               "выше).\nspectra: no Qt platform could be started (Qt's words "
                               "above).\n"));
    }
    const QString ru
        = QStringLiteral("spectra: платформа Qt «%1» не запустилась (что сказал Qt, выше).\n");
    const QString en = QStringLiteral(
        "spectra: the Qt platform \"%1\" could not be started (Qt's words above).\n");
    endWith(ru.arg(name) + en.arg(name));
}

// "QThread::start: Thread creation error (Resource temporarily unavailable)": without the thread
// the program would go on half working, e.g. wait for ever for a piece of painting given to it.
[[noreturn]] void endWithoutThread(const QString &text)
{
    QString reason;
    const qsizetype open = text.lastIndexOf(u'(');
    if (open >= 0 && text.endsWith(u')'))
        reason = QStringLiteral(" (%1)").arg(text.mid(open + 1, text.size() - open - 2));
    const QString ru = QStringLiteral(
        "spectra: не удалось запустить поток, нужный программе%1:\n  не хватает памяти, или "
        "процессу поставлен предел (ulimit -v, ulimit -u). Программа завершается.\n");
    const QString en = QStringLiteral(
        "spectra: could not start a thread the program needs%1:\n  too little memory, or a limit "
        "set on the process (ulimit -v, ulimit -u). The program ends.\n");
    endWith(ru.arg(reason) + en.arg(reason));
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && text.startsWith(u"QThread::start: Thread creation error"))
        endWithoutThread(text);
    if (platformStarting.load()) {
        const QByteArray category(context.category ? context.category : "");
        std::unique_lock<std::mutex> lock(mutex);
        // Nothing of the program's own runs while the platform starts: a fatal message is Qt's.
        if (type == QtFatalMsg)
            endFailedStart(text);
        if (category.startsWith("qt.qpa.")) {
            notePlatformMessage(category, text);
            held.append({type, category, text});
            return;
        }
    }
    previousHandler(type, context, text);
}

} // namespace

void watchPlatformStart(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            platformChoice = QStringLiteral("-platform");
            requestedPlatform = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    if (platformChoice.isEmpty() && !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        platformChoice = QStringLiteral("QT_QPA_PLATFORM");
        requestedPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    platformStarting = true;
    previousHandler = qInstallMessageHandler(handleMessage);
}

void platformStarted()
{
    platformStarting = false;
    std::lock_guard<std::mutex> lock(mutex);
    letHeldMessagesThrough();
}

void warnWithoutCyrillicFont()
{
    if (forms::hasCyrillicLetters())
        return;
    say(QStringLiteral(
        "spectra: нет шрифта с русскими буквами: надписи будут видны как квадратики.\n  Установите "
        "шрифт с кириллицей, например пакет fonts-liberation2 или fonts-dejavu-core.\n"
        "spectra: no font has Russian letters: the captions will show as boxes.\n  Install a font "
        "with Cyrillic letters, e.g. the package fonts-liberation2 or fonts-dejavu-core.\n"));
}

} // namespace startchecks

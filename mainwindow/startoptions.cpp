/*
 * Turns the command line into a CommandLine: either options to start the window with, or a text to
 * show and an exit code. Reading goes from left to right and stops at the first help request or
 * faulty option. The zoom is only remembered on the way and checked after the last argument, so a
 * later help request or unknown option is answered before a bad zoom value. asksForHelp is a
 * separate, plainer test on the raw arguments.
 */
#include "startoptions.h"

#include <QRegularExpression>

#include <cstring>

namespace {

// Both texts go in with a single arg call, so a "%1" or "%2" the user typed, quoted in the first
// text, is not taken for a place to fill.
QString failure(const QString &russian, const QString &english)
{
    return QStringLiteral("spectra: %1\nspectra: %2\n").arg(russian, english);
}

} // namespace

// The limits 50 and 400 are written out here, while readCommandLine checks against
// SmallestZoomOption and LargestZoomOption: change them together.
QString helpText()
{
    return QStringLiteral(
        "Использование: spectra [--zoom ПРОЦЕНТЫ] [--fullscreen]\n"
        "Usage: spectra [--zoom PERCENT] [--fullscreen]\n"
        "\n"
        "Спектры излучения и поглощения газов: модель спектроскопа для уроков физики.\n"
        "Emission and absorption spectra of gases: a spectroscope for physics lessons.\n"
        "\n"
        "  --zoom ПРОЦЕНТЫ  Масштаб окон в процентах, от 50 до 400; 100 — их обычный размер.\n"
        "                   Если окно так не помещается на экране, оно открывается в самом\n"
        "                   крупном масштабе, в котором помещается.\n"
        "  --zoom PERCENT   The windows' zoom in percent, 50 to 400; 100 is their own size.\n"
        "                   Where a window would not fit the screen so, it opens at the largest\n"
        "                   zoom that fits.\n"
        "  --fullscreen     Главное окно на весь экран, для проектора; F11 или Esc — обратно.\n"
        "                   The main window full screen, for a projector; F11 or Esc leaves it.\n"
        "  -h, --help       Эта справка. / This help.\n"
        "\n"
        "Клавиши: Ctrl+Плюс и Ctrl+Минус (или Ctrl с колёсиком мыши) — крупнее и мельче,\n"
        "Ctrl+0 — обычный размер, F11 — весь экран.\n"
        "Keys: Ctrl+Plus and Ctrl+Minus (or Ctrl with the mouse wheel) zoom in and out,\n"
        "Ctrl+0 gives the normal size, F11 full screen.\n");
}

// Compares plain C strings, so it needs no Qt application object. Only whole arguments match, at
// any position after the program's name.
bool asksForHelp(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *help : {"-h", "--help", "-help"}) {
            if (std::strcmp(argv[i], help) == 0)
                return true;
        }
    }
    return false;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    // By hand, not by QCommandLineParser: the static Qt of the Windows build leaves that out. An
    // option may have one dash or two, and --zoom its value after "=" or as the next argument.
    CommandLine line;
    // Failure is the default: an early return needs only its text, help also sets the exit code to
    // 0, and start becomes true only at the very end.
    line.start = false;
    line.exitCode = 1;
    QString zoom;
    bool fullScreen = false;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A lone "-" and an empty argument count as stray arguments too. The value after "--zoom"
        // does not come through here, as the zoom branch has already stepped over it.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            line.text = failure(
                QStringLiteral("лишний аргумент «%1»: программа не открывает файлов").arg(argument),
                QStringLiteral("unexpected argument '%1': the program opens no files")
                    .arg(argument));
            return line;
        }
        // "--zoom=150" becomes "zoom=150", which is then split at the first "=" into the name
        // "zoom" and the value "150".
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        QString value;
        const int equals = int(name.indexOf(QLatin1Char('=')));
        const bool hasValue = equals >= 0;
        if (hasValue) {
            value = name.mid(equals + 1);
            name = name.left(equals);
        }
        // With a value, as in "--help=1", this is no help request and ends as an unknown option;
        // the same goes for "--fullscreen=1".
        if ((name == QLatin1String("h") || name == QLatin1String("help")) && !hasValue) {
            line.text = helpText();
            line.exitCode = 0;
            return line;
        }
        if (name == QLatin1String("fullscreen") && !hasValue) {
            fullScreen = true;
        } else if (name == QLatin1String("zoom")) {
            // The next argument is taken whatever it looks like: in "--zoom --fullscreen" the
            // second word becomes the zoom and is rejected below.
            if (!hasValue && i + 1 < arguments.size())
                value = arguments[++i];
            else if (!hasValue) {
                line.text = failure(QStringLiteral("после --zoom нужен масштаб в процентах"),
                    QStringLiteral("--zoom needs a zoom in percent"));
                return line;
            }
            // A repeated --zoom replaces the earlier value, so only the last one is checked.
            zoom = value;
        } else {
            // The dashes are put back by the name's length, not as typed: "-foo" is reported as
            // "--foo".
            const QString dashed
                = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
            line.text = failure(
                QStringLiteral("неизвестный параметр «%1»; параметры перечисляет spectra --help")
                    .arg(dashed),
                QStringLiteral("unknown option '%1'; spectra --help lists the options")
                    .arg(dashed));
            return line;
        }
    }
    // Null means that no --zoom was given, and options.zoom keeps its default. An empty value, as
    // from "--zoom=", is not null and fails the pattern.
    if (!zoom.isNull()) {
        // At most four digits, so the conversion to int cannot overflow; one percent sign may
        // follow.
        static const QRegularExpression percent(QStringLiteral("^([0-9]{1,4})%?$"));
        const QRegularExpressionMatch match = percent.match(zoom);
        // Text that does not match, such as "1.5", gives 0, which falls below the smallest zoom
        // and so shares the range error; "150%" gives 150.
        const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
        if (number < SmallestZoomOption || number > LargestZoomOption) {
            line.text = failure(
                QStringLiteral("масштаб «%1» не годится: нужно целое число процентов от %2 до %3")
                    .arg(zoom)
                    .arg(SmallestZoomOption)
                    .arg(LargestZoomOption),
                QStringLiteral("zoom '%1' is not valid: a whole number of percent from %2 to %3")
                    .arg(zoom)
                    .arg(SmallestZoomOption)
                    .arg(LargestZoomOption));
            return line;
        }
        line.options.zoom = number;
    }
    line.options.fullScreen = fullScreen;
    line.start = true;
    line.exitCode = 0;
    return line;
}

#include "startoptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cstring>

namespace {

QString failure(const QString &russian, const QString &english)
{
    return QStringLiteral("spectra: %1\nspectra: %2\n").arg(russian, english);
}

} // namespace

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
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("percent"));
    const QCommandLineOption fullScreen(QStringLiteral("fullscreen"), QString());
    parser.addOption(help);
    parser.addOption(zoom);
    parser.addOption(fullScreen);

    CommandLine line;
    line.start = false;
    line.exitCode = 1;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.front();
            const QString dashed
                = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
            line.text = failure(
                QStringLiteral("неизвестный параметр «%1»; параметры перечисляет spectra --help")
                    .arg(dashed),
                QStringLiteral("unknown option '%1'; spectra --help lists the options")
                    .arg(dashed));
        } else {
            line.text = failure(QStringLiteral("после --zoom нужен масштаб в процентах"),
                QStringLiteral("--zoom needs a zoom in percent"));
        }
        return line;
    }
    if (parser.isSet(help)) {
        line.text = helpText();
        line.exitCode = 0;
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        const QString extra = parser.positionalArguments().front();
        line.text = failure(
            QStringLiteral("лишний аргумент «%1»: программа не открывает файлов").arg(extra),
            QStringLiteral("unexpected argument '%1': the program opens no files").arg(extra));
        return line;
    }
    if (parser.isSet(zoom)) {
        const QString value = parser.values(zoom).constLast();
        static const QRegularExpression percent(QStringLiteral("^([0-9]{1,4})%?$"));
        const QRegularExpressionMatch match = percent.match(value);
        const int number = match.hasMatch() ? match.captured(1).toInt() : 0;
        if (number < SmallestZoomOption || number > LargestZoomOption) {
            line.text = failure(
                QStringLiteral("масштаб «%1» не годится: нужно целое число процентов от %2 до %3")
                    .arg(value)
                    .arg(SmallestZoomOption)
                    .arg(LargestZoomOption),
                QStringLiteral("zoom '%1' is not valid: a whole number of percent from %2 to %3")
                    .arg(value)
                    .arg(SmallestZoomOption)
                    .arg(LargestZoomOption));
            return line;
        }
        line.options.zoom = number;
    }
    line.options.fullScreen = parser.isSet(fullScreen);
    line.start = true;
    line.exitCode = 0;
    return line;
}

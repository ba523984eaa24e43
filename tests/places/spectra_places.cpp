// spectra_places [ARGUMENT...]: where the program puts its windows and controls, how its strips
// map wavelengths to columns, and its line catalogue and quiz mixtures: the one source of places
// and lines for the end-to-end checks, the benchmarks and scripts/screenshots, which read it
// through tests/e2e/places.sh (bash) and tests/e2e/places.py (Python).
//
// It builds both windows as the program does, from the program's own tables, with the program's
// ARGUMENTs (--zoom PERCENT, --fullscreen), on the offscreen platform: it shows the main window as
// the program starts it, then opens the colour-mixing window from it as the title label does.
// The screen is 3840 x 2160 pixels without panels or frames, where the windows stand at their
// places at every zoom; --screen WIDTHxHEIGHT, its own argument, gives another (the screen of a
// --fullscreen). Then it prints one line a fact, NAME='VALUE', which bash can source and Python
// read with shlex. Rectangles are "X Y WIDTH HEIGHT" in pixels:
//
//   ZOOM_Form5='100'                     the zoom a window has, in percent
//   SCREEN_Form5='123 128 1001 567'      a window's client area on the screen, where the program
//                                         puts it and where it stays while no window manager
//                                         moves it (Form12: as it first opens)
//   FREE_Form5='950 33'                  a point of the client area that no control covers, shown
//                                         or hidden: the centre of the largest such square
//   PLACE_Form5_Check1='20 14 49 33'     each named control in its window's client area (the
//                                         author panel's pictures too), shown or hidden
//   SHOWN_Form5='Label1 Label2 ...'      the controls shown when the window is first shown
//   SCREEN_Form5_Check1='143 142 49 33'  the same on the screen
//   NAME_Form5_Check1='H'                its name on the accessibility bus
//   STRIP_Form5_Picture1='9 136 755 183' a strip's drawing area, inside its border, in the window
//   STRIP_SCREEN_Form5_Picture1=...      the same on the screen
//   CANVAS_Form5_Picture1='755 183'      the size of its canvas, in canvas pixels
//   FRAME_Form5_Picture1='378 -200 392 400'  its user frame: left, top, width, height
//   NM_Form5_Picture1='378 769'          the first and last whole wavelength of the frame
//   COLUMN_Form5_Picture1='0 1 3 ...'    the canvas column in which each whole wavelength from the
//                                         first to the last is drawn
//   READS_Form5_Picture1='378 378 379 ...'  the whole wavelength that a press reads, for each
//                                         canvas column from the first
//   LINES_Check1='656 486 434 410 397'   an element button's lines, in slot order
//   MIXTURE_1='Check1 Check2 Check9 Check11'  the buttons of quiz mixture 1, in their order

#include "assets/pictures.h"
#include "colourmix/form12.h"
#include "core/linecatalogue.h"
#include "forms/fonts.h"
#include "forms/picturebox.h"
#include "forms/surface.h"
#include "mainwindow/form5.h"
#include "mainwindow/startoptions.h"
#include "quiz/mixtures.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QTextStream out(stdout);

// Single quotes keep everything literal in bash and shlex; a quote inside is closed, escaped and
// opened again.
QString quoted(const QString &value)
{
    QString text = value;
    text.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

void print(const QString &name, const QString &value)
{
    // Names become shell variables: letters, digits and "_" only.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(name).hasMatch())
        qFatal("spectra_places: \"%s\" cannot name a shell variable", qPrintable(name));
    out << name << QLatin1Char('=') << quoted(value) << QLatin1Char('\n');
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

template<class Numbers> QString listText(const Numbers &numbers)
{
    QStringList words;
    for (const auto &n : numbers)
        words << QString::number(n);
    return words.join(QLatin1Char(' '));
}

// The named controls of a window, in the order in which they were made.
std::vector<QWidget *> controlsOf(const QWidget &window)
{
    std::vector<QWidget *> controls;
    for (QWidget *child : window.findChildren<QWidget *>()) {
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            controls.push_back(child);
    }
    return controls;
}

QRect inWindow(const QWidget &window, const QWidget &control)
{
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

// The centre of the largest square of the client area that no control covers. A square of half
// side d around p is free when p lies at least d pixels from every edge and every control.
QPoint freePoint(const QWidget &window, const std::vector<QWidget *> &controls)
{
    std::vector<QRect> covered;
    for (const QWidget *control : controls)
        covered.push_back(inWindow(window, *control));
    QPoint best;
    int bestDistance = -1;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            int distance = std::min({x, y, window.width() - 1 - x, window.height() - 1 - y});
            for (const QRect &r : covered) {
                const int gap
                    = std::max({r.left() - x, x - r.right(), r.top() - y, y - r.bottom()});
                distance = std::min(distance, gap - 1);
                if (distance <= bestDistance)
                    break;
            }
            if (distance > bestDistance) {
                bestDistance = distance;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

void printStrip(const QString &key, const QWidget &window, const forms::PictureBox &box)
{
    const QPoint client = window.geometry().topLeft();
    const forms::Surface &surface = box.surface();
    // The canvas's pixels are the window's wherever the device pixel ratio is 1, at every zoom.
    const QRect area = box.canvasRect().translated(inWindow(window, box).topLeft());
    print(QStringLiteral("STRIP_") + key, rectText(area));
    print(QStringLiteral("STRIP_SCREEN_") + key, rectText(area.translated(client)));
    print(QStringLiteral("CANVAS_") + key,
        QStringLiteral("%1 %2").arg(surface.size().width()).arg(surface.size().height()));
    print(QStringLiteral("FRAME_") + key,
        QStringLiteral("%1 %2 %3 %4")
            .arg(double(surface.scaleLeft()))
            .arg(double(surface.scaleTop()))
            .arg(double(surface.scaleWidth()))
            .arg(double(surface.scaleHeight())));

    // The columns of the whole wavelengths that fall on the canvas, as the drawing places them.
    const int columns = surface.size().width();
    const float middle = surface.scaleTop() + surface.scaleHeight() / 2;
    const int first = int(std::ceil(surface.scaleLeft()));
    std::vector<int> drawnAt;
    for (int nm = first;; ++nm) {
        const int column = surface.toPixel(float(nm), middle).x();
        if (column < 0 || column >= columns)
            break;
        drawnAt.push_back(column);
    }
    print(QStringLiteral("NM_") + key,
        QStringLiteral("%1 %2").arg(first).arg(first + int(drawnAt.size()) - 1));
    print(QStringLiteral("COLUMN_") + key, listText(drawnAt));

    // What a press in each column reads, as the box reports a press to its handler.
    std::vector<int> reads;
    for (int column = 0; column < columns; ++column)
        reads.push_back(int(std::floor(box.surface().pressPosition(QPoint(column, 0)).x())));
    print(QStringLiteral("READS_") + key, listText(reads));
}

void printWindow(const forms::Form &window)
{
    const QString form = window.objectName();
    const QRect client = window.geometry();
    print(QStringLiteral("ZOOM_") + form, QString::number(WindowView::zoomOf(window)));
    print(QStringLiteral("SCREEN_") + form, rectText(client));
    const std::vector<QWidget *> controls = controlsOf(window);
    const QPoint free = freePoint(window, controls);
    print(QStringLiteral("FREE_") + form, QStringLiteral("%1 %2").arg(free.x()).arg(free.y()));
    QStringList shown;
    for (const QWidget *control : controls) {
        if (control->isVisibleTo(&window))
            shown << control->objectName();
    }
    print(QStringLiteral("SHOWN_") + form, shown.join(QLatin1Char(' ')));
    for (const QWidget *control : controls) {
        const QString key = form + QLatin1Char('_') + control->objectName();
        const QRect place = inWindow(window, *control);
        print(QStringLiteral("PLACE_") + key, rectText(place));
        print(QStringLiteral("SCREEN_") + key, rectText(place.translated(client.topLeft())));
        QAccessibleInterface *accessible
            = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(control));
        print(QStringLiteral("NAME_") + key,
            accessible ? accessible->text(QAccessible::Name) : QString());
    }
    for (const QWidget *control : controls) {
        const auto *box = dynamic_cast<const forms::PictureBox *>(control);
        if (box)
            printStrip(form + QLatin1Char('_') + control->objectName(), window, *box);
    }
}

// The offscreen platform with a screen of that size, without frames around the windows (as an X
// server without a window manager), described in a file in `folder`.
QByteArray offscreenScreen(const QString &size, const QTemporaryDir &folder)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{3,5})x([0-9]{3,5})$"));
    const QRegularExpressionMatch match = pattern.match(size);
    if (!match.hasMatch()) {
        std::fprintf(
            stderr, "spectra_places: --screen takes WIDTHxHEIGHT, not '%s'\n", qPrintable(size));
        std::exit(1);
    }
    QFile file(folder.filePath(QStringLiteral("screen.json")));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("spectra_places: cannot write %s", qPrintable(file.fileName()));
    const QString description = QStringLiteral(
        "{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"places\", \"x\": 0, "
        "\"y\": 0, \"width\": %1, \"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, "
        "\"dpr\": 1}]}");
    file.write(description.arg(match.captured(1), match.captured(2)).toUtf8());
    file.close();
    return "offscreen:configfile=" + file.fileName().toLocal8Bit();
}

} // namespace

int main(int argc, char *argv[])
{
    // Its own argument first, then the program's.
    QString screen = QStringLiteral("3840x2160");
    std::vector<char *> arguments(argv, argv + argc);
    for (size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (std::strcmp(arguments[i], "--screen") == 0) {
            screen = QString::fromLocal8Bit(arguments[i + 1]);
            arguments.erase(arguments.begin() + long(i), arguments.begin() + long(i) + 2);
            break;
        }
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    // Nothing is shown on a screen: the places are those the program's windows get.
    const QTemporaryDir folder;
    qputenv("QT_QPA_PLATFORM", offscreenScreen(screen, folder));
    QApplication app(count, arguments.data());
    const CommandLine commandLine = readCommandLine(QApplication::arguments());
    if (!commandLine.start) {
        std::fputs(commandLine.text.toUtf8().constData(), commandLine.exitCode ? stderr : stdout);
        return commandLine.exitCode;
    }
    // As the program sets itself up.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("spectra"));
    forms::installFontSubstitutes();
    pictures::init();

    Form5 form5;
    form5.view().showAtStart(commandLine.options.zoom, commandLine.options.fullScreen);
    QCoreApplication::processEvents();
    // Read before the switch hides it.
    const QRect mainClient = form5.geometry();
    form5.Label5_Click();
    QCoreApplication::processEvents();
    if (form5.geometry() != mainClient)
        qFatal("spectra_places: the main window moved when it was hidden");

    printWindow(form5);
    printWindow(*form5.form12());

    for (const LineSet &set : lineCatalogue())
        print(QStringLiteral("LINES_Check%1").arg(set.button), listText(set.wavelengths));
    const auto &mixtures = mixtureTable();
    for (size_t i = 0; i < mixtures.size(); ++i) {
        QStringList buttons;
        for (int button : mixtures[i].buttons)
            buttons << QStringLiteral("Check%1").arg(button);
        print(QStringLiteral("MIXTURE_%1").arg(i + 1), buttons.join(QLatin1Char(' ')));
    }
    out.flush();
    return out.status() == QTextStream::Ok ? 0 : 1;
}

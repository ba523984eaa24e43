#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program: the options it starts with, or a text to print
// and an exit status instead (the help, 0; a wrong argument, 1).
struct StartOptions
{
    int zoom = 100;          // percent: --zoom
    bool fullScreen = false; // --fullscreen
};

struct CommandLine
{
    bool start = true;
    StartOptions options;
    QString text; // to print instead of starting: to standard output when exitCode is 0
    int exitCode = 0;
};

// The arguments as QApplication leaves them (its own taken out), the program's name first. The
// help and the messages are in Russian and English.
CommandLine readCommandLine(const QStringList &arguments);
// Whether the arguments ask for the help, which needs no display: -h, --help or -help.
bool asksForHelp(int argc, char **argv);
QString helpText();

// The zooms --zoom accepts, in percent.
constexpr int SmallestZoomOption = 50;
constexpr int LargestZoomOption = 400;

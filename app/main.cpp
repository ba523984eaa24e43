#include "assets/pictures.h"
#include "forms/fonts.h"
#include "mainwindow/form5.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("spectra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Спектры"));
    forms::installFontSubstitutes();
    pictures::init();

    Form5 form5;
    // Closing the main window ends every display loop, nested ones too, and the program with it.
    form5.setOnClosed([] { QCoreApplication::exit(0); });
    form5.show();
    return app.exec();
}

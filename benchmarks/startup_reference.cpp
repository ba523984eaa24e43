// The reference that benchmarks/startup.sh times the program's start against: a bare Qt window
// with one label, started as the program starts (the same style and font set-up), and of the
// size given as WIDTHxHEIGHT (the main window's, so that both have as many pixels to paint and
// hold), or of the label's own size.
#include "forms/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("startup_reference"));
    forms::installFontSubstitutes();

    QWidget window;
    window.setWindowTitle(QStringLiteral("startup_reference"));
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Спектры излучения и поглощения газов"), &window);
    label->setFont(forms::sansSerif(12));
    layout->addWidget(label);
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (size.size() == 2)
            window.resize(size[0].toInt(), size[1].toInt());
    }
    window.show();
    return app.exec();
}

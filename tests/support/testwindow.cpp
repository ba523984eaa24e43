/*
 * Builds the form on scripted seams, after setting up style, fonts and pictures once per process,
 * and gives tests helpers to end its display loops and to read colours.
 */
#include "testwindow.h"

#include "assets/pictures.h"
#include "forms/fonts.h"
#include "forms/look.h"
#include "forms/surface.h"
#include "spectroscope/displayloop.h"

#include <QApplication>
#include <QStyleFactory>

void initTestApplication()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    forms::useStylePalette();
    forms::installFontSubstitutes();
    pictures::init();
}

QString requestedFace()
{
#ifdef Q_OS_WIN
    return QStringLiteral("Liberation Sans");
#else
    return QStringLiteral("MS Sans Serif");
#endif
}

TestWindow::TestWindow()
{
    initTestApplication();
    form = std::make_unique<Form5>(Form5Seams {&waiter, &clock, &random, &saveDialog});
    // An overrun or a sleep with nothing left to run ends the loops through this.
    waiter.setStopper([this] { stopAllLoops(sp()); });
}

TestWindow::~TestWindow() = default;

forms::Surface &TestWindow::strip()
{
    return form->spectroscope().strip();
}

void TestWindow::stopAfter(int frames)
{
    // For 3 frames, two waits do nothing and the third stops the loops; 1 or less stops at the
    // first.
    for (int i = 1; i < frames; ++i)
        waiter.plan([] {});
    waiter.plan([this] { stopAllLoops(sp()); });
}

forms::Colour pictureColour(float lambda, float y)
{
    // A new surface, so lines drawn on the form's strip do not change the colour read.
    forms::Surface fresh(pictures::strip());
    fresh.Scale(378, -200, 770, 200);
    return fresh.Point(lambda, y);
}

QString colourText(forms::Colour c)
{
    // A negative value is no colour and has no channels to split.
    if (c < 0)
        return QStringLiteral("none");
    return QStringLiteral("rgb(%1,%2,%3)")
        .arg(forms::redOf(c))
        .arg(forms::greenOf(c))
        .arg(forms::blueOf(c));
}

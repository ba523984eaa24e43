// The cost of the display loop's worst frame: all eleven element buttons pressed at slit 10, so
// 139 lines with their absorption lines, then the ruler. The erase and the view's check of the
// canvas (which the next wait runs) are measured apart, and so is what a screen reader's
// description of the strip costs when its picture has changed. Each at 100 % and at 200 % zoom,
// where the canvas has four times the pixels.
//
// Run by hand, e.g.:  bench_frame -median 15
// (QT_QPA_PLATFORM=offscreen when there is no display.)

#include "assets/pictures.h"
#include "core/linecatalogue.h"
#include "forms/fonts.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "mainwindow/form5.h"
#include "spectroscope/displayloop.h"
#include "spectroscope/speech.h"
#include "spectroscope/startup.h"
#include "strip/linepainter.h"
#include "strip/ruler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QStyleFactory>
#include <QTest>

#include <memory>

class BenchFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void worstFramePainting_data() { zooms(); }
    void worstFramePainting();
    void linesOnly_data() { zooms(); }
    void linesOnly();
    void rulerOnly_data() { zooms(); }
    void rulerOnly();
    void erase_data() { zooms(); }
    void erase();
    void wholeFrameWithErase_data() { zooms(); }
    void wholeFrameWithErase();
    void viewCheckOfChangedCanvas_data() { zooms(); }
    void viewCheckOfChangedCanvas();
    void describingTheWorstFrame_data() { zooms(); }
    void describingTheWorstFrame();

private:
    static void zooms();
    void setZoom(); // the case's
    void paintFrame();

    std::unique_ptr<Form5> m_form;
};

void BenchFrame::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    forms::installFontSubstitutes();
    pictures::init();
    m_form = std::make_unique<Form5>();
    Spectroscope &sp = m_form->spectroscope();
    for (int i = 1; i <= 11; ++i)
        sp.ui.Check[size_t(i)]->setValue(1);
    sp.ui.HScroll1->setValue(10);
    updateSlitLabel(sp);
    int lines = 0;
    for (const LineSet &set : lineCatalogue())
        lines += int(set.wavelengths.size());
    QCOMPARE(lines, 139);
    QCOMPARE(int(sp.state.slitWidth), 10);
}

void BenchFrame::zooms()
{
    QTest::addColumn<qreal>("zoom");
    QTest::newRow("100 %") << qreal(1);
    QTest::newRow("200 %") << qreal(2);
}

void BenchFrame::setZoom()
{
    QFETCH(qreal, zoom);
    m_form->spectroscope().ui.Picture1->setZoom(zoom);
    QCoreApplication::processEvents();
}

// What one frame of the display loop paints before its wait, as the loop does it.
void BenchFrame::paintFrame()
{
    Spectroscope &sp = m_form->spectroscope();
    forms::Surface &strip = sp.strip();
    for (const LineSet &set : lineCatalogue()) {
        if (sp.ui.Check[size_t(set.button)]->Value() == 1) {
            loadLineSet(sp.state, set);
            Показ1(strip, sp.state);
        }
    }
    Шкала(strip);
}

void BenchFrame::worstFramePainting()
{
    setZoom();
    // The strip is erased first so that every pass samples the same colours; the cost of
    // drawing does not depend on what is under it.
    m_form->spectroscope().strip().Cls();
    QBENCHMARK
    {
        paintFrame();
    }
}

void BenchFrame::linesOnly()
{
    setZoom();
    Spectroscope &sp = m_form->spectroscope();
    QBENCHMARK
    {
        for (const LineSet &set : lineCatalogue()) {
            loadLineSet(sp.state, set);
            Показ1(sp.strip(), sp.state);
        }
    }
}

void BenchFrame::rulerOnly()
{
    setZoom();
    forms::Surface &strip = m_form->spectroscope().strip();
    QBENCHMARK
    {
        Шкала(strip);
    }
}

void BenchFrame::erase()
{
    setZoom();
    Spectroscope &sp = m_form->spectroscope();
    QBENCHMARK
    {
        стирание(sp);
    }
}

void BenchFrame::wholeFrameWithErase()
{
    setZoom();
    Spectroscope &sp = m_form->spectroscope();
    QBENCHMARK
    {
        paintFrame();
        стирание(sp);
    }
}

void BenchFrame::viewCheckOfChangedCanvas()
{
    setZoom();
    // Between two waits the canvas is erased and painted again; the view then compares it with
    // what it last showed (the same frame, so no repaint is scheduled).
    Spectroscope &sp = m_form->spectroscope();
    paintFrame();
    QCoreApplication::processEvents();
    QBENCHMARK
    {
        стирание(sp);
        paintFrame();
        QCoreApplication::processEvents();
    }
}

// The strip's describer, run once whenever the shown picture changes: the worst frame's lines read
// back from the screen's picture and each named by the colour it shows.
void BenchFrame::describingTheWorstFrame()
{
    setZoom();
    Spectroscope &sp = m_form->spectroscope();
    стирание(sp);
    paintFrame();
    QCoreApplication::processEvents(); // the view shows it
    QString text;
    QBENCHMARK
    {
        text = stripPictureText(sp);
    }
    QVERIFY(text.contains(QStringLiteral("Линии излучения: 397 нм фиолетовый")));
}

QTEST_MAIN(BenchFrame)
#include "bench_frame.moc"

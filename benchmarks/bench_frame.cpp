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

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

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
    void frameInMemory_data() { zooms(); }
    void frameInMemory();
    void limitBlitAndFills_data() { zooms(); }
    void limitBlitAndFills();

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
    // Full screen on 1920 x 1080: the largest zoom that fits.
    QTest::newRow("190 %") << qreal(1.9);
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

// A frame as the display loop makes it in memory: the erase, the painting and the view's check,
// between two waits, each frame another than the last (the slit 10 and 9 in turn), so that the
// view takes every frame.
void BenchFrame::frameInMemory()
{
    setZoom();
    Spectroscope &sp = m_form->spectroscope();
    std::int16_t slit = 10;
    QBENCHMARK
    {
        стирание(sp);
        sp.state.slitWidth = slit;
        paintFrame();
        QCoreApplication::processEvents();
        slit = slit == 10 ? 9 : 10;
    }
    sp.state.slitWidth = 10;
}

// What such a frame cannot do without: a copy of the strip's picture and the fills of its lines'
// rectangles (each line of slit 10 down the lower band and up the upper one), with nothing else.
void BenchFrame::limitBlitAndFills()
{
    setZoom();
    Spectroscope &sp = m_form->spectroscope();
    const forms::Surface &strip = sp.strip();
    const QImage picture = strip.canvas().copy();
    QImage frame(picture.size(), QImage::Format_RGB32);
    std::vector<QRect> fills;
    const int width = strip.penPixels(10);
    for (const LineSet &set : lineCatalogue()) {
        for (const double lambda : set.wavelengths) {
            for (const auto &[top, length] : {std::pair {0.0f, 200.0f}, {-40.0f, -160.0f}}) {
                const QPoint a = strip.toPixel(float(lambda), top);
                const QPoint b = strip.toPixel(float(lambda), top + length);
                const QRect fill(QPoint(a.x() - width / 2, std::min(a.y(), b.y())),
                    QPoint(a.x() - width / 2 + width - 1, std::max(a.y(), b.y())));
                fills.push_back(fill.intersected(frame.rect()));
            }
        }
    }
    QCOMPARE(int(fills.size()), 2 * 139);
    const qsizetype stride = frame.bytesPerLine();
    QBENCHMARK
    {
        std::memcpy(frame.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
        uchar *bits = frame.bits();
        for (const QRect &r : fills) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + r.left(), r.width(),
                    qRgb(200, 100, 50));
        }
    }
}

QTEST_MAIN(BenchFrame)
#include "bench_frame.moc"

// The windows at twice the size (QT_SCALE_FACTOR=2, as on a 2x screen): twice as many device
// pixels, text drawn at the finer resolution, the strips doubled by whole pixels with no
// smoothing, and a press measuring the same wavelength as at the normal size.

#include "support/testwindow.h"

#include "colourmix/form12.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/surface.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QObject>
#include <QPixmap>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace {

constexpr int Border = forms::PictureBox::Border;

// The first pixel (x, y) of `grabbed` whose 2x2 block is not `canvas`'s pixel at the block's
// place, offset by the border; (-1, -1) when every block matches.
QPoint firstBadBlock(const QImage &grabbed, const QImage &canvas)
{
    for (int row = 0; row < canvas.height(); ++row) {
        for (int col = 0; col < canvas.width(); ++col) {
            const QRgb want = canvas.pixel(col, row) | 0xFF000000u;
            const int x = 2 * (Border + col);
            const int y = 2 * (Border + row);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    if ((grabbed.pixel(x + dx, y + dy) | 0xFF000000u) != want)
                        return QPoint(col, row);
                }
            }
        }
    }
    return QPoint(-1, -1);
}

QImage grabImage(QWidget *widget, qreal *ratio)
{
    const QPixmap pixmap = widget->grab();
    *ratio = pixmap.devicePixelRatio();
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// Blocks of 2x2 device pixels that are not of one colour: drawing done at the device's own
// resolution has them along every curve; a picture doubled pixel by pixel has none.
int mixedBlocks(const QImage &image)
{
    int mixed = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c
                || image.pixel(x + 1, y + 1) != c)
                ++mixed;
        }
    }
    return mixed;
}

void pressAt(QWidget *widget, QPointF local)
{
    QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, widget->mapToGlobal(local),
        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace

class TestScale2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsHaveTwiceTheDevicePixels();
    void textIsDrawnAtTheFinerResolution();
    void mainStripIsDoubledByWholePixels();
    void colourStripIsDoubledByWholePixels();
    void pressMeasuresTheSameWavelength_data();
    void pressMeasuresTheSameWavelength();
};

void TestScale2::initTestCase()
{
    initTestApplication();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestScale2::windowsHaveTwiceTheDevicePixels()
{
    TestWindow w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    Form12 form12;
    form12.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form12));

    // The layout is the same in its own units (15015 x 8505 and 14610 x 7155 twips at 15 twips
    // a pixel); each of those pixels is 2x2 on the screen.
    const QList<QPair<QWidget *, QSize>> windows
        = {{w.form.get(), QSize(1001, 567)}, {&form12, QSize(974, 477)}};
    for (const auto &[window, size] : windows) {
        QCOMPARE(window->size(), size);
        QCOMPARE(window->windowHandle()->devicePixelRatio(), 2.0);
        qreal ratio = 0;
        const QImage image = grabImage(window, &ratio);
        QCOMPARE(ratio, 2.0);
        QCOMPARE(image.size(), 2 * size);
    }
}

void TestScale2::textIsDrawnAtTheFinerResolution()
{
    TestWindow w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    for (const char *name : {"Label2", "Label5", "Check1", "Command3"}) {
        qreal ratio = 0;
        const QImage image = grabImage(w.form->control(name), &ratio);
        QCOMPARE(ratio, 2.0);
        // Text blown up from the normal size would leave every block of one colour.
        QVERIFY2(mixedBlocks(image) > 20, name);
    }
}

void TestScale2::mainStripIsDoubledByWholePixels()
{
    TestWindow w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    forms::PictureBox *box = w.ui().Picture1;
    // A press draws a hard-edged mark across the strip, the ruler over it, and the lower band.
    pressAt(box, QPointF(Border + 300.5, Border + 60.5));
    QCoreApplication::processEvents();
    const QImage &canvas = box->shownImage();
    QCOMPARE(canvas, w.strip().canvas());

    qreal ratio = 0;
    const QImage grabbed = grabImage(box, &ratio);
    QCOMPARE(ratio, 2.0);
    QCOMPARE(grabbed.size(), 2 * box->size());
    const QPoint bad = firstBadBlock(grabbed, canvas);
    const QString message
        = QStringLiteral("strip pixel (%1, %2) is not one 2x2 block of its colour")
              .arg(bad.x())
              .arg(bad.y());
    QVERIFY2(bad == QPoint(-1, -1), qPrintable(message));
}

void TestScale2::colourStripIsDoubledByWholePixels()
{
    initTestApplication();
    Form12 form12;
    form12.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form12));
    QCoreApplication::processEvents();
    forms::PictureBox *box = form12.colourMix().ui.Picture1;
    qreal ratio = 0;
    const QImage grabbed = grabImage(box, &ratio);
    QCOMPARE(ratio, 2.0);
    const QPoint bad = firstBadBlock(grabbed, box->shownImage());
    const QString message
        = QStringLiteral("strip pixel (%1, %2) is not one 2x2 block of its colour")
              .arg(bad.x())
              .arg(bad.y());
    QVERIFY2(bad == QPoint(-1, -1), qPrintable(message));
}

void TestScale2::pressMeasuresTheSameWavelength_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<qreal>("within"); // where in the column's 2x2 block, in window pixels
    QTest::newRow("first column, first device pixel") << 0 << 0.0;
    QTest::newRow("first column, second device pixel") << 0 << 0.5;
    QTest::newRow("sodium line, first device pixel") << 407 << 0.0;
    QTest::newRow("sodium line, second device pixel") << 407 << 0.5;
    QTest::newRow("hydrogen red, second device pixel") << 537 << 0.5;
    QTest::newRow("last column, second device pixel") << 754 << 0.5;
}

void TestScale2::pressMeasuresTheSameWavelength()
{
    QFETCH(int, column);
    QFETCH(qreal, within);
    TestWindow w;
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
    pressAt(w.ui().Picture1, QPointF(Border + column + within, Border + 20 + within));

    // The strip spans 378..770 nm over 755 columns; a press measures its column's centre.
    const float expected = std::floor(378.0f + (column + 0.5f) * 392.0f / 755.0f);
    QCOMPARE(w.state().probeWavelength, expected);
    QVERIFY2(w.ui().Label1->Caption().contains(QStringLiteral("     %1 нм").arg(int(expected))),
        qPrintable(w.ui().Label1->Caption()));
}

int main(int argc, char *argv[])
{
    // Before the application exists: the factor is read once, when the screens are set up.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScale2 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale2.moc"

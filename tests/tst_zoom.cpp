// The zoom: both windows scale as one picture by the keys (every control's place, size and font,
// the Resize rule on the client height in twips, the captions broken at the same words, the
// borders and focus marks), the zoom keeps the state, a running display and the focus; full
// screen centres the window as created at the largest zoom that fits; the program starts at the
// largest zoom that fits its screen's area, inside that area; the command line.

#include "support/testwindow.h"

#include "colourmix/form12.h"
#include "colourmix/form12layout.h"
#include "forms/colourbox.h"
#include "forms/commandbutton.h"
#include "forms/focusvisible.h"
#include "forms/frame.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "forms/twips.h"
#include "forms/zoom.h"
#include "mainwindow/form5layout.h"
#include "mainwindow/startoptions.h"
#include "spectroscope/displayloop.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace zoom = forms::zoom;

namespace {

int pixels(double twips, double zoom)
{
    return int(std::lround(twips * zoom / 15));
}

int fontPixels(double points, double zoom)
{
    return int(std::floor(points * 4 / 3 * zoom + 1e-6));
}

struct ShownWindow : TestWindow
{
    ShownWindow()
    {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // A key of the window's own, where the focus is, as the learner presses it.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QWidget *window = QApplication::activeWindow();
        QWidget *focus = window ? window->focusWidget() : nullptr;
        QTest::keyClick(focus ? focus : form.get(), key, modifiers);
        // What the window system reports back (a new size, a new state) comes in before the next
        // key, as it does for a learner.
        QCoreApplication::processEvents();
    }
    void zoomInTimes(int steps)
    {
        for (int i = 0; i < steps; ++i)
            key(Qt::Key_Plus);
    }
    int zoomPercent() const { return int(std::lround(form->zoom() * 100)); }
    void openColourMixing()
    {
        QTest::mouseClick(ui().Label5, Qt::LeftButton);
        QVERIFY(form->form12() && form->form12()->isVisible());
        form->form12()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->form12()));
    }
};

// The text of a control: the rows and the extent of its ink, the pixels much darker than the
// control's background at its top-left corner.
struct Ink
{
    int lines = 0;
    QRectF box; // in pixels at 100 %
};

Ink inkOf(QWidget *control, qreal zoom)
{
    const QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int background = qGray(image.pixel(0, 0));
    Ink ink;
    QRect box;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool row = false;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < background - 100) {
                row = true;
                box |= QRect(x, y, 1, 1);
            }
        }
        if (row && !inLine)
            ++ink.lines;
        inLine = row;
    }
    ink.box = QRectF(box.topLeft() / zoom, QSizeF(box.size()) / zoom);
    return ink;
}

QString inkText(const Ink &ink)
{
    const QRectF &b = ink.box;
    return QStringLiteral("%1 lines in %2, %3 to %4, %5")
        .arg(ink.lines)
        .arg(b.left())
        .arg(b.top())
        .arg(b.right())
        .arg(b.bottom());
}

QRgb pixelOf(QWidget *control, QPoint at)
{
    return control->grab().toImage().pixel(at) | 0xFF000000u;
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void steps_data();
    void steps();
    void keptInside_data();
    void keptInside();
    void everyControlAtEveryZoom_data();
    void everyControlAtEveryZoom();
    void keysAndWheel();
    void resizeRuleKeepsTheHeightInTwips();
    void captionsBreakAsAtFullSize();
    void bordersFocusMarksAndPicturesZoom();
    void zoomKeepsTheRunningDisplayAndTheFocus();
    void authorPanelDragsInTwips();
    void fullScreenCentresTheWindowAsCreated();
    void colourWindowTakesTheViewAndStaysInside();
    void startsAtTheLargestZoomThatFits_data();
    void startsAtTheLargestZoomThatFits();
    void commandLine_data();
    void commandLine();
};

void TestZoom::initTestCase()
{
    initTestApplication();
    // The tests' screen (tests/CMakeLists.txt), where the window fits up to 254 % (253 % in its
    // 2-px frame).
    QCOMPARE(QApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 2560, 1440));
}

void TestZoom::steps_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("normal");
    // The main window, 1001 x 567 at 100 %, in the room a screen leaves it.
    QTest::newRow("netbook, metacity's title, a panel")
        << QSize(1024, 533) << 94 << 94 << 94 << 90 << 94;
    QTest::newRow("netbook, zoomed out") << QSize(1024, 533) << 94 << 90 << 94 << 90 << 94;
    QTest::newRow("netbook full screen") << QSize(1024, 600) << 102 << 102 << 102 << 100 << 100;
    QTest::newRow("laptop full screen") << QSize(1366, 768) << 135 << 100 << 110 << 90 << 100;
    QTest::newRow("1920 x 1080, xfwm4, a panel")
        << QSize(1910, 1016) << 179 << 175 << 179 << 150 << 100;
    QTest::newRow("1920 x 1080 full screen")
        << QSize(1920, 1080) << 190 << 190 << 190 << 175 << 100;
    QTest::newRow("4K") << QSize(3840, 2100) << 370 << 350 << 370 << 300 << 100;
    QTest::newRow("too small for any step") << QSize(640, 400) << 63 << 63 << 63 << 63 << 63;
    QTest::newRow("far too small") << QSize(320, 200) << 32 << 50 << 50 << 50 << 50;
}

void TestZoom::steps()
{
    QFETCH(QSize, room);
    QFETCH(int, limit);
    QFETCH(int, from);
    QCOMPARE(zoom::fitting(QSize(1001, 567), room), limit);
    QTEST(zoom::stepIn(from, limit), "in");
    QTEST(zoom::stepOut(from), "out");
    QTEST(zoom::normal(limit), "normal");
    // Each fitting zoom fits, pixel for pixel, and one percent more does not.
    const auto sizeAt = [](int percent) {
        return QSize(pixels(15015, percent / 100.0), pixels(8505, percent / 100.0));
    };
    QVERIFY(sizeAt(limit).width() <= room.width() && sizeAt(limit).height() <= room.height());
    QVERIFY(sizeAt(limit + 1).width() > room.width() || sizeAt(limit + 1).height() > room.height());
}

void TestZoom::keptInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("corner");
    const QRect area(0, 0, 1024, 570); // 1024 x 600 with a 30-px panel at the bottom
    QTest::newRow("inside stays") << QRect(100, 20, 900, 500) << QPoint(100, 20);
    QTest::newRow("below the panel's edge") << QRect(123, 128, 911, 547) << QPoint(113, 23);
    QTest::newRow("left of the screen") << QRect(-13, 40, 500, 400) << QPoint(0, 40);
    QTest::newRow("after xrandr, far right and down")
        << QRect(800, 400, 1009, 600) << QPoint(15, 0);
    QTest::newRow("larger than the area: its corner inside")
        << QRect(50, 50, 2000, 1000) << QPoint(0, 0);
}

void TestZoom::keptInside()
{
    QFETCH(QRect, frame);
    QTEST(zoom::keptInside(frame, QRect(0, 0, 1024, 570)), "corner");
}

void TestZoom::everyControlAtEveryZoom_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 0 << 100;
    QTest::newRow("125 %") << 2 << 125;
    QTest::newRow("150 %") << 3 << 150;
    QTest::newRow("200 %") << 5 << 200;
}

void TestZoom::everyControlAtEveryZoom()
{
    QFETCH(int, steps);
    QFETCH(int, percent);
    const double z = percent / 100.0;
    ShownWindow t;
    t.zoomInTimes(steps);
    QCOMPARE(t.zoomPercent(), percent);
    QCOMPARE(t.form->size(), QSize(pixels(15015, z), pixels(8505, z)));
    QCOMPARE(t.form->ScaleHeight(), 8505.f);

    // Where each control stands: as created, or where Resize puts it at 8505 twips.
    for (const form5layout::ControlRow &row : form5layout::controls()) {
        QWidget &control = t.form->controlOf(row.name);
        float left = row.left;
        float top = row.top;
        for (const form5layout::ResizeRow &moved : form5layout::resizeTable()) {
            if (QLatin1String(moved.name) == QLatin1String(row.name)) {
                left = moved.left;
                top = 8505 - moved.fromBottom;
            }
        }
        QCOMPARE(control.pos(), QPoint(pixels(left, z), pixels(top, z)));
        // The strip is sized by its picture and border: 759 x 187 at 100 %.
        const QSize size = row.kind == form5layout::Kind::PictureBox
            ? QSize(int(std::lround(759 * z)), int(std::lround(187 * z)))
            : QSize(pixels(row.width, z), pixels(row.height, z));
        QCOMPARE(control.size(), size);
        if (row.fontPoints > 0)
            QCOMPARE(control.font().pixelSize(), fontPixels(row.fontPoints, z));
    }
    QCOMPARE(t.ui().Picture1->zoom(), z);

    // The colour-mixing window opens at the same zoom, offset from this one as created.
    const QPoint main = t.form->geometry().topLeft();
    t.openColourMixing();
    Form12 &mixing = *t.form->form12();
    QCOMPARE(mixing.zoom(), z);
    QCOMPARE(mixing.geometry(),
        QRect(main + QPoint(int(std::lround(-13 * z)), int(std::lround(z))),
            QSize(pixels(14610, z), pixels(7155, z))));
    for (const form12layout::ControlRow &row : form12layout::controls()) {
        QWidget &control = mixing.controlOf(row.name);
        QCOMPARE(control.geometry(),
            QRect(pixels(row.left, z), pixels(row.top, z), pixels(row.width, z),
                pixels(row.height, z)));
        if (row.fontPoints > 0 && row.kind != form12layout::Kind::PictureBox)
            QCOMPARE(control.font().pixelSize(), fontPixels(row.fontPoints, z));
    }
}

void TestZoom::keysAndWheel()
{
    ShownWindow t;
    const int slit = t.ui().HScroll1->Value();
    // Ctrl+= is Ctrl+Plus without Shift; the keypad's plus and minus count too.
    t.key(Qt::Key_Equal);
    QCOMPARE(t.zoomPercent(), 110);
    t.key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(t.zoomPercent(), 125);
    t.key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    t.key(Qt::Key_Minus);
    t.key(Qt::Key_Minus);
    QCOMPARE(t.zoomPercent(), 90);
    t.key(Qt::Key_Minus); // the smallest step
    QCOMPARE(t.zoomPercent(), 90);
    t.key(Qt::Key_0);
    QCOMPARE(t.zoomPercent(), 100);
    t.zoomInTimes(8); // 110, 125, 150, 175, 200, 250, then no further than fits
    QCOMPARE(t.zoomPercent(), 253);
    t.key(Qt::Key_0);

    // Ctrl with the wheel over the slit bar zooms, a step a notch, and leaves the slit alone.
    const auto wheel = [&t](int delta, Qt::KeyboardModifiers modifiers) {
        QWidget *bar = t.ui().HScroll1;
        const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
        QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
            modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &event);
    };
    wheel(120, Qt::ControlModifier);
    QCOMPARE(t.zoomPercent(), 110);
    wheel(60, Qt::ControlModifier); // half a notch of a touchpad: not yet
    QCOMPARE(t.zoomPercent(), 110);
    wheel(60, Qt::ControlModifier);
    QCOMPARE(t.zoomPercent(), 125);
    wheel(-240, Qt::ControlModifier);
    QCOMPARE(t.zoomPercent(), 100);
    QCOMPARE(t.ui().HScroll1->Value(), slit);
}

void TestZoom::resizeRuleKeepsTheHeightInTwips()
{
    ShownWindow t;
    Form5 &form = *t.form;
    t.zoomInTimes(3); // 150 %
    // 150 px more are 1001 px, 10010 twips at 150 %.
    form.resize(form.width(), form.height() + 150);
    QTRY_COMPARE(form.ScaleHeight(), 10010.f);
    const auto check = [&t](double z) {
        for (const form5layout::ResizeRow &row : form5layout::resizeTable()) {
            QCOMPARE(t.form->controlOf(row.name).pos(),
                QPoint(pixels(row.left, z), pixels(10010 - row.fromBottom, z)));
        }
    };
    check(1.5);
    // At another zoom the window keeps its height in twips, and the controls their places in it.
    t.zoomInTimes(2);
    QCOMPARE(t.zoomPercent(), 200);
    QCOMPARE(form.height(), pixels(10010, 2));
    QCOMPARE(form.ScaleHeight(), 10010.f);
    check(2);
    t.key(Qt::Key_0);
    QCOMPARE(form.size(), QSize(1001, 667));
    check(1);

    // Maximised at 200 %, the window's height in twips is its height at that zoom.
    t.zoomInTimes(5);
    form.showMaximized();
    QTRY_VERIFY(form.isMaximized());
    QTRY_COMPARE(form.ScaleHeight(), float(form.height() * 15 / 2.0));
    const float scaleHeight = form.ScaleHeight();
    for (const form5layout::ResizeRow &row : form5layout::resizeTable())
        QCOMPARE(form.controlOf(row.name).y(), pixels(scaleHeight - row.fromBottom, 2));
    form.showNormal();
    QTRY_COMPARE(form.size(), QSize(pixels(15015, 2), pixels(10010, 2)));
}

void TestZoom::captionsBreakAsAtFullSize()
{
    ShownWindow t;
    // Captions that fill their labels: the slit's, the title, both band names ("Спектр  поглощения"
    // needs its second line by half a pixel at 100 %) and the first instructions, three lines.
    const std::vector<forms::Label *> labels
        = {t.ui().Label1, t.ui().Label2, t.ui().Label3, t.ui().Label4, t.ui().Label5};
    std::vector<Ink> atFullSize;
    for (forms::Label *label : labels)
        atFullSize.push_back(inkOf(label, 1));
    QCOMPARE(atFullSize[2].lines, 2);
    QCOMPARE(atFullSize[0].lines, 3);
    // Each caption is the same picture, larger: its lines, and its ink where it is at 100 %,
    // within two pixels there (the glyphs' hinting), however the zoom rounds sizes; a font of
    // whole pixels at each zoom puts the end of the instructions' first line 10 px off at 90 %.
    for (int steps : {-1, 1, 1, 1, 1, 1}) {
        t.key(steps < 0 ? Qt::Key_Minus : Qt::Key_Plus);
        const qreal z = t.form->zoom();
        for (size_t i = 0; i < labels.size(); ++i) {
            const Ink ink = inkOf(labels[i], z);
            const QRectF want = atFullSize[i].box;
            const bool near = std::abs(ink.box.left() - want.left()) <= 2.5
                && std::abs(ink.box.right() - want.right()) <= 2.5
                && std::abs(ink.box.top() - want.top()) <= 2.5
                && std::abs(ink.box.bottom() - want.bottom()) <= 2.5;
            const QString message = labels[i]->objectName()
                + QStringLiteral(" at %1 %: ").arg(t.zoomPercent()) + inkText(ink)
                + QStringLiteral("; at 100 %: ") + inkText(atFullSize[i]);
            QVERIFY2(ink.lines == atFullSize[i].lines && near, qPrintable(message));
        }
    }
}

void TestZoom::bordersFocusMarksAndPicturesZoom()
{
    ShownWindow t;
    t.zoomInTimes(5); // 200 %
    // The slit bar's focus ring: 4 px at 200 %, from a Tab as always.
    forms::ScrollBar *bar = t.ui().HScroll1;
    t.ui().Command2->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(t.ui().Command2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), bar);
    const QRgb ring = forms::toQColor(forms::FocusMarkColour).rgb();
    const int middle = bar->height() / 2;
    QCOMPARE(pixelOf(bar, QPoint(3, middle)), ring);
    QVERIFY(pixelOf(bar, QPoint(4, middle)) != ring);
    // The title label's mark: 4 px of the ring, 2 px of white.
    t.ui().Label5->setFocus(Qt::TabFocusReason);
    QCOMPARE(pixelOf(t.ui().Label5, QPoint(3, 30)), ring);
    QCOMPARE(pixelOf(t.ui().Label5, QPoint(5, 30)), qRgb(255, 255, 255));
    QVERIFY(pixelOf(t.ui().Label5, QPoint(6, 30)) != qRgb(255, 255, 255));

    // The first portrait at its own size times the zoom: its last row and column are picture.
    QTest::mouseClick(t.ui().Image1, Qt::LeftButton);
    forms::ImageBox *portrait = t.ui().Image2;
    const QImage shown = portrait->grab().toImage();
    const QImage picture = portrait->picture();
    const QRgb corner = picture.pixel(picture.width() - 1, picture.height() - 1);
    const QRgb last = shown.pixel(shown.width() - 1, shown.height() - 1);
    QVERIFY2(std::abs(qGray(last) - qGray(corner)) < 40, "the portrait does not fill its box");

    // The swatch's sunken border: two rings of 2 px each.
    t.openColourMixing();
    forms::ColourBox *swatch = t.form->form12()->colourMix().ui.Picture2;
    const int y = swatch->height() / 2;
    QCOMPARE(pixelOf(swatch, QPoint(1, y)), qRgb(128, 128, 128));
    QCOMPARE(pixelOf(swatch, QPoint(3, y)), qRgb(64, 64, 64));
    QCOMPARE(pixelOf(swatch, QPoint(4, y)), qRgb(255, 255, 255)); // its colour, white
    QCOMPARE(pixelOf(swatch, QPoint(swatch->width() - 4, y)), qRgb(212, 208, 200));
    QCOMPARE(pixelOf(swatch, QPoint(swatch->width() - 2, y)), qRgb(255, 255, 255));
}

void TestZoom::zoomKeepsTheRunningDisplayAndTheFocus()
{
    ShownWindow t;
    t.ui().Check[1]->setValue(1); // H
    t.ui().Command2->setFocus(Qt::TabFocusReason);
    const auto captionsNow = [&t] {
        QStringList all;
        for (forms::Label *label :
            {t.ui().Label1, t.ui().Label2, t.ui().Label3, t.ui().Label5, t.ui().Label6})
            all << label->Caption();
        return all << t.ui().Command3->text();
    };
    // What the strip shows of hydrogen: the colour at each of its lines low on the black band,
    // below the ruler's numbers, read in the strip's own frame, the same at every zoom.
    const auto linesNow = [&t] {
        std::vector<forms::Colour> colours;
        for (float nm : {656.f, 486.f, 434.f, 410.f, 397.f})
            colours.push_back(t.strip().Point(nm, 160));
        return colours;
    };
    // While the display runs: a zoom in, frames at 150 %, a zoom out; then Stop.
    QStringList captions;
    std::vector<forms::Colour> frame;
    t.waiter.plan([&] {
        captions = captionsNow();
        frame = linesNow();
        t.zoomInTimes(3);
    });
    t.waiter.plan([&] {
        QCOMPARE(t.zoomPercent(), 150);
        QVERIFY(t.state().running);
        QCOMPARE(captionsNow(), captions);
        QVERIFY(linesNow() == frame);
        t.key(Qt::Key_Minus);
    });
    t.stopAfter(2);
    Command3_Click(t.sp());
    QCOMPARE(t.zoomPercent(), 125);
    QVERIFY(!t.state().running);
    // The last frame stays, as it does at every zoom: the lines of hydrogen, in their colours.
    QVERIFY(linesNow() == frame);
    QVERIFY(frame.front() != forms::Black);
    QCOMPARE(t.ui().Check[1]->Value(), 1);
    QCOMPARE(QApplication::focusWidget(), t.ui().Command2);
}

void TestZoom::authorPanelDragsInTwips()
{
    ShownWindow t;
    t.zoomInTimes(5); // 200 %
    QTest::mouseClick(t.ui().Image1, Qt::LeftButton);
    forms::Frame *panel = t.ui().Frame1;
    QCOMPARE(panel->pos(), QPoint(pixels(120, 2), pixels(5760, 2)));
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(300, 10));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(300, 10));
    // The pointer 20, 40 px inside the panel: 150, 300 twips at 200 %.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 40), panel->mapToGlobal(QPointF(20, 40)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
    QCOMPARE(forms::leftTwips(panel), 150.f);
    QCOMPARE(forms::topTwips(panel), 300.f);
    QCOMPARE(panel->pos(), QPoint(20, 40));
    // And it stays at those twips at another zoom.
    t.key(Qt::Key_0);
    QCOMPARE(panel->pos(), QPoint(10, 20));
}

void TestZoom::fullScreenCentresTheWindowAsCreated()
{
    ShownWindow t;
    Form5 &form = *t.form;
    t.key(Qt::Key_Plus); // 110 % as a window
    const QRect windowed = form.geometry();
    t.key(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(form.isFullScreen());
    QTRY_COMPARE(form.size(), QSize(2560, 1440));
    // The largest zoom at which 1001 x 567 fits 2560 x 1440, centred.
    const int fit = zoom::fitting(QSize(1001, 567), QSize(2560, 1440));
    QCOMPARE(fit, 254);
    QCOMPARE(t.zoomPercent(), fit);
    const QSize picture(pixels(15015, 2.54), pixels(8505, 2.54));
    QCOMPARE(picture.height(), 1440);
    const QPoint origin((2560 - picture.width()) / 2, 0);
    QCOMPARE(form.origin(), origin);
    QCOMPARE(form.ScaleHeight(), 8505.f);
    QCOMPARE(t.ui().Check[1]->pos(), origin + QPoint(pixels(300, 2.54), pixels(205, 2.54)));
    QCOMPARE(t.ui().Image1->pos(), origin + QPoint(pixels(13320, 2.54), pixels(8040, 2.54)));
    // The margin is the window's grey.
    QCOMPARE(
        form.grab(QRect(1, 1, 1, 1)).toImage().pixel(0, 0) | 0xFF000000u, qRgb(0xE0, 0xE0, 0xE0));

    // The keys step down from the fit and back up to it.
    t.key(Qt::Key_Minus);
    QCOMPARE(t.zoomPercent(), 250);
    QCOMPARE(
        form.origin(), QPoint((2560 - pixels(15015, 2.5)) / 2, (1440 - pixels(8505, 2.5)) / 2));
    t.key(Qt::Key_0);
    QCOMPARE(t.zoomPercent(), fit);

    // Escape closes the author panel first, then full screen.
    QTest::mouseClick(t.ui().Image1, Qt::LeftButton);
    t.key(Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(t.ui().Frame1->isHidden());
    QVERIFY(form.isFullScreen());
    t.key(Qt::Key_Escape, Qt::NoModifier);
    QTRY_VERIFY(!form.isFullScreen());
    QTRY_COMPARE(form.geometry(), windowed);
    QCOMPARE(t.zoomPercent(), 110);
    QCOMPARE(form.origin(), QPoint());
    QCOMPARE(t.ui().Check[1]->pos(), QPoint(pixels(300, 1.1), pixels(205, 1.1)));

    // F11 goes there and back too.
    t.key(Qt::Key_F11, Qt::NoModifier);
    QTRY_COMPARE(t.zoomPercent(), fit);
    t.key(Qt::Key_F11, Qt::NoModifier);
    QTRY_COMPARE(form.geometry(), windowed);
}

void TestZoom::colourWindowTakesTheViewAndStaysInside()
{
    ShownWindow t;
    Form5 &form = *t.form;
    // At the screen's left edge, the colour-mixing window would open 13 px off it: it opens at
    // the edge, its frame inside the screen.
    form.windowHandle()->setGeometry(QRect(QPoint(2, 300), form.size()));
    QTRY_COMPARE(form.geometry().topLeft(), QPoint(2, 300));
    t.openColourMixing();
    Form12 &mixing = *form.form12();
    QCOMPARE(mixing.geometry().topLeft(), QPoint(mixing.frameMargins().left(), 301));
    QVERIFY(QRect(0, 0, 2560, 1440).contains(mixing.frameGeometry()));
    // Zoomed there, it stays inside as it grows.
    t.zoomInTimes(5);
    QCOMPARE(int(std::lround(mixing.zoom() * 100)), 200);
    QVERIFY(QRect(0, 0, 2560, 1440).contains(mixing.frameGeometry()));
    // Back in the main window, which zoomed with it.
    t.key(Qt::Key_Escape, Qt::NoModifier);
    QTRY_VERIFY(form.isVisible());
    QCOMPARE(t.zoomPercent(), 200);
    QVERIFY(QRect(0, 0, 2560, 1440).contains(form.frameGeometry()));

    // From a full-screen main window it opens full screen, at the largest zoom that fits it,
    // and the main window comes back full screen.
    t.key(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(form.isFullScreen());
    t.openColourMixing();
    QTRY_VERIFY(mixing.isFullScreen());
    QTRY_COMPARE(
        int(std::lround(mixing.zoom() * 100)), zoom::fitting(QSize(974, 477), QSize(2560, 1440)));
    t.key(Qt::Key_Escape, Qt::NoModifier);
    QTRY_VERIFY(form.isVisible());
    QVERIFY(form.isFullScreen());
    // Left full screen there, the colour-mixing window comes back as a window, where it was.
    t.key(Qt::Key_F11, Qt::NoModifier);
    QTRY_VERIFY(!form.isFullScreen());
    t.openColourMixing();
    QTRY_VERIFY(!mixing.isFullScreen());
    QCOMPARE(int(std::lround(mixing.zoom() * 100)), 200);
    QVERIFY(QRect(0, 0, 2560, 1440).contains(mixing.frameGeometry()));
}

void TestZoom::startsAtTheLargestZoomThatFits_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("percent");
    const int fits = zoom::fitting(QSize(1001, 567), QSize(2556, 1436)); // in a 2-px frame
    QTest::newRow("as it is") << 100 << false << 100;
    QTest::newRow("smaller") << 90 << false << 90;
    QTest::newRow("200 % fits") << 200 << false << 200;
    QTest::newRow("400 % does not") << 400 << false << fits;
    QTest::newRow("full screen") << 100 << true
                                 << zoom::fitting(QSize(1001, 567), QSize(2560, 1440));
}

void TestZoom::startsAtTheLargestZoomThatFits()
{
    QFETCH(int, wanted);
    QFETCH(bool, fullScreen);
    QFETCH(int, percent);
    TestWindow t;
    t.form->view().showAtStart(wanted, fullScreen);
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    QTRY_COMPARE(int(std::lround(t.form->zoom() * 100)), percent);
    QCOMPARE(t.form->isFullScreen(), fullScreen);
    QVERIFY(QRect(0, 0, 2560, 1440).contains(t.form->frameGeometry()));
    if (!fullScreen && percent <= 200)
        QCOMPARE(t.form->geometry().topLeft(), QPoint(123, 128)); // where it is made, if it fits
}

void TestZoom::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says"); // in the text printed instead of starting
    const QString none;
    QTest::newRow("nothing") << QStringList() << true << 100 << false << 0 << none;
    QTest::newRow("--zoom 150") << QStringList {"--zoom", "150"} << true << 150 << false << 0
                                << none;
    QTest::newRow("--zoom=90%") << QStringList {"--zoom=90%"} << true << 90 << false << 0 << none;
    QTest::newRow("--fullscreen") << QStringList {"--fullscreen"} << true << 100 << true << 0
                                  << none;
    QTest::newRow("both, one dash")
        << QStringList {"-fullscreen", "-zoom", "400"} << true << 400 << true << 0 << none;
    QTest::newRow("help") << QStringList {"--help"} << false << 100 << false << 0
                          << "The main window full screen, for a projector";
    QTest::newRow("-h") << QStringList {"-h"} << false << 100 << false << 0
                        << "Масштаб окон в процентах, от 50 до 400";
    QTest::newRow("not a number") << QStringList {"--zoom", "big"} << false << 100 << false << 1
                                  << "масштаб «big» не годится";
    QTest::newRow("too small")
        << QStringList {"--zoom", "49"} << false << 100 << false << 1
        << "zoom '49' is not valid: a whole number of percent from 50 to 400";
    QTest::newRow("too large") << QStringList {"--zoom", "401"} << false << 100 << false << 1
                               << "от 50 до 400";
    QTest::newRow("a fraction") << QStringList {"--zoom", "150.5"} << false << 100 << false << 1
                                << "zoom '150.5' is not valid";
    QTest::newRow("no value") << QStringList {"--zoom"} << false << 100 << false << 1
                              << "--zoom needs a zoom in percent";
    QTest::newRow("unknown") << QStringList {"--zom", "150"} << false << 100 << false << 1
                             << "неизвестный параметр «--zom»";
    QTest::newRow("a file") << QStringList {"lesson.txt"} << false << 100 << false << 1
                            << "unexpected argument 'lesson.txt'";
}

void TestZoom::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    arguments.prepend(QStringLiteral("spectra"));
    const CommandLine line = readCommandLine(arguments);
    QTEST(line.start, "start");
    QTEST(line.exitCode, "exitCode");
    if (line.start) {
        QTEST(line.options.zoom, "zoom");
        QTEST(line.options.fullScreen, "fullScreen");
        QVERIFY(line.text.isEmpty());
    } else {
        QVERIFY2(line.text.contains(says), qPrintable(line.text));
    }
    // Every message has its Russian line and its English line.
    if (line.exitCode != 0) {
        QCOMPARE(line.text.count(QLatin1Char('\n')), 2);
        QVERIFY(line.text.contains(QRegularExpression(QStringLiteral("[а-я]"))));
    }
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"

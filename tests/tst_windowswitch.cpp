// Switching between the main window and the colour-mixing window: the title label opens the
// colour-mixing window (made and loaded once) in place of the main one, a click on its free area
// or its close box comes back, each window keeps its state, and a running display goes on while
// its window is hidden. Also the colour-mixing window's own caption, place, colour and icon, and
// the places both windows keep over trips, whatever a window manager reports of a hidden window.

#include "support/testwindow.h"

#include "colourmix/form12.h"
#include "colourmix/mixing.h"
#include "forms/colourbox.h"
#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/scrollbar.h"
#include "forms/surface.h"
#include "forms/togglebutton.h"
#include "mainwindow/probe.h"
#include "spectroscope/displayloop.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMoveEvent>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace {

// Clear of every control of the colour-mixing window (its strip ends at y = 153, its button at
// x = 937, its labels start at y = 272).
const QPoint FreeArea(900, 300);

// What the colour-mixing window looks like each time it is about to be shown.
class ShowWatcher : public QObject
{
public:
    struct Seen
    {
        float scaleLeft;
        std::int16_t pickIndex;
        forms::Colour tick; // on the ruler's 400 nm tick
    };
    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->objectName() == QLatin1String("Form12")) {
            auto *form = static_cast<Form12 *>(object);
            seen.push_back({form->colourMix().strip().scaleLeft(),
                form->colourMix().state.pickIndex, form->colourMix().strip().Point(400, 1600)});
        }
        return false;
    }
};

struct ShownWindow : TestWindow
{
    ShownWindow()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void openColourMixing() { QTest::mouseClick(ui().Label5, Qt::LeftButton); }
    void clickFreeArea() { QTest::mouseClick(form->form12(), Qt::LeftButton, {}, FreeArea); }
    bool mainShown() const { return !form->isHidden(); }
    bool mixingShown() const { return form->form12() && !form->form12()->isHidden(); }
};

// What a window manager does to a window it has hidden: a reparenting one (metacity, mutter)
// gives it back to the root window at its frame's corner and reports that as its new place. The
// offscreen platform keeps a hidden window's new place to itself until it is shown; the move
// event is what Qt's X11 platform sends on the manager's report.
void reportPlaceWhileHidden(QWidget *window, const QRect &client)
{
    QVERIFY(window->isHidden());
    const QPoint old = window->geometry().topLeft();
    window->windowHandle()->setGeometry(client);
    QMoveEvent moved(client.topLeft(), old);
    QCoreApplication::sendEvent(window->windowHandle(), &moved);
    QCOMPARE(window->geometry(), client);
}

int column(float x)
{
    return int(std::floor((double(x) - 378) * 755 / 392));
}

} // namespace

class TestWindowSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstOpeningMakesAndLoadsTheWindowOnce();
    void freeAreaClickComesBack();
    void clicksOnControlsAreNotOnTheFreeArea_data();
    void clicksOnControlsAreNotOnTheFreeArea();
    void bothWindowsKeepTheirState();
    void displayGoesOnWhileHidden();
    void closeBoxComesBackToMainWindow();
    void colourMixingWindowProperties();
    void windowsKeepTheirPlaces_data();
    void windowsKeepTheirPlaces();
};

void TestWindowSwitch::initTestCase()
{
    initTestApplication();
}

void TestWindowSwitch::firstOpeningMakesAndLoadsTheWindowOnce()
{
    ShownWindow t;
    ShowWatcher watcher;
    qApp->installEventFilter(&watcher);
    QVERIFY(!t.form->form12());

    t.openColourMixing();
    Form12 *mixing = t.form->form12();
    QVERIFY(mixing);
    QVERIFY(t.mixingShown());
    QVERIFY(!t.mainShown());
    // Loaded before it was first shown: its frame, its pick counter and its ruler.
    QCOMPARE(watcher.seen.size(), size_t(1));
    QCOMPARE(watcher.seen[0].scaleLeft, 380.0f);
    QCOMPARE(watcher.seen[0].pickIndex, std::int16_t(0));
    QCOMPARE(colourText(watcher.seen[0].tick), colourText(forms::White));

    Picture1_MouseDown(mixing->colourMix(), 1, 0, 600, 500);
    QCOMPARE(mixing->colourMix().state.pickIndex, std::int16_t(1));
    t.clickFreeArea();
    QVERIFY(t.mainShown());
    t.openColourMixing();
    QCOMPARE(t.form->form12(), mixing);
    QVERIFY(t.mixingShown());
    QVERIFY(!t.mainShown());
    QCOMPARE(watcher.seen.size(), size_t(2));
    QCOMPARE(watcher.seen[1].pickIndex, std::int16_t(1)); // Load did not run again
    qApp->removeEventFilter(&watcher);
}

void TestWindowSwitch::freeAreaClickComesBack()
{
    ShownWindow t;
    t.openColourMixing();
    QTest::mouseClick(t.form->form12(), Qt::RightButton, {}, FreeArea);
    QVERIFY(t.mixingShown()); // a click is a left click
    t.clickFreeArea();
    QVERIFY(!t.mixingShown());
    QVERIFY(t.mainShown());
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    // And again, any number of times.
    t.openColourMixing();
    QVERIFY(t.mixingShown() && !t.mainShown());
    t.clickFreeArea();
    QVERIFY(!t.mixingShown() && t.mainShown());
}

void TestWindowSwitch::clicksOnControlsAreNotOnTheFreeArea_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("first pick label") << "Label1";
    QTest::newRow("second pick label") << "Label2";
    QTest::newRow("mixture label") << "Label3";
    QTest::newRow("mixture swatch") << "Picture2";
    QTest::newRow("strip") << "Picture1";
    QTest::newRow("reset button") << "Command1";
}

void TestWindowSwitch::clicksOnControlsAreNotOnTheFreeArea()
{
    QFETCH(QString, control);
    ShownWindow t;
    t.openColourMixing();
    auto *widget = t.form->form12()->findChild<QWidget *>(control);
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
    QVERIFY(t.mixingShown());
    QVERIFY(!t.mainShown());
}

void TestWindowSwitch::bothWindowsKeepTheirState()
{
    ShownWindow t;
    MainControls &ui = t.ui();
    ui.Check[11]->setValue(1);
    ui.HScroll1->setValue(6);
    Picture1_MouseDown(t.sp(), 1, 0, 656, -100);
    ui.Command2->click();
    Picture1_MouseDown(t.sp(), 1, 0, 600, -100);
    const QString label1 = ui.Label1->Caption();
    const QString label6 = ui.Label6->Caption();
    const forms::Colour back = ui.Label1->BackColor();
    const QImage strip = t.strip().canvas().copy();
    QVERIFY(label6.endsWith(QStringLiteral("0.6 мкм")));

    t.openColourMixing();
    ColourMix &mixing = t.form->form12()->colourMix();
    Picture1_MouseDown(mixing, 1, 0, 450, 500);
    Picture1_MouseDown(mixing, 1, 0, 600, 500);
    const ColourMixState picks = mixing.state;
    const QString pick1 = mixing.ui.Label1->Caption();
    const QString pick2 = mixing.ui.Label2->Caption();
    const QString mix = mixing.ui.Label3->Caption();
    const forms::Colour swatch = mixing.ui.Picture2->BackColor();
    const QImage mixingStrip = mixing.strip().canvas().copy();
    QVERIFY(pick2.contains(QStringLiteral("600")));

    for (int round = 0; round < 2; ++round) {
        t.clickFreeArea();
        QCOMPARE(ui.Label1->Caption(), label1);
        QCOMPARE(ui.Label6->Caption(), label6);
        QCOMPARE(colourText(ui.Label1->BackColor()), colourText(back));
        QCOMPARE(ui.Command2->text(), QStringLiteral("Ещё раз"));
        QVERIFY(t.state().againPending);
        QCOMPARE(ui.Check[11]->Value(), 1);
        QCOMPARE(ui.HScroll1->Value(), 6);
        QVERIFY(t.strip().canvas() == strip);

        t.openColourMixing();
        QCOMPARE(mixing.ui.Label1->Caption(), pick1);
        QCOMPARE(mixing.ui.Label2->Caption(), pick2);
        QCOMPARE(mixing.ui.Label3->Caption(), mix);
        QCOMPARE(colourText(mixing.ui.Picture2->BackColor()), colourText(swatch));
        QCOMPARE(mixing.state.pickIndex, picks.pickIndex);
        QCOMPARE(mixing.state.firstColour, picks.firstColour);
        QCOMPARE(mixing.state.secondColour, picks.secondColour);
        QVERIFY(mixing.strip().canvas() == mixingStrip);
    }
}

void TestWindowSwitch::displayGoesOnWhileHidden()
{
    // Hydrogen runs; the learner opens the colour-mixing window during the first frame, widens the
    // slit from there, and comes back two frames later.
    ShownWindow t;
    t.ui().Check[1]->setValue(1);
    const forms::Colour red = pictureColour(656.2f, -100);
    const int besideLine = column(656.2f) + 3; // inside an 8-pixel line, outside a 3-pixel one
    struct Frame
    {
        bool mainHidden;
        forms::Colour line;
        forms::Colour beside;
    };
    std::vector<Frame> frames;
    auto look = [&] {
        frames.push_back({t.form->isHidden(), t.strip().Point(656.2f, 150),
            forms::fromQRgb(t.strip().canvas().pixel(besideLine, 160))});
    };
    t.waiter.plan([&] {
        look();
        t.openColourMixing();
    });
    t.waiter.plan([&] {
        look();
        t.ui().HScroll1->setValue(8);
    });
    t.waiter.plan(look);
    t.waiter.plan([&] {
        look();
        t.clickFreeArea();
    });
    t.waiter.plan([&] {
        look();
        stopAllLoops(t.sp());
    });
    t.ui().Command3->click();

    QVERIFY(!t.waiter.overran());
    QCOMPARE(frames.size(), size_t(5));
    const bool hidden[] = {false, true, true, true, false};
    const forms::Colour beside[] = {forms::Black, forms::Black, red, red, red};
    for (size_t i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].mainHidden, hidden[i]);
        QCOMPARE(colourText(frames[i].line), colourText(red));
        QCOMPARE(colourText(frames[i].beside), colourText(beside[i]));
    }
    QVERIFY(t.mainShown());
    QVERIFY(!t.mixingShown());
}

void TestWindowSwitch::closeBoxComesBackToMainWindow()
{
    ShownWindow t;
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    t.openColourMixing();
    Form12 *mixing = t.form->form12();
    Picture1_MouseDown(mixing->colourMix(), 1, 0, 600, 500);
    const QString pick1 = mixing->colourMix().ui.Label1->Caption();

    mixing->close(); // as its close box does
    QVERIFY(t.mainShown());
    QVERIFY(!t.mixingShown());
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    QCOMPARE(lastClosed.count(), 0);
    QCOMPARE(t.form->form12(), mixing);

    t.openColourMixing();
    QVERIFY(t.mixingShown() && !t.mainShown());
    QCOMPARE(mixing->colourMix().ui.Label1->Caption(), pick1);
    QCOMPARE(mixing->colourMix().state.pickIndex, std::int16_t(1));
    mixing->close();
    QVERIFY(t.mainShown() && !t.mixingShown());
    QCOMPARE(lastClosed.count(), 0);
}

void TestWindowSwitch::colourMixingWindowProperties()
{
    ShownWindow t;
    t.openColourMixing();
    Form12 *mixing = t.form->form12();
    QVERIFY(QTest::qWaitForWindowExposed(mixing));
    QCOMPARE(mixing->windowTitle(), QStringLiteral("Form1"));
    QVERIFY(mixing->isWindow());
    // Client area: Left 1650, Top 1935, Width 14610, Height 7155 twips.
    QCOMPARE(mixing->geometry(), QRect(110, 129, 974, 477));
    const QImage shot = mixing->grab().toImage();
    QCOMPARE(QColor(shot.pixel(FreeArea)), QColor(0xE0, 0xE0, 0xE0));
    QCOMPARE(QColor(shot.pixel(970, 470)), QColor(0xE0, 0xE0, 0xE0));
    // No icon of its own: it shows the application's, while the main window has one set.
    QVERIFY(!mixing->testAttribute(Qt::WA_SetWindowIcon));
    QCOMPARE(mixing->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QVERIFY(t.form->testAttribute(Qt::WA_SetWindowIcon));
    QVERIFY(mixing->windowIcon().cacheKey() != t.form->windowIcon().cacheKey());
    // A sizable window.
    QVERIFY(mixing->minimumSize() != mixing->maximumSize());
}

void TestWindowSwitch::windowsKeepTheirPlaces_data()
{
    // Where the learner has put the main window's client area before the trips (null: left where
    // it was created, 123, 128), and where a window manager reports a window it hides, relative to
    // where it was.
    QTest::addColumn<QPoint>("movedTo");
    QTest::addColumn<QPoint>("reported");
    QTest::newRow("as created, nothing reported") << QPoint() << QPoint(0, 0);
    QTest::newRow("as created, frame corner reported") << QPoint() << QPoint(0, -37);
    QTest::newRow("moved, frame corner reported") << QPoint(300, 200) << QPoint(0, -37);
    QTest::newRow("moved left and down, other frame") << QPoint(20, 400) << QPoint(-5, -29);
}

void TestWindowSwitch::windowsKeepTheirPlaces()
{
    QFETCH(QPoint, movedTo);
    QFETCH(QPoint, reported);
    ShownWindow t;
    Form5 *main = t.form.get();
    QCOMPARE(main->geometry(), QRect(123, 128, 1001, 567));
    if (!movedTo.isNull()) {
        // Moved by the window manager, as a drag on the title bar does.
        main->windowHandle()->setGeometry(QRect(movedTo, main->size()));
        QTRY_COMPARE(main->geometry().topLeft(), movedTo);
    }
    const QRect mainPlace = main->geometry();
    // The colour-mixing window's client area is 13 px left of and 1 px below the main window's,
    // as created: 1650, 1935 twips against 1845, 1920.
    const QRect mixingPlace(mainPlace.topLeft() + QPoint(-13, 1), QSize(974, 477));

    for (int trip = 1; trip <= 3; ++trip) {
        t.openColourMixing();
        Form12 *mixing = main->form12();
        QCOMPARE(mixing->geometry(), mixingPlace);
        reportPlaceWhileHidden(main, mainPlace.translated(reported));
        if (QTest::currentTestFailed())
            return;
        if (trip < 3)
            t.clickFreeArea();
        else
            mixing->close(); // its close box comes back the same way
        QVERIFY(t.mainShown());
        QCOMPARE(main->geometry(), mainPlace);
        reportPlaceWhileHidden(mixing, mixingPlace.translated(reported));
        if (QTest::currentTestFailed())
            return;
    }
}

QTEST_MAIN(TestWindowSwitch)
#include "tst_windowswitch.moc"

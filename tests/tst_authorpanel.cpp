// The author panel: the badge shows it, either portrait hides it, and it follows the pointer from
// a left press on it until a right-button release, its top-left corner put at the pointer's
// offset inside the panel. Driven with mouse events on the widgets of a shown window.

#include "support/testwindow.h"

#include "assets/pictures.h"
#include "forms/frame.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "mainwindow/authorpanel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QTest>

namespace {

// Where the panel is made, in pixels: Left 120, Top 5760 twips.
const QPoint PanelHome(8, 384);
// On the panel's caption row, clear of both portraits.
const QPoint OnCaption(200, 8);

struct ShownWindow : TestWindow
{
    ShownWindow()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseClick(ui().Image1, Qt::LeftButton);
        QVERIFY(!ui().Frame1->isHidden());
    }
};

// A move over the panel as the window system reports it, with the buttons held at the time;
// the panel tracks the mouse, so a move without a button reaches it too.
void moveOver(QWidget *widget, QPoint local, Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(widget->mapToGlobal(local)),
        Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

Qt::MouseButton buttonOf(QChar code)
{
    if (code == QLatin1Char('1'))
        return Qt::LeftButton;
    if (code == QLatin1Char('2'))
        return Qt::RightButton;
    return Qt::MiddleButton;
}

} // namespace

class TestAuthorPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void badgeShowsAndPortraitsHide_data();
    void badgeShowsAndPortraitsHide();
    void portraitsAreDecodedWhenThePanelIsFirstShown();
    void buttonsStartAndEndTheDrag_data();
    void buttonsStartAndEndTheDrag();
    void panelGoesToPointerOffsetInTwips_data();
    void panelGoesToPointerOffsetInTwips();
    void dragFollowsRealMovesUntilRightRelease();
    void portraitPressDoesNotReachThePanel();
    void hidingThePanelKeepsTheDrag();
    void panelCoversTheInstructionBelowIt();
};

void TestAuthorPanel::initTestCase()
{
    initTestApplication();
}

void TestAuthorPanel::badgeShowsAndPortraitsHide_data()
{
    QTest::addColumn<QString>("portrait");
    QTest::newRow("Image2") << "Image2";
    QTest::newRow("Image3") << "Image3";
}

void TestAuthorPanel::badgeShowsAndPortraitsHide()
{
    QFETCH(QString, portrait);
    TestWindow t;
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    QWidget *panel = t.ui().Frame1;
    QWidget *picture = t.form->control(portrait.toLatin1().constData());
    QVERIFY(picture && picture->parentWidget() == panel);
    QVERIFY(panel->isHidden());

    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(t.ui().Image1, Qt::LeftButton);
        QVERIFY(panel->isVisible());
        QTest::mouseClick(t.ui().Image1, Qt::LeftButton); // shown stays shown
        QVERIFY(panel->isVisible());
        QTest::mouseClick(picture, Qt::RightButton); // only a left click is a click
        QVERIFY(panel->isVisible());
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(panel->isHidden());
    }
    QCOMPARE(panel->pos(), PanelHome);
    QVERIFY(!t.state().dragging);
}

// The hidden panel's portraits cost no decoding at start-up: each is made when the panel is first
// painted, once, and shows the embedded picture.
void TestAuthorPanel::portraitsAreDecodedWhenThePanelIsFirstShown()
{
    TestWindow t;
    t.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(t.form.get()));
    QCoreApplication::processEvents();
    const MainControls &ui = t.ui();
    QVERIFY(ui.Image1->isPictureMade()); // the badge is on the first screen
    QVERIFY(!ui.Image2->isPictureMade());
    QVERIFY(!ui.Image3->isPictureMade());

    QTest::mouseClick(ui.Image1, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return ui.Image2->isPictureMade(); }));
    QVERIFY(ui.Image3->isPictureMade());
    QCOMPARE(ui.Image2->picture(), pictures::portrait1());
    QCOMPARE(ui.Image3->picture(), pictures::portrait2());
    const QImage shown = ui.Image2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, pictures::portrait1().convertToFormat(QImage::Format_RGB32));
}

void TestAuthorPanel::buttonsStartAndEndTheDrag_data()
{
    // Presses (D) and releases (U) on the panel, by button code: 1 left, 2 right, 4 middle.
    QTest::addColumn<QString>("events");
    QTest::addColumn<bool>("dragging");

    QTest::newRow("left press starts") << "D1" << true;
    QTest::newRow("right press does not start") << "D2" << false;
    QTest::newRow("middle press does not start") << "D4" << false;
    QTest::newRow("left release does not end") << "D1 U1" << true;
    QTest::newRow("middle release does not end") << "D1 U4" << true;
    QTest::newRow("right release ends") << "D1 U2" << false;
    QTest::newRow("right press and release") << "D2 U2" << false;
    QTest::newRow("left press after the end starts again") << "D1 U1 D2 U2 D1 U1" << true;
}

void TestAuthorPanel::buttonsStartAndEndTheDrag()
{
    QFETCH(QString, events);
    QFETCH(bool, dragging);
    ShownWindow t;
    QWidget *panel = t.ui().Frame1;
    for (const QString &event : events.split(QLatin1Char(' '))) {
        const Qt::MouseButton button = buttonOf(event.at(1));
        if (event.at(0) == QLatin1Char('D'))
            QTest::mousePress(panel, button, {}, OnCaption);
        else
            QTest::mouseRelease(panel, button, {}, OnCaption);
    }
    QCOMPARE(t.state().dragging, dragging);
    QCOMPARE(panel->pos(), PanelHome); // presses and releases alone move nothing

    // A move with no button held moves the panel only while dragging.
    moveOver(panel, QPoint(10, 20));
    QCOMPARE(panel->pos(), dragging ? QPoint(10, 20) : PanelHome);
}

void TestAuthorPanel::panelGoesToPointerOffsetInTwips_data()
{
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<QPoint>("pixels");

    // 15 twips to a pixel, to the nearest pixel, halves away from zero.
    QTest::newRow("100, 200") << 100.0f << 200.0f << QPoint(7, 13);
    QTest::newRow("0, 0") << 0.0f << 0.0f << QPoint(0, 0);
    QTest::newRow("halves") << 7.5f << 22.5f << QPoint(1, 2);
    QTest::newRow("just below halves") << 7.4f << 22.4f << QPoint(0, 1);
    QTest::newRow("1500, 750") << 1500.0f << 750.0f << QPoint(100, 50);
}

void TestAuthorPanel::panelGoesToPointerOffsetInTwips()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(QPoint, pixels);
    TestWindow t;
    Image1_Click(t.sp());
    Frame1_MouseDown(t.sp(), 1, 0, 50, 50);
    // Twice: no earlier position or start offset enters, so the second move lands the same.
    for (int i = 0; i < 2; ++i) {
        Frame1_MouseMove(t.sp(), 0, 0, x, y);
        QCOMPARE(t.ui().Frame1->pos(), pixels);
    }
    QCOMPARE(t.ui().Frame1->size(), QSize(321, 177)); // 4815 x 2655 twips
}

void TestAuthorPanel::dragFollowsRealMovesUntilRightRelease()
{
    ShownWindow t;
    QWidget *panel = t.ui().Frame1;
    QTest::mousePress(panel, Qt::LeftButton, {}, OnCaption);
    QTest::mouseMove(panel, QPoint(150, 30)); // left held: sent straight to the panel
    QCOMPARE(panel->pos(), QPoint(150, 30));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(150, 30));
    // The pointer now lies at (0, 0) of the panel it dragged; it moves on with no button held.
    moveOver(panel, QPoint(40, 60));
    QCOMPARE(panel->pos(), QPoint(40, 60));
    QTest::mousePress(panel, Qt::RightButton, {}, QPoint(5, 5));
    moveOver(panel, QPoint(90, 70), Qt::RightButton);
    QCOMPARE(panel->pos(), QPoint(90, 70)); // a right press does not end it, its release does
    QTest::mouseRelease(panel, Qt::RightButton, {}, QPoint(5, 5));
    QVERIFY(!t.state().dragging);
    moveOver(panel, QPoint(200, 100));
    QCOMPARE(panel->pos(), QPoint(90, 70));
}

void TestAuthorPanel::portraitPressDoesNotReachThePanel()
{
    ShownWindow t;
    QWidget *panel = t.ui().Frame1;
    QTest::mousePress(t.ui().Image2, Qt::LeftButton);
    QVERIFY(!t.state().dragging);
    moveOver(panel, QPoint(10, 20), Qt::LeftButton);
    QCOMPARE(panel->pos(), PanelHome);
    QTest::mouseRelease(t.ui().Image2, Qt::LeftButton);
    QVERIFY(panel->isHidden());
}

void TestAuthorPanel::hidingThePanelKeepsTheDrag()
{
    ShownWindow t;
    QWidget *panel = t.ui().Frame1;
    QTest::mousePress(panel, Qt::LeftButton, {}, OnCaption);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, OnCaption);
    QTest::mouseClick(t.ui().Image3, Qt::LeftButton);
    QVERIFY(panel->isHidden());
    QVERIFY(t.state().dragging);
    QTest::mouseClick(t.ui().Image1, Qt::LeftButton);
    moveOver(panel, QPoint(30, 40));
    QCOMPARE(panel->pos(), QPoint(30, 40));
}

void TestAuthorPanel::panelCoversTheInstructionBelowIt()
{
    // Shown where it is made, the panel lies over the first line of Label1's text. Beside its
    // caption and above the portraits it shows its own background and nothing of that text.
    ShownWindow t;
    QVERIFY(t.ui().Frame1->geometry().intersects(t.ui().Label1->geometry()));
    const QImage shot = t.form->grab().toImage();
    const QRect besideCaption(PanelHome + QPoint(80, 12), QSize(220, 8));
    const QRgb background = shot.pixel(besideCaption.topLeft());
    int other = 0;
    for (int y = besideCaption.top(); y <= besideCaption.bottom(); ++y) {
        for (int x = besideCaption.left(); x <= besideCaption.right(); ++x)
            other += shot.pixel(x, y) != background;
    }
    QCOMPARE(other, 0);
}

QTEST_MAIN(TestAuthorPanel)
#include "tst_authorpanel.moc"

// The main window without a mouse: the focus starts on the strip, Tab walks the controls in their
// reading order, passing over the hidden ones, and every button is pressed with Space or Return
// from where Tab left the focus. The title label opens the colour-mixing window and the badge the
// author panel; Escape closes either again. Every control marks its focus only while the window is
// in keyboard use: from a key or a Tab until the next mouse press anywhere in it.

#include "support/testwindow.h"

#include "colourmix/form12.h"
#include "forms/commandbutton.h"
#include "forms/focusvisible.h"
#include "forms/frame.h"
#include "forms/imagebox.h"
#include "forms/label.h"
#include "forms/picturebox.h"
#include "forms/repaintpacer.h"
#include "forms/scrollbar.h"
#include "forms/togglebutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTextDocument>

namespace {

// The order a learner meets the controls in with Tab; Command4 only while a quiz has shown it.
const QStringList TabOrder = {
    "Picture1",
    "Check1",
    "Check2",
    "Check3",
    "Check4",
    "Command2",
    "HScroll1",
    "Check5",
    "Check6",
    "Check7",
    "Check8",
    "Check9",
    "Check10",
    "Command3",
    "Command1",
    "Command4",
    "Check11",
    "Label5",
    "Image1",
};

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(nothing)");
}

// What the screen shows of a control once the events are dispatched and the window has painted:
// unlike a grab, which paints the control afresh, only what was repainted has changed. (A press
// on the strip changes its canvas; the strip's view checks it, then asks for a repaint, each step
// posted after the one before; the window paints at most once a screen refresh, and here at once.)
QImage onScreen(QWidget *control)
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    forms::RepaintPacer::paintPending(control->window());
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return control->screen()
        ->grabWindow(
            control->window()->winId(), at.x(), at.y(), control->width(), control->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ between two shots of the same size, and how many of them lie deeper in
// than `ring` pixels from the edge.
struct Difference
{
    int all = 0;
    int inside = 0;
};

Difference difference(const QImage &a, const QImage &b, int ring)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++d.all;
            const bool edge
                = x < ring || y < ring || x >= a.width() - ring || y >= a.height() - ring;
            d.inside += !edge;
        }
    }
    return d;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void focusStartsOnTheStrip();
    void focusMarkOnlyWhenTheKeyboardBroughtIt_data();
    void focusMarkOnlyWhenTheKeyboardBroughtIt();
    void mouseClickAfterTabShowsNoFocusOnAButton_data();
    void mouseClickAfterTabShowsNoFocusOnAButton();
    void tabWalksTheControlsInOrder_data();
    void tabWalksTheControlsInOrder();
    void spacePressesAToggleButtonWithOneClick_data();
    void spacePressesAToggleButtonWithOneClick();
    void screenReaderTogglePressesWithOneClick_data();
    void screenReaderTogglePressesWithOneClick();
    void spaceOnTheMixtureButtonPressesItsElements();
    void spaceOnCommandButtonsRunsTheirHandlers_data();
    void spaceOnCommandButtonsRunsTheirHandlers();
    void arrowKeysMoveTheSlitWidth();
    void titleLabelOpensTheColourWindowAndEscapeComesBack_data();
    void titleLabelOpensTheColourWindowAndEscapeComesBack();
    void badgeShowsTheAuthorPanelAndEscapeHidesIt_data();
    void badgeShowsTheAuthorPanelAndEscapeHidesIt();
    void titleAndBadgeShowAFocusMarkOnlyWithTheFocus();
    void titleMakesNoTextDocumentBeforeItsFocus();

private:
    // Puts the focus on the first control and presses Tab until `name` has it; fails if Tab
    // never gets there within one round.
    QWidget *tabTo(const QString &name);
    void startQuiz();

    std::unique_ptr<TestWindow> m_window;
};

void TestKeyboard::init()
{
    m_window = std::make_unique<TestWindow>();
    Form5 *form = m_window->form.get();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

QWidget *TestKeyboard::tabTo(const QString &name)
{
    QWidget *first = m_window->form->control("Picture1");
    first->setFocus(Qt::OtherFocusReason);
    for (int presses = 0; presses <= TabOrder.size(); ++presses) {
        if (focusName() == name)
            return QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return nullptr;
}

void TestKeyboard::startQuiz()
{
    // The quiz's display loop runs inside the click; a few frames, then it is stopped.
    m_window->stopAfter(3);
    m_window->ui().Command1->click();
    QVERIFY(!m_window->waiter.overran());
    QVERIFY(!m_window->ui().Command4->isHidden());
}

void TestKeyboard::focusStartsOnTheStrip()
{
    // init() showed and activated the window as the learner gets it.
    MainControls &ui = m_window->ui();
    QCOMPARE(focusName(), QStringLiteral("Picture1"));
    QVERIFY(!ui.Picture1->focusVisible()->isVisible());
    // A Space pressed at once turns nothing on; the first Tab goes on to H.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    for (int i = 1; i <= 11; ++i)
        QVERIFY2(ui.Check[i]->Value() == 0, qPrintable(ui.Check[i]->text()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Check1"));
}

void TestKeyboard::focusMarkOnlyWhenTheKeyboardBroughtIt_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("before"); // the controls before and after it in the focus order
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("marked");

    const QString strip = QStringLiteral("Picture1");
    const QString bar = QStringLiteral("HScroll1");
    struct Row
    {
        const char *name;
        QStringList steps;
        bool marked;
    };
    const Row rows[] = {
        {"at start-up", {}, false},
        {"Tab", {"tab"}, true},
        {"Shift+Tab", {"backtab"}, true},
        {"mouse press", {"tab away", "click"}, false},
        {"mouse press, then a key", {"tab away", "click", "key"}, true},
        {"Tab, then a mouse press", {"tab", "click"}, false},
        {"Tab, then a mouse press elsewhere in the window", {"tab", "click elsewhere"}, false},
        {"Tab, window left and back", {"tab", "leave window"}, true},
        {"mouse press, window left and back", {"tab away", "click", "leave window"}, false},
    };
    for (const Row &row : rows) {
        QTest::addRow("strip, %s", row.name) << strip << "Image1"
                                             << "Check1" << row.steps << row.marked;
        if (!row.steps.isEmpty()) // at start-up the bar has no focus
            QTest::addRow("slit bar, %s", row.name) << bar << "Command2"
                                                    << "Check5" << row.steps << row.marked;
    }
}

void TestKeyboard::focusMarkOnlyWhenTheKeyboardBroughtIt()
{
    QFETCH(QString, control);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, steps);
    QFETCH(bool, marked);
    Form5 &form = *m_window->form;
    QWidget *target = form.control(control.toLatin1().constData());
    auto focusOn = [&form](const QString &name) {
        form.control(name.toLatin1().constData())->setFocus(Qt::OtherFocusReason);
    };
    if (control != QStringLiteral("Picture1") || !steps.isEmpty())
        focusOn(before); // the start-up focus is on the strip; other rows come from elsewhere
    QWidget other;       // a second window to leave to
    for (const QString &step : steps) {
        if (step == QLatin1String("tab")) {
            focusOn(before);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (step == QLatin1String("backtab")) {
            focusOn(after);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        } else if (step == QLatin1String("tab away")) {
            focusOn(before);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else if (step == QLatin1String("click")) {
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(100, target->height() / 2));
        } else if (step == QLatin1String("click elsewhere")) {
            // On a label, which takes no focus: the control keeps it.
            QTest::mouseClick(form.control("Label4"), Qt::LeftButton);
        } else if (step == QLatin1String("key")) {
            // On the strip a key that moves nothing: a cursor key would also show the keyboard
            // cursor inside, which has tests of its own.
            const bool strip = control == QStringLiteral("Picture1");
            QTest::keyClick(target, strip ? Qt::Key_A : Qt::Key_Right);
        } else if (step == QLatin1String("leave window")) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(!target->hasFocus());
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    QCOMPARE(focusName(), control);
    const QImage focused = onScreen(target);
    focusOn(after);
    const QImage plain = onScreen(target);

    // The mark lies on the 2-pixel edge alone: inside it every pixel is as without the focus.
    const Difference d = difference(focused, plain, 2);
    QCOMPARE(d.inside, 0);
    QCOMPARE(d.all > 0, marked);
    if (marked) // all of the edge, not a dot of it
        QCOMPARE(d.all, 2 * (2 * target->width() + 2 * target->height() - 8));
    if (auto *box = dynamic_cast<forms::PictureBox *>(target)) {
        const QImage area = box->shownImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(focused.copy(2, 2, area.width(), area.height()) == area);
    }
}

void TestKeyboard::mouseClickAfterTabShowsNoFocusOnAButton_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("element button H") << QStringLiteral("Check1");
    QTest::newRow("\"Очистить\"") << QStringLiteral("Command2");
}

// The buttons keep the window's one rule too: after a Tab, a click with the mouse shows the
// button exactly as in a session with the mouse alone, and a key pressed there brings the
// style's focus frame back.
void TestKeyboard::mouseClickAfterTabShowsNoFocusOnAButton()
{
    QFETCH(QString, control);
    QWidget *button = m_window->form->control(control.toLatin1().constData());
    const QPoint middle = button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, middle);
    QCOMPARE(focusName(), control);
    const QImage mouseOnly = onScreen(button);
    // Clicked again, so that the click after Tab finds the button as the first did: H pops out,
    // and "Ещё раз" reads "Очистить" again.
    QTest::mouseClick(button, Qt::LeftButton, {}, middle);

    QTest::keyClick(button, Qt::Key_Tab);
    QVERIFY(focusName() != control);
    QTest::mouseClick(button, Qt::LeftButton, {}, middle);
    QCOMPARE(focusName(), control);
    QCOMPARE(difference(onScreen(button), mouseOnly, 0).all, 0);

    QTest::keyClick(button, Qt::Key_A); // a key that presses nothing
    QVERIFY2(difference(onScreen(button), mouseOnly, 0).all > 0, "the key shows no focus");
}

void TestKeyboard::tabWalksTheControlsInOrder_data()
{
    QTest::addColumn<bool>("quiz");
    QTest::newRow("at start, Command4 hidden") << false;
    QTest::newRow("in a quiz, Command4 shown") << true;
}

void TestKeyboard::tabWalksTheControlsInOrder()
{
    QFETCH(bool, quiz);
    if (quiz)
        startQuiz();
    QStringList expected = TabOrder;
    if (!quiz)
        expected.removeAll(QStringLiteral("Command4"));

    m_window->form->control("Picture1")->setFocus(Qt::OtherFocusReason);
    QStringList forward = {focusName()};
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    // After the last control Tab comes round to the first again.
    QCOMPARE(forward, expected + QStringList {expected.first()});

    QStringList backward = {focusName()};
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward << focusName();
    }
    QStringList reversed(expected.rbegin(), expected.rend());
    QCOMPARE(backward, QStringList {expected.first()} + reversed);
}

void TestKeyboard::spacePressesAToggleButtonWithOneClick_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("key");
    // Return and the keypad's Enter press a button as Space does.
    const std::pair<const char *, int> keys[]
        = {{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (int i = 1; i <= 11; ++i) {
        if (i == 10) // the mixture button has a test of its own
            continue;
        for (const auto &[keyName, key] : keys)
            QTest::newRow(qPrintable(QStringLiteral("Check%1 %2").arg(i).arg(keyName))) << i << key;
    }
}

void TestKeyboard::spacePressesAToggleButtonWithOneClick()
{
    QFETCH(int, index);
    QFETCH(int, key);
    forms::ToggleButton *button = m_window->ui().Check[index];
    int clicks = 0;
    button->setOnClick([&clicks] { ++clicks; });

    QWidget *focus = tabTo(button->objectName());
    QVERIFY2(focus == button, qPrintable("Tab never reached " + button->objectName()));
    // Down while the key is down, as a mouse press: the click comes with the release.
    QTest::keyPress(focus, Qt::Key(key));
    QVERIFY(button->isDown());
    QCOMPARE(clicks, 0);
    QTest::keyRelease(focus, Qt::Key(key));
    QCOMPARE(clicks, 1);
    QCOMPARE(button->Value(), 1);
    QVERIFY(button->isChecked());

    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(clicks, 2);
    QCOMPARE(button->Value(), 0);
    QVERIFY(!button->isChecked());
}

void TestKeyboard::screenReaderTogglePressesWithOneClick_data()
{
    QTest::addColumn<int>("index");
    for (int i = 1; i <= 11; ++i) {
        if (i != 10)
            QTest::newRow(qPrintable(QStringLiteral("Check%1").arg(i))) << i;
    }
}

// A screen reader presses a check box through its first action, "Toggle", which turns the
// button without a click: the program must see that press like any other.
void TestKeyboard::screenReaderTogglePressesWithOneClick()
{
    QFETCH(int, index);
    forms::ToggleButton *button = m_window->ui().Check[index];
    int clicks = 0;
    button->setOnClick([&clicks] { ++clicks; });
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible && accessible->actionInterface());
    QAccessibleActionInterface *actions = accessible->actionInterface();
    const QString first = actions->actionNames().value(0);
    QCOMPARE(first, QAccessibleActionInterface::toggleAction());

    actions->doAction(first);
    QCOMPARE(clicks, 1);
    QCOMPARE(button->Value(), 1);
    QVERIFY(accessible->state().checked);
    // A release from code must then release what the screen reader pressed.
    button->setValue(0);
    QCOMPARE(clicks, 2);
    QVERIFY(!button->isChecked());
    QVERIFY(!accessible->state().checked);
}

void TestKeyboard::spaceOnTheMixtureButtonPressesItsElements()
{
    MainControls &ui = m_window->ui();
    QWidget *focus = tabTo(QStringLiteral("Check10"));
    QVERIFY(focus == ui.Check[10]);
    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(ui.Check[10]->Value(), 1);
    for (int i : {1, 2, 3})
        QVERIFY2(ui.Check[i]->Value() == 1, qPrintable(ui.Check[i]->text()));
    QCOMPARE(ui.Check[4]->Value(), 0);
    // The focus stays where the learner is, not on the buttons pressed with it.
    QCOMPARE(focusName(), QStringLiteral("Check10"));
}

void TestKeyboard::spaceOnCommandButtonsRunsTheirHandlers_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
}

void TestKeyboard::spaceOnCommandButtonsRunsTheirHandlers()
{
    QFETCH(int, key);
    MainControls &ui = m_window->ui();

    // "Пуск" runs the display, which shows "Стоп" while it runs.
    // The same key again, while it runs, is "Стоп".
    QString captionWhileRunning;
    QWidget *focus = tabTo(QStringLiteral("Command3"));
    QVERIFY(focus == ui.Command3);
    m_window->waiter.plan([&] { captionWhileRunning = ui.Command3->text(); });
    m_window->waiter.plan([&] { QTest::keyClick(ui.Command3, Qt::Key(key)); });
    QTest::keyClick(focus, Qt::Key(key));
    QVERIFY(!m_window->waiter.overran());
    QCOMPARE(captionWhileRunning, QStringLiteral("Стоп"));
    QCOMPARE(ui.Command3->text(), QStringLiteral("Пуск"));

    // "Очистить" releases the element buttons.
    ui.Check[4]->setValue(1);
    focus = tabTo(QStringLiteral("Command2"));
    QVERIFY(focus == ui.Command2);
    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(ui.Check[4]->Value(), 0);

    // "Смесь газов" starts a quiz, which shows Command4; Tab now reaches it, the key presses it.
    QVERIFY(ui.Command4->isHidden());
    m_window->stopAfter(3);
    focus = tabTo(QStringLiteral("Command1"));
    QVERIFY(focus == ui.Command1);
    QTest::keyClick(focus, Qt::Key(key));
    QVERIFY(!m_window->waiter.overran());
    QVERIFY(!ui.Command4->isHidden());
    const QString before = ui.Command4->text();
    focus = tabTo(QStringLiteral("Command4"));
    QVERIFY(focus == ui.Command4);
    QTest::keyClick(focus, Qt::Key(key));
    QCOMPARE(before, QStringLiteral("Нажми"));
    QCOMPARE(ui.Command4->text(), QStringLiteral("Проверка"));
}

void TestKeyboard::arrowKeysMoveTheSlitWidth()
{
    MainControls &ui = m_window->ui();
    QWidget *focus = tabTo(QStringLiteral("HScroll1"));
    QVERIFY(focus == ui.HScroll1);
    QTest::keyClick(focus, Qt::Key_Right);
    QCOMPARE(ui.HScroll1->Value(), 4);
    QCOMPARE(ui.Label2->Caption(), QStringLiteral("Ширина щели каллиматора  .4 мм"));
    QTest::keyClick(focus, Qt::Key_Left);
    QTest::keyClick(focus, Qt::Key_Left);
    QCOMPARE(ui.HScroll1->Value(), 2);
    QCOMPARE(ui.Label2->Caption(), QStringLiteral("Ширина щели каллиматора  .2 мм"));
}

void TestKeyboard::titleLabelOpensTheColourWindowAndEscapeComesBack_data()
{
    spaceOnCommandButtonsRunsTheirHandlers_data();
}

void TestKeyboard::titleLabelOpensTheColourWindowAndEscapeComesBack()
{
    QFETCH(int, key);
    Form5 *form = m_window->form.get();
    QWidget *label5 = tabTo(QStringLiteral("Label5"));
    QVERIFY(label5 == m_window->ui().Label5);
    // The click comes with the release, so the release does not land in the other window.
    QTest::keyPress(label5, Qt::Key(key));
    QVERIFY(!form->form12());
    QTest::keyRelease(label5, Qt::Key(key));
    Form12 *mixing = form->form12();
    QVERIFY(mixing && !mixing->isHidden());
    QVERIFY(form->isHidden());
    mixing->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mixing));

    // Tab walks the strip and "Очистка", round and round; Space on "Очистка" clears the picks.
    mixing->colourMix().ui.Picture1->setFocus(Qt::TabFocusReason);
    QStringList walked = {focusName()};
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusName();
    }
    QCOMPARE(walked, QStringList({"Picture1", "Command1", "Picture1"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(mixing->colourMix().state.pickIndex, std::int16_t(1));
    QCOMPARE(mixing->colourMix().ui.Label1->Caption(), QString());

    // Escape from either control goes back as a click on the free area does, and the focus is
    // where it was in the main window.
    int freeAreaClicks = 0;
    mixing->setOnClick([&] {
        ++freeAreaClicks;
        form->Form12_Click();
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(mixing->isHidden());
    QVERIFY(!form->isHidden());
    QCOMPARE(freeAreaClicks, 0); // Escape calls the switch itself, not the click handler
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(focusName(), QStringLiteral("Label5"));

    // Escape in the main window does not open or close any window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!form->isHidden());
    QVERIFY(mixing->isHidden());
}

void TestKeyboard::badgeShowsTheAuthorPanelAndEscapeHidesIt_data()
{
    spaceOnCommandButtonsRunsTheirHandlers_data();
}

void TestKeyboard::badgeShowsTheAuthorPanelAndEscapeHidesIt()
{
    QFETCH(int, key);
    MainControls &ui = m_window->ui();
    QWidget *badge = tabTo(QStringLiteral("Image1"));
    QVERIFY(badge == ui.Image1);
    QVERIFY(ui.Frame1->isHidden());
    QTest::keyClick(badge, Qt::Key(key));
    QVERIFY(!ui.Frame1->isHidden());
    QTest::keyClick(badge, Qt::Key(key)); // showing a shown panel changes nothing
    QVERIFY(!ui.Frame1->isHidden());
    QTest::keyClick(badge, Qt::Key_Escape);
    QVERIFY(ui.Frame1->isHidden());

    // Escape hides the panel from any control, as a portrait click does.
    QTest::keyClick(badge, Qt::Key(key));
    QWidget *button = tabTo(QStringLiteral("Check3"));
    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(ui.Frame1->isHidden());
    QCOMPARE(focusName(), QStringLiteral("Check3"));
    QCOMPARE(ui.Check[3]->Value(), 0);

    // To a screen reader the badge is a button, pressed by its action; the portraits are not.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(ui.Image1);
    QCOMPARE(accessible->role(), QAccessible::Button);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!ui.Frame1->isHidden());
    QVERIFY(QAccessible::queryAccessibleInterface(ui.Image2)->role() != QAccessible::Button);
}

// A mouse user never sees a mark: a click on the title or the badge leaves the focus where it
// was. Tab brings the focus and the mark, which goes again with the focus.
void TestKeyboard::titleAndBadgeShowAFocusMarkOnlyWithTheFocus()
{
    MainControls &ui = m_window->ui();
    ui.Label5->setOnClick([] {});
    ui.Image1->setOnClick([] {});
    for (QWidget *control :
        {static_cast<QWidget *>(ui.Label5), static_cast<QWidget *>(ui.Image1)}) {
        QWidget *before = tabTo(QStringLiteral("Check1"));
        const QImage plain = control->grab().toImage();
        QTest::mouseClick(control, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), before);
        QCOMPARE(control->grab().toImage(), plain);

        QVERIFY(tabTo(control->objectName()) == control);
        const QImage marked = control->grab().toImage();
        QVERIFY2(marked != plain, qPrintable(control->objectName() + " shows no focus mark"));
        // The mark lies along the edge; the middle of the control is as it was.
        const QPoint middle = control->rect().center();
        QCOMPARE(marked.pixel(middle), plain.pixel(middle));
        // In the colour of the strip's and the slit bar's mark: one look of focus in the window.
        QCOMPARE(forms::fromQRgb(marked.pixel(1, middle.y())), forms::FocusMarkColour);

        QTest::keyClick(control, Qt::Key_Tab);
        QVERIFY(!control->hasFocus());
        QCOMPARE(control->grab().toImage(), plain);
    }
}

// QLabel lays out the text of a label that can take the focus in a text document of its own. The
// title draws its plain text without one, with the same pixels (the test above compares it before
// and after its focus), so none is made at start-up nor by a new caption.
void TestKeyboard::titleMakesNoTextDocumentBeforeItsFocus()
{
    forms::Label *title = m_window->ui().Label5;
    QCoreApplication::processEvents();
    QCOMPARE(title->findChildren<QTextDocument *>().size(), 0);
    title->setCaption(QStringLiteral("Спектры"));
    title->repaint();
    QCOMPARE(title->findChildren<QTextDocument *>().size(), 0);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

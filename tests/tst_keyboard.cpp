// The main window without a mouse: Tab walks the controls in their reading order, passing over
// the hidden ones, and every button is pressed with Space from where Tab left the focus.

#include "support/testwindow.h"

#include "forms/commandbutton.h"
#include "forms/label.h"
#include "forms/scrollbar.h"
#include "forms/togglebutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QTest>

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
};

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(nothing)");
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTestApplication(); }
    void init();
    void cleanup() { m_window.reset(); }

    void tabWalksTheControlsInOrder_data();
    void tabWalksTheControlsInOrder();
    void spacePressesAToggleButtonWithOneClick_data();
    void spacePressesAToggleButtonWithOneClick();
    void screenReaderTogglePressesWithOneClick_data();
    void screenReaderTogglePressesWithOneClick();
    void spaceOnTheMixtureButtonPressesItsElements();
    void spaceOnCommandButtonsRunsTheirHandlers();
    void arrowKeysMoveTheSlitWidth();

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
    QApplication::setActiveWindow(form);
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
    for (int i = 1; i <= 11; ++i) {
        if (i != 10) // the mixture button has a test of its own
            QTest::newRow(qPrintable(QStringLiteral("Check%1").arg(i))) << i;
    }
}

void TestKeyboard::spacePressesAToggleButtonWithOneClick()
{
    QFETCH(int, index);
    forms::ToggleButton *button = m_window->ui().Check[index];
    int clicks = 0;
    button->setOnClick([&clicks] { ++clicks; });

    QWidget *focus = tabTo(button->objectName());
    QVERIFY2(focus == button, qPrintable("Tab never reached " + button->objectName()));
    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(clicks, 1);
    QCOMPARE(button->Value(), 1);
    QVERIFY(button->isChecked());

    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(clicks, 2);
    QCOMPARE(button->Value(), 0);
    QVERIFY(!button->isChecked());
}

void TestKeyboard::screenReaderTogglePressesWithOneClick_data()
{
    spacePressesAToggleButtonWithOneClick_data();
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

void TestKeyboard::spaceOnCommandButtonsRunsTheirHandlers()
{
    MainControls &ui = m_window->ui();

    // "Пуск" runs the display, which shows "Стоп" while it runs.
    // Space again, while it runs, is "Стоп".
    QString captionWhileRunning;
    QWidget *focus = tabTo(QStringLiteral("Command3"));
    QVERIFY(focus == ui.Command3);
    m_window->waiter.plan([&] { captionWhileRunning = ui.Command3->text(); });
    m_window->waiter.plan([&] { QTest::keyClick(ui.Command3, Qt::Key_Space); });
    QTest::keyClick(focus, Qt::Key_Space);
    QVERIFY(!m_window->waiter.overran());
    QCOMPARE(captionWhileRunning, QStringLiteral("Стоп"));
    QCOMPARE(ui.Command3->text(), QStringLiteral("Пуск"));

    // "Очистить" releases the element buttons.
    ui.Check[4]->setValue(1);
    focus = tabTo(QStringLiteral("Command2"));
    QVERIFY(focus == ui.Command2);
    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(ui.Check[4]->Value(), 0);

    // "Смесь газов" starts a quiz, which shows Command4; Tab now reaches it, Space presses it.
    QVERIFY(ui.Command4->isHidden());
    m_window->stopAfter(3);
    focus = tabTo(QStringLiteral("Command1"));
    QVERIFY(focus == ui.Command1);
    QTest::keyClick(focus, Qt::Key_Space);
    QVERIFY(!m_window->waiter.overran());
    QVERIFY(!ui.Command4->isHidden());
    const QString before = ui.Command4->text();
    focus = tabTo(QStringLiteral("Command4"));
    QVERIFY(focus == ui.Command4);
    QTest::keyClick(focus, Qt::Key_Space);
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

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

// Faults of the program's own making that would otherwise fail later, and far from their cause,
// end it at once with a message naming what is wrong: a picture that is not embedded, a control
// name the main window lacks or a control taken for another kind. Each case runs in a child
// process (this program again, with SPECTRA_FATAL_CASE set), which must abort and say so on its
// standard error. The child starts as the program does, with its handler of Qt's messages, which
// turns only a failed start into a message and status 1.

#include "support/testwindow.h"

#include "app/startchecks.h"
#include "assets/pictures.h"
#include "forms/label.h"
#include "mainwindow/form5.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

const char *const CaseVariable = "SPECTRA_FATAL_CASE";

// What each case does in the child; all of them must end it.
void runCase(const QByteArray &name)
{
    if (name == "picture") {
        pictures::embedded("portrait3.jpg");
    } else if (name == "control name") {
        TestWindow w;
        w.form->controlOf<forms::Label>("Lable1");
    } else if (name == "control kind") {
        TestWindow w;
        w.form->controlOf<forms::Label>("Command3");
    }
}

} // namespace

class TestFatal : public QObject
{
    Q_OBJECT

private slots:
    void endsAtOnceNamingTheFault_data();
    void endsAtOnceNamingTheFault();
};

void TestFatal::endsAtOnceNamingTheFault_data()
{
    QTest::addColumn<QString>("message");

    QTest::newRow("picture") << "The embedded picture :/assets/portrait3.jpg is missing";
    QTest::newRow("control name") << "Form5 has no control named \"Lable1\"";
    QTest::newRow("control kind")
        << "Form5: the control \"Command3\" is not of the kind the code takes it for";
}

void TestFatal::endsAtOnceNamingTheFault()
{
    QFETCH(QString, message);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(CaseVariable), QLatin1String(QTest::currentDataTag()));
    // Its messages go to its standard error also where Qt would send them elsewhere (on Windows,
    // to a debugger's output, as a program of the desktop has no console).
    environment.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::CrashExit,
        qPrintable(QStringLiteral("the child ended normally: ") + output));
    QVERIFY2(output.contains(message), qPrintable(output));
}

int main(int argc, char *argv[])
{
    const QByteArray name = qgetenv(CaseVariable);
    if (!name.isEmpty()) {
#ifdef Q_OS_UNIX
        // The abort is expected: no core file.
        const rlimit noCore = {0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
#endif
        startchecks::watchPlatformStart(argc, argv);
        QApplication app(argc, argv);
        startchecks::platformStarted();
        initTestApplication();
        runCase(name);
        std::fprintf(stderr, "the case \"%s\" ran to its end\n", name.constData());
        return 0;
    }
    QApplication app(argc, argv);
    TestFatal test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fatal.moc"

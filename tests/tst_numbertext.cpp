// Number text: the blank for the sign, no leading zero before a fraction, rounding to 7 or 15
// significant digits, and a point that stays "." whatever the locale.

#include "support/testwindow.h"

#include "core/numbertext.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTest>

#include <clocale>
#include <cstdint>
#include <string>

namespace {

// Checks the NumberText() overloads for two integer and two floating types against exact strings.
// A row carries its number as a double together with a Kind, and textOf() casts the number back so
// that the matching overload runs. The same path is then repeated under a German locale, which is
// process-wide state, so cleanup() has to put the C locale back after each row.
enum class Kind { Int16, Int32, Single, Double };

// A double holds 16-bit and 32-bit integers exactly, so one column serves the four kinds. Integer
// rows must stay within the range of their type, since converting an out-of-range double to an
// integer is undefined.
QString textOf(Kind kind, double value)
{
    switch (kind) {
    case Kind::Int16:
        return NumberText(std::int16_t(value));
    case Kind::Int32:
        return NumberText(std::int32_t(value));
    case Kind::Single:
        return NumberText(float(value));
    case Kind::Double:
        return NumberText(value);
    }
    // Not reached for the four enumerators, which return above; it gives the function a result on
    // the remaining path.
    return {};
}

} // namespace

// Has to stand at global scope because the macro specialises a Qt template; Kind is still visible
// here from the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void formsNumber_data();
    void formsNumber();
    void singleIsReadAtSevenDigits();
    void pointStaysUnderCommaLocale_data();
    void pointStaysUnderCommaLocale();
};

void TestNumberText::initTestCase()
{
    initTestApplication();
}

// Qt Test calls this after each data row, failed ones included, so a comparison that leaves a test
// early cannot pass the German locale on to the next row.
void TestNumberText::cleanup()
{
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
}

void TestNumberText::formsNumber_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *name, Kind kind, double value, const char *text) {
        QTest::newRow(name) << kind << value << QString::fromLatin1(text);
    };
    // The forms the program's own texts are built on.
    row("single 4", Kind::Single, 4, " 4");
    row("single 0.3", Kind::Single, 0.3, " .3");
    row("single 1", Kind::Single, 1, " 1");
    row("single 530", Kind::Single, 530, " 530");
    row("single 0.53", Kind::Single, 0.53, " .53");
    row("single 0.378", Kind::Single, 0.378, " .378");
    row("single 0.656", Kind::Single, 0.656, " .656");
    row("single 0.7", Kind::Single, 0.7, " .7");
    row("single 0", Kind::Single, 0, " 0");
    row("single 12.345", Kind::Single, 12.345, " 12.345");
    // Seven digits, the most a single shows; the value is below 2^24 and so is stored exactly.
    row("single 9999999", Kind::Single, 9999999, " 9999999");
    row("single 1234.567", Kind::Single, 1234.567, " 1234.567");
    row("single negative", Kind::Single, -0.3, "-.3");
    row("single negative whole", Kind::Single, -530, "-530");
    // Negative zero gets the blank, not a minus sign.
    row("single minus zero", Kind::Single, -0.0, " 0");
    row("double 0.3", Kind::Double, 0.3, " .3");
    // The sum is 0.30000000000000004 as a double; rounding to 15 digits drops the final 4.
    row("double 0.1 + 0.2", Kind::Double, 0.1 + 0.2, " .3");
    row("double slit 1", Kind::Double, 1.0 / 10, " .1");
    row("double slit 7", Kind::Double, 7.0 / 10, " .7");
    row("double slit 10", Kind::Double, 10.0 / 10, " 1");
    row("double 0.53", Kind::Double, 0.53, " .53");
    row("double 2.5", Kind::Double, 2.5, " 2.5");
    row("double 0", Kind::Double, 0, " 0");
    row("double negative", Kind::Double, -1.25, "-1.25");
    row("16-bit 0", Kind::Int16, 0, " 0");
    row("16-bit 4", Kind::Int16, 4, " 4");
    row("16-bit 750", Kind::Int16, 750, " 750");
    row("16-bit largest", Kind::Int16, 32767, " 32767");
    row("16-bit negative", Kind::Int16, -5, "-5");
    row("16-bit smallest", Kind::Int16, -32768, "-32768");
    row("32-bit 65280", Kind::Int32, 65280, " 65280");
    // Eight digits: integers are written in full, not cut to the seven of a single.
    row("32-bit white", Kind::Int32, 16777215, " 16777215");
    row("32-bit 0", Kind::Int32, 0, " 0");
    row("32-bit negative", Kind::Int32, -1, "-1");
    // Written as a double literal because 2147483648 without its sign does not fit a 32-bit int.
    row("32-bit smallest", Kind::Int32, -2147483648.0, "-2147483648");
}

void TestNumberText::formsNumber()
{
    QFETCH(Kind, kind);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(textOf(kind, value), text);
}

void TestNumberText::singleIsReadAtSevenDigits()
{
    // 0.3 as a single is 0.300000011920928955...; seven digits hide the tail, fifteen would not.
    const float stored = 0.3f;
    // Confirms that widening keeps the single's error; otherwise the two texts below could not
    // differ.
    QVERIFY(double(stored) != 0.3);
    QCOMPARE(NumberText(stored), QStringLiteral(" .3"));
    QCOMPARE(NumberText(double(stored)), QStringLiteral(" .300000011920929"));
}

void TestNumberText::pointStaysUnderCommaLocale_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("single 0.3") << Kind::Single << 0.3 << QStringLiteral(" .3");
    QTest::newRow("single 12.345") << Kind::Single << 12.345 << QStringLiteral(" 12.345");
    QTest::newRow("double 0.53") << Kind::Double << 0.53 << QStringLiteral(" .53");
    QTest::newRow("32-bit 65280") << Kind::Int32 << 65280.0 << QStringLiteral(" 65280");
    // German writes 1000 as 1.000 when it groups thousands, so the integer rows guard against
    // separators as well as a decimal comma.
    QTest::newRow("16-bit 1000") << Kind::Int16 << 1000.0 << QStringLiteral(" 1000");
}

void TestNumberText::pointStaysUnderCommaLocale()
{
    QFETCH(Kind, kind);
    QFETCH(double, value);
    QFETCH(QString, text);

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Makes sure the comma locale is really in force, since the next check would prove nothing
    // without it.
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(textOf(kind, value), text);

    // The C library's locale too, where the system has a German one.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
        // setlocale returns null and changes nothing when the name is not installed. If none of
        // the three spellings exists, the test rests on the QLocale check alone.
        if (!std::setlocale(LC_ALL, name))
            continue;
        // Wrapped in std::string to compare the characters, not the pointers.
        QCOMPARE(std::string(std::localeconv()->decimal_point), std::string(","));
        QCOMPARE(textOf(kind, value), text);
        break;
    }
}

QTEST_MAIN(TestNumberText)
#include "tst_numbertext.moc"

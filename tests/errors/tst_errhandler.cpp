/*
 * Checks the text and caption of the program's error message, and how Guard turns exceptions into
 * such messages. Before each test init() empties the recorder and sets a known clock and caption;
 * the test then calls ErrHandler directly or throws inside Guard, and reads the result back from
 * shown_. The clock set through SetReportClock outlives a single test, so cleanup() puts the
 * former one back.
 */
#include "errors/ErrHandler.h"
#include "errors/ErrorReport.h"
#include "errors/Failure.h"
#include "errors/Guard.h"
#include "support/ReportRecorder.h"

#include <QTest>
#include <functional>
#include <stdexcept>

using namespace tintora;

// Lets a callable be a column type in QTest data, so that each row of exceptionAsFailure can bring
// its own throwing code.
Q_DECLARE_METATYPE(std::function<void()>)

class tst_ErrHandler : public QObject
{
    Q_OBJECT
  private slots:
    // QTest runs init and cleanup around every test function, and for a test with data around
    // every row, so each row starts with an empty recorder.
    void init();
    void cleanup();
    void newLines_data();
    void newLines();
    void reportLayout();
    void reportLines_data();
    void reportLines();
    void clockFormats_data();
    void clockFormats();
    void handlerFailureShowsOnlyFallback();
    void guardReportsAndKeepsResult();
    void guardMapsStandardExceptions();
    void exceptionAsFailure_data();
    void exceptionAsFailure();
    void nestedGuardsReportEach();

  private:
    // Lives as long as the test object, not one test. The size checks count from zero only because
    // init() clears it.
    test::ReportRecorder shown_;
    // The clock that was in place before init() replaced it. Tests that set a clock of their own
    // drop the returned one, so this stays the one to restore.
    ReportClock oldClock_;
};

void tst_ErrHandler::init()
{
    shown_.clear();
    // The moment is picked to show the format: month and day have one digit, the hour is past noon
    // and minute and second need a leading zero, giving "3/7/98 at 2:05:09pm".
    oldClock_ = SetReportClock([] { return QDateTime(QDate(1998, 3, 7), QTime(14, 5, 9)); });
    SetReportCaption(QStringLiteral("Tintora"));
}

void tst_ErrHandler::cleanup()
{
    SetReportClock(oldClock_);
}

void tst_ErrHandler::newLines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << 0 << "";
    // A negative count gives empty text, just like zero.
    QTest::newRow("-3") << -3 << "";
    QTest::newRow("1") << 1 << "\r\n";
    QTest::newRow("2") << 2 << "\r\n\r\n";
}

void tst_ErrHandler::newLines()
{
    QFETCH(int, count);
    QFETCH(QString, expected);
    // The count is narrowed to 16 bits here; the rows stay far inside that range, so the cast
    // changes nothing.
    QCOMPARE(NewLines(qint16(count)), expected);
}

void tst_ErrHandler::reportLayout()
{
    ErrHandler(QStringLiteral("INI"), QStringLiteral("IniPrivateReadInt"), 6, QStringLiteral("Overflow"), 0);
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].caption, QStringLiteral("Tintora"));
    // Splitting at the full "\r\n" leaves a lone "\n" inside its line, where the comparison with
    // the expected list would fail.
    const QStringList lines = shown_[0].prompt.split(QStringLiteral("\r\n"));
    const QStringList expected{QStringLiteral("A program error has occured:"),
                               QStringLiteral("\"Overflow\""),
                               QString(),
                               QStringLiteral("Module: INI"),
                               QStringLiteral("Procedure: IniPrivateReadInt"),
                               QStringLiteral("Err Number: 6  Err Line: 0"),
                               QString(),
                               QStringLiteral("Date/Time: 3/7/98 at 2:05:09pm")};
    QCOMPARE(lines, expected);
    QVERIFY(!shown_[0].prompt.endsWith(QStringLiteral("\r\n")));
    // Looks for a line feed with some other character than a carriage return before it.
    QVERIFY(!shown_[0].prompt.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

void tst_ErrHandler::reportLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineNo");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    // The row column is an index from 0 into the lines of the message: 1 is the quoted text, 5 the
    // line with the numbers. Empty text still leaves its pair of quotes, so the lines below keep
    // their places.
    QTest::newRow("empty text") << 5 << "" << 0 << 1 << "\"\"";
    QTest::newRow("negative number") << -5 << "x" << 0 << 5 << "Err Number: -5  Err Line: 0";
    QTest::newRow("line kept") << 13 << "Type mismatch" << 120 << 5 << "Err Number: 13  Err Line: 120";
}

void tst_ErrHandler::reportLines()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(int, lineNo);
    QFETCH(int, row);
    QFETCH(QString, expected);
    ErrHandler(QStringLiteral("MAIN"), QStringLiteral("DoColorRGB"), qint16(number), text, qint16(lineNo));
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].prompt.split(QStringLiteral("\r\n")).at(row), expected);
}

void tst_ErrHandler::clockFormats_data()
{
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<QString>("expected");
    // Noon and midnight are the edges of the 12-hour clock: hour 12 stays 12 with pm, hour 0
    // becomes 12 with am. The year keeps two digits, so 2000 reads "00".
    QTest::newRow("noon") << QDateTime(QDate(2026, 12, 22), QTime(12, 0, 0)) << "12/22/26 at 12:00:00pm";
    QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 2), QTime(0, 0, 0)) << "1/2/00 at 12:00:00am";
    QTest::newRow("morning") << QDateTime(QDate(2009, 10, 5), QTime(9, 7, 3)) << "10/5/09 at 9:07:03am";
    QTest::newRow("evening") << QDateTime(QDate(2031, 6, 30), QTime(23, 59, 59)) << "6/30/31 at 11:59:59pm";
}

void tst_ErrHandler::clockFormats()
{
    QFETCH(QDateTime, when);
    QFETCH(QString, expected);
    // Takes the place of the clock from init() and holds its own copy of the row's time.
    SetReportClock([when] { return when; });
    ErrHandler(QStringLiteral("FRMS"), QStringLiteral("FormUnload"), 5, QStringLiteral("x"), 0);
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].prompt.split(QStringLiteral("\r\n")).last(), QStringLiteral("Date/Time: ") + expected);
}

void tst_ErrHandler::handlerFailureShowsOnlyFallback()
{
    // The clock throws while the handler is putting its report together. The one message expected
    // is then the fallback, about the clock's failure and not about error 75. The number 70000
    // does not fit in 16 bits and must appear whole, not wrapped to 4464.
    SetReportClock([]() -> QDateTime { throw Failure(70000, QStringLiteral("Clock unreadable")); });
    ErrHandler(QStringLiteral("INI"), QStringLiteral("IniPrivateWrite"), 75,
               QStringLiteral("Path/File access error"), 0);
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].caption, QStringLiteral("Error Handler Error"));
    QCOMPARE(shown_[0].prompt, QStringLiteral("Error Number:  70000\r\n  Error Message:  Clock unreadable"));
}

void tst_ErrHandler::guardReportsAndKeepsResult()
{
    int result = 0;
    // The exception ends at Guard, which answers false. The body writes to result by reference, so
    // the 7 set before the throw remains.
    const bool ran = Guard("INI", "IniPrivateReadInt", [&] {
        result = 7;
        throw Failure::overflow();
    });
    QVERIFY(!ran);
    QCOMPARE(result, 7);
    QCOMPARE(shown_.size(), 1);
    QVERIFY(shown_[0].prompt.contains(QStringLiteral("Module: INI\r\nProcedure: IniPrivateReadInt\r\n")));
    QVERIFY(shown_[0].prompt.contains(QStringLiteral("\"Overflow\"")));
    QVERIFY(shown_[0].prompt.contains(QStringLiteral("Err Number: 6  Err Line: 0")));

    // A body that runs to its end reports nothing and keeps what it set.
    QVERIFY(Guard("INI", "IniPrivateReadInt", [&] { result = 8; }));
    QCOMPARE(result, 8);
    QCOMPARE(shown_.size(), 1);
}

void tst_ErrHandler::guardMapsStandardExceptions()
{
    // None of these carries an error number of the program, so each has to be given one: 7 for
    // lack of memory, 5 for the thrown int.
    Guard("MAIN", "DoColorRGB", [] { throw std::bad_alloc(); });
    Guard("MAIN", "DoColorRGB", [] { throw std::runtime_error("disk on fire"); });
    Guard("MAIN", "DoColorRGB", [] { throw 42; });
    QCOMPARE(shown_.size(), 3);
    // The space after the digit belongs to the check: without it "Err Number: 75" would match too.
    QVERIFY(shown_[0].prompt.contains(QStringLiteral("Err Number: 7 ")));
    QVERIFY(shown_[1].prompt.contains(QStringLiteral("\"disk on fire\"")));
    QVERIFY(shown_[2].prompt.contains(QStringLiteral("Err Number: 5 ")));
}

void tst_ErrHandler::exceptionAsFailure_data()
{
    QTest::addColumn<std::function<void()>>("raise");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // The number stays a full int at this level, so 70000 comes back unchanged.
    QTest::newRow("our failure, in full")
        << std::function<void()>([] { throw Failure(70000, "Far out"); }) << 70000 << "Far out";
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); }) << 7
                                   << "Out of memory";
    QTest::newRow("standard exception")
        << std::function<void()>([] { throw std::runtime_error("disk on fire"); }) << 5 << "disk on fire";
    QTest::newRow("anything else") << std::function<void()>([] { throw 42; }) << 5
                                   << "Invalid procedure call or argument";
}

void tst_ErrHandler::exceptionAsFailure()
{
    QFETCH(std::function<void()>, raise);
    QFETCH(int, number);
    QFETCH(QString, text);
    try {
        raise();
        // Reached only if raise() returns normally, so a row that throws nothing fails instead of
        // passing unchecked.
        QFAIL("nothing was thrown");
    } catch (...) {
        // Takes no argument and works on the exception being handled, so it has to be called
        // inside the catch block.
        const Failure failure = CurrentExceptionFailure();
        QCOMPARE(failure.number(), number);
        QCOMPARE(failure.text(), text);
    }
}

void tst_ErrHandler::nestedGuardsReportEach()
{
    QString inner = QStringLiteral("unset");
    int outer = -1;
    Guard("INI", "IniPrivateReadInt", [&] {
        // The inner Guard stops failure 75, so the outer body goes on, sets outer and throws its
        // own failure 13. That gives two messages, the inner one first.
        Guard("INI", "IniPrivateReadStr", [&] {
            inner = QString();
            throw Failure(75, QStringLiteral("Path/File access error"));
        });
        outer = 0;
        throw Failure::typeMismatch();
    });
    QCOMPARE(shown_.size(), 2);
    QVERIFY(shown_[0].prompt.contains(QStringLiteral("Procedure: IniPrivateReadStr")));
    QVERIFY(shown_[0].prompt.contains(QStringLiteral("Err Number: 75 ")));
    QVERIFY(shown_[1].prompt.contains(QStringLiteral("Procedure: IniPrivateReadInt")));
    QVERIFY(shown_[1].prompt.contains(QStringLiteral("Err Number: 13 ")));
    // Each body kept what it had set before its failure: the inner one its
    // emptied result, the outer one what it set after the inner report.
    QCOMPARE(inner, QString());
    QCOMPARE(outer, 0);
}

QTEST_APPLESS_MAIN(tst_ErrHandler)
#include "tst_errhandler.moc"

// A later start: what its command line asks of the running instance, and
// what it prints, with its exit status, for each answer it gets.
#include "instance/SecondStart.h"

#include "instance/AppInstance.h"

#include <QTest>

using namespace tintora;

// This makes InstanceRequest known as a meta-type, which addColumn and QFETCH rely on to store a
// request in a table cell and to get it back.
Q_DECLARE_METATYPE(InstanceRequest)

namespace
{

// Skipping empty parts turns Args("") into an empty list, a start with no arguments, instead of a
// list holding one empty string. "--pick|--format|CSS-RGB" gives three arguments. An empty
// argument cannot be written this way.
QStringList Args(const char *text)
{
    // '|' separates arguments, so that literals keep their blanks.
    return QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

class tst_SecondStart : public QObject
{
    Q_OBJECT
  private slots:
    void asksTheRunningInstance_data();
    void asksTheRunningInstance();
    void secondStartOutput_data();
    void secondStartOutput();
};

void tst_SecondStart::asksTheRunningInstance_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<InstanceRequest>("request");
    QTest::newRow("nothing: to the front") << Args("") << InstanceRequest::activate();
    // The request's number holds red in its lowest byte, so the bytes stand in reverse of the
    // typed order: #3A7BD5 is red 3A, green 7B, blue D5 and becomes 0xD57B3A.
    QTest::newRow("a colour") << Args("#3A7BD5") << InstanceRequest::selectColor(0xD57B3A);
    QTest::newRow("a pick") << Args("--pick") << InstanceRequest::pick(QString());
    // The name is typed in capitals and must come out as css-rgb, the spelling that goes into the
    // request.
    QTest::newRow("a pick in a format, by its own name")
        << Args("--pick|--format|CSS-RGB") << InstanceRequest::pick(QStringLiteral("css-rgb"));
    // The instance copies with the template this start read.
    QTest::newRow("a pick in a user format")
        << Args("--pick|--format|WinForms")
        << InstanceRequest::pickWithTemplate(QStringLiteral("Color.FromArgb({r}, {g}, {b})"));
}

// The command line is parsed first and must carry no error, since a request built from a refused
// line would prove nothing. The request built from it is then compared with the row's.
void tst_SecondStart::asksTheRunningInstance()
{
    QFETCH(QStringList, arguments);
    QFETCH(InstanceRequest, request);
    // The callback supplies the user's formats, here a fixed list of one, so the result does not
    // depend on what is stored on the machine. The WinForms row finds its template in this list.
    const CommandLine line = ParseCommandLine(arguments, [] {
        return QList<UserColorFormat>{
            {QStringLiteral("WinForms"), QStringLiteral("Color.FromArgb({r}, {g}, {b})")}};
    });
    QCOMPARE(line.error, QString());
    QCOMPARE(InstanceRequestFor(line), request);
    // An equal request is not enough: it must also have an encoded form, or there would be nothing
    // to send.
    QVERIFY(!EncodeInstanceRequest(request).isEmpty());
}

void tst_SecondStart::secondStartOutput_data()
{
    QTest::addColumn<InstanceRequest>("request");
    QTest::addColumn<bool>("asked");
    // An int rather than the Kind itself, so that -1 can stand outside the enumeration for an
    // exchange that brought no answer.
    QTest::addColumn<int>("answer"); // -1: none
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    using K = InstanceAnswer::Kind;
    const InstanceRequest activate = InstanceRequest::activate();
    const InstanceRequest color = InstanceRequest::selectColor(0xD57B3A);
    const InstanceRequest pick = InstanceRequest::pick(QStringLiteral("css-rgb"));
    // An exchange that was never asked prints nothing and ends with 0, even though its request is
    // a pick.
    QTest::newRow("not asked") << pick << false << -1 << "" << 0 << ""
                               << "";
    QTest::newRow("activated") << activate << true << int(K::Ok) << "" << 0 << ""
                               << "";
    // As ever: an instance that does not answer is left alone.
    QTest::newRow("activate unanswered") << activate << true << -1 << "" << 0 << ""
                                         << "";
    QTest::newRow("colour taken") << color << true << int(K::Ok) << "" << 0 << ""
                                  << "";
    // Unlike an unanswered activation, a colour that was not taken is reported and ends with 1.
    QTest::newRow("colour unanswered") << color << true << -1 << "" << 1 << ""
                                       << "picker: the running Tintora did not take the color\n";
    QTest::newRow("picked") << pick << true << int(K::Picked) << "rgb(58 123 213)" << 0 << "rgb(58 123 213)\n"
                            << "";
    // The colour is picked and printed; standard error says why the
    // clipboard does not hold it.
    QTest::newRow("picked, not copied")
        << pick << true << int(K::Uncopied) << "rgb(58 123 213)" << 0 << "rgb(58 123 213)\n"
        << "picker: the color was not copied: this Wayland desktop takes a copy only after a click or a key "
           "press in Tintora's window\n";
    QTest::newRow("cancelled") << pick << true << int(K::Cancelled) << "" << 1 << ""
                               << "picker: the pick was cancelled\n";
    // The answer's text becomes the message behind the program name; the next row leaves it empty
    // and gets a general wording instead.
    QTest::newRow("failed") << pick << true << int(K::Failed) << "another program holds the pointer" << 1
                            << ""
                            << "picker: another program holds the pointer\n";
    QTest::newRow("failed, no word") << pick << true << int(K::Failed) << "" << 1 << ""
                                     << "picker: the pick failed\n";
    QTest::newRow("busy") << pick << true << int(K::Busy) << "" << 1 << ""
                          << "picker: the running Tintora is busy: a pick or a dialog is under way\n";
    QTest::newRow("pick unanswered")
        << pick << true << -1 << "" << 1 << ""
        << "picker: the running Tintora did not answer the pick: it ended first, or "
           "it is a version that cannot pick for a command line\n";
    // In a user format this start writes the colour itself, whole, with
    // the template it sent; the answer's text is the instance's copy, cut
    // to one line.
    const InstanceRequest user =
        InstanceRequest::pickWithTemplate(QStringLiteral("{r:X}-{g:X}-{b:X} {b:f3}"));
    // The answer says 0.8 and the output must say 0.835, so printing the answer's text would fail
    // here. Blue is D5, or 213, and 213 / 255 is 0.835 to three places.
    QTest::newRow("picked in a user format")
        << user << true << int(K::Picked) << "3A-7B-D5 0.8" << 0 << "3A-7B-D5 0.835\n"
        << "";
    QTest::newRow("picked in a user format, not copied")
        << user << true << int(K::Uncopied) << "3A-7B-D5 0.835" << 0 << "3A-7B-D5 0.835\n"
        << "picker: the color was not copied: this Wayland desktop takes a copy only after a click or a key "
           "press in Tintora's window\n";
    QTest::newRow("cancelled in a user format") << user << true << int(K::Cancelled) << "" << 1 << ""
                                                << "picker: the pick was cancelled\n";
    // Ok fits an activation or a colour, but it brings no picked colour, so for a pick it counts
    // as a failure.
    QTest::newRow("pick answered ok")
        << pick << true << int(K::Ok) << "" << 1 << ""
        << "picker: the running Tintora answered the pick with something else\n";
}

void tst_SecondStart::secondStartOutput()
{
    QFETCH(InstanceRequest, request);
    QFETCH(bool, asked);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    AppInstanceExchange exchange;
    exchange.request = request;
    exchange.asked = asked;
    // Without an answer the field keeps its default state. The colour is the same in all answered
    // rows, and the user format rows compute their output from it.
    if (answer >= 0)
        exchange.answer = InstanceAnswer{InstanceAnswer::Kind(answer), 0xD57B3A, text};
    const CommandOutput output = SecondStartOutput(QStringLiteral("picker"), exchange);
    QCOMPARE(output.status, status);
    QCOMPARE(output.out, out);
    QCOMPARE(output.err, err);
}

// No application object is made: these tests only turn values into other values and need no event
// loop.
QTEST_APPLESS_MAIN(tst_SecondStart)
#include "tst_secondstart.moc"

// The lines a later start and the running instance exchange: every request
// and answer the grammar allows reads back as itself, and every line it does
// not allow (junk, near misses, oversized, control characters) is no
// request at all.
#include "instance/InstanceRequest.h"

#include "formats/UserFormat.h"

#include <QTest>

using namespace tintora;

// Both types serve as test columns, which needs them known to Qt's meta-type system before the
// first addColumn.
Q_DECLARE_METATYPE(InstanceRequest)
Q_DECLARE_METATYPE(InstanceAnswer)

class tst_InstanceRequest : public QObject
{
    Q_OBJECT
  private slots:
    // Each test with rows has its _data slot beside it; everyColorTravels has none, since it loops
    // over its own values.
    void requests_data();
    void requests();
    void notRequests_data();
    void notRequests();
    void unsendableRequests_data();
    void unsendableRequests();
    void everyColorTravels();
    void templatesTravelOnOneLine_data();
    void templatesTravelOnOneLine();
    void answers_data();
    void answers();
    void notAnswers_data();
    void notAnswers();
    void answerTextsAreOneBoundedLine_data();
    void answerTextsAreOneBoundedLine();
};

// Each row pairs the one exact line, newline included, with the request it stands for. requests()
// checks both directions, so a row fixes the spelling as well as the meaning.
void tst_InstanceRequest::requests_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<InstanceRequest>("request");
    // What every earlier start sends, and must keep meaning the same.
    QTest::newRow("activate, as ever") << QByteArray("activate\n") << InstanceRequest::activate();
    // 0x00BBGGRR: #3A7BD5 is red 0x3A, green 0x7B, blue 0xD5.
    QTest::newRow("color") << QByteArray("tintora/1 color #3A7BD5\n")
                           << InstanceRequest::selectColor(0xD57B3A);
    // Zero still takes six digits; leading zeros are not dropped.
    QTest::newRow("color black") << QByteArray("tintora/1 color #000000\n")
                                 << InstanceRequest::selectColor(0);
    QTest::newRow("color white") << QByteArray("tintora/1 color #FFFFFF\n")
                                 << InstanceRequest::selectColor(0xFFFFFF);
    // An empty format leaves out the blank too: "pick" followed by a blank alone is among the
    // lines refused below.
    QTest::newRow("pick, the hex copy text") << QByteArray("tintora/1 pick\n") << InstanceRequest::pick({});
    QTest::newRow("pick in a format") << QByteArray("tintora/1 pick css-rgb-legacy\n")
                                      << InstanceRequest::pick(QStringLiteral("css-rgb-legacy"));
    // A user format's template, its UTF-8 in Base64.
    QTest::newRow("pick with a template")
        << QByteArray("tintora/1 pick-template Q29sb3IuRnJvbUFyZ2Ioe3J9LCB7Z30sIHtifSk=\n")
        << InstanceRequest::pickWithTemplate(QStringLiteral("Color.FromArgb({r}, {g}, {b})"));
    // The check mark U+2713 is E2 9C 93 in UTF-8, which Base64 writes as 4pyT, so the line stays
    // ASCII whatever the template holds.
    QTest::newRow("pick with a template, not ASCII")
        << QByteArray("tintora/1 pick-template 4pyTIHtyOlh9e2c6WH17YjpYfQ==\n")
        << InstanceRequest::pickWithTemplate(QStringLiteral("\u2713 {r:X}{g:X}{b:X}"));
}

void tst_InstanceRequest::requests()
{
    QFETCH(QByteArray, line);
    QFETCH(InstanceRequest, request);
    QCOMPARE(EncodeInstanceRequest(request), line);
    // The encoder ends the line with its newline, while the decoder takes the line without it;
    // chopped(1) bridges the two here and in the tests below.
    const std::optional<InstanceRequest> decoded = DecodeInstanceRequest(line.chopped(1));
    QVERIFY(decoded);
    QCOMPARE(*decoded, request);
    QVERIFY(line.size() <= kMaxInstanceRequestBytes);
}

// Lines as the decoder gets them, without the newline. Most differ from an allowed line in one
// point, so that a single rule is what turns them down.
void tst_InstanceRequest::notRequests_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("junk") << QByteArray("hello");
    QTest::newRow("activate with a blank") << QByteArray("activate ");
    QTest::newRow("activate in capitals") << QByteArray("ACTIVATE");
    QTest::newRow("versioned activate with more") << QByteArray("tintora/1 activate now");
    QTest::newRow("a later version") << QByteArray("tintora/2 color #3A7BD5");
    QTest::newRow("no version") << QByteArray("color #3A7BD5");
    QTest::newRow("lower-case digits") << QByteArray("tintora/1 color #3a7bd5");
    QTest::newRow("short colour") << QByteArray("tintora/1 color #3A7");
    QTest::newRow("long colour") << QByteArray("tintora/1 color #3A7BD5FF");
    QTest::newRow("no hash") << QByteArray("tintora/1 color 3A7BD5");
    QTest::newRow("sign in the digits") << QByteArray("tintora/1 color #-A7BD5");
    QTest::newRow("blank in the digits") << QByteArray("tintora/1 color # A7BD5");
    QTest::newRow("colour with a tail") << QByteArray("tintora/1 color #3A7BD5 ");
    QTest::newRow("colour name") << QByteArray("tintora/1 color red");
    QTest::newRow("pick, blank and nothing") << QByteArray("tintora/1 pick ");
    QTest::newRow("pick, capitals") << QByteArray("tintora/1 pick HTML");
    QTest::newRow("pick, a path") << QByteArray("tintora/1 pick ../html");
    QTest::newRow("pick, two words") << QByteArray("tintora/1 pick html vb");
    // All letters are allowed ones, so the length of 33 is the sole reason to refuse it.
    QTest::newRow("pick, a long name") << QByteArray("tintora/1 pick " + QByteArray(33, 'a'));
    QTest::newRow("carriage return") << QByteArray("activate\r");
    // The length is given because a QByteArray made from a plain C string would stop at the nul
    // and hold just "activ".
    QTest::newRow("nul inside") << QByteArray("activ\0ate", 9);
    // The prefix alone is 15 bytes, so the line is that much over the limit.
    QTest::newRow("oversized") << QByteArray("tintora/1 pick ") + QByteArray(kMaxInstanceRequestBytes, 'a');
    QTest::newRow("unknown verb") << QByteArray("tintora/1 quit");
    QTest::newRow("template, none") << QByteArray("tintora/1 pick-template ");
    QTest::newRow("template, no blank") << QByteArray("tintora/1 pick-template");
    // Braces are outside the Base64 alphabet: a template cannot be sent as plain text.
    QTest::newRow("template, not Base64") << QByteArray("tintora/1 pick-template {r}-{g}");
    // "{r}z" is e3J9eg== and nothing else.
    QTest::newRow("template, padding left out") << QByteArray("tintora/1 pick-template e3J9eg");
    QTest::newRow("template, padding cut") << QByteArray("tintora/1 pick-template e3J9eg=");
    // The z is 0x7A: e carries its upper six bits and g its last two, with four spare bits at
    // zero. An h sets one of those spare bits, and a lenient decoder would still read the same z.
    // Refusing it leaves one spelling for each template.
    QTest::newRow("template, spare bits set") << QByteArray("tintora/1 pick-template e3J9eh==");
    // Each half alone is good Base64, "{r}" and "{g}"; the blank between them is what spoils the
    // line.
    QTest::newRow("template, a blank inside") << QByteArray("tintora/1 pick-template e3J9 e2d9");
    QTest::newRow("template, URL alphabet") << QByteArray("tintora/1 pick-template e3J9_-==");
    QTest::newRow("template, a blank after") << QByteArray("tintora/1 pick-template e3J9 ");
    // Base64 of bytes that are no UTF-8 (a lone 0xFF), and of "{q}".
    QTest::newRow("template, not UTF-8") << QByteArray("tintora/1 pick-template e3J9/w==");
    QTest::newRow("template, not valid") << QByteArray("tintora/1 pick-template e3F9");
    // "{r}\n": a template holds no control characters.
    QTest::newRow("template, a line break") << QByteArray("tintora/1 pick-template e3J9Cg==");
    // The word html happens to be well-formed Base64, but its bytes 86 D9 A5 begin with a UTF-8
    // continuation byte, so they are no text.
    QTest::newRow("template and a format") << QByteArray("tintora/1 pick-template html");
}

void tst_InstanceRequest::notRequests()
{
    QFETCH(QByteArray, line);
    QVERIFY(!DecodeInstanceRequest(line));
}

// Requests that can be built in memory but have no line. The encoder answers them with an empty
// array instead of a cut or altered line, so a caller has to look for that before sending.
void tst_InstanceRequest::unsendableRequests_data()
{
    QTest::addColumn<InstanceRequest>("request");
    // One more than 0xFFFFFF, the largest colour that six digits can hold.
    QTest::newRow("colour beyond 24 bits") << InstanceRequest::selectColor(0x1000000);
    QTest::newRow("negative colour") << InstanceRequest::selectColor(-1);
    QTest::newRow("format with a blank") << InstanceRequest::pick(QStringLiteral("css rgb"));
    // Written out as it is, this would become two lines, the second a colour request of its own.
    QTest::newRow("format with a newline")
        << InstanceRequest::pick(QStringLiteral("html\ntintora/1 color #000000"));
    QTest::newRow("format in capitals") << InstanceRequest::pick(QStringLiteral("HTML"));
    QTest::newRow("template not valid") << InstanceRequest::pickWithTemplate(QStringLiteral("{q}"));
    QTest::newRow("template with a line break")
        << InstanceRequest::pickWithTemplate(QStringLiteral("{r}\ntintora/1 color #000000"));
    // One character over the limit, each of them harmless, so only the length counts.
    QTest::newRow("template too long")
        << InstanceRequest::pickWithTemplate(QString(kMaxTemplateLength + 1, QLatin1Char('a')));
    // Built field by field to hold a format and a template at once; a line has a place for one or
    // the other.
    QTest::newRow("template and a format")
        << InstanceRequest{InstanceRequest::Kind::Pick, 0, QStringLiteral("html"), QStringLiteral("{r}")};
}

void tst_InstanceRequest::unsendableRequests()
{
    QFETCH(InstanceRequest, request);
    QVERIFY(EncodeInstanceRequest(request).isEmpty());
}

// About 76,000 colours stand in for the 16.7 million. Red takes every value; green starts at r %
// 17 and steps by 17, so 17 successive reds reach all greens; blue does the same by 13, its start
// shifted by both others.
void tst_InstanceRequest::everyColorTravels()
{
    // Channel order and digits, over the whole cube in strides that touch
    // every value of each channel.
    for (qint32 r = 0; r < 256; ++r)
        for (qint32 g = r % 17; g < 256; g += 17)
            for (qint32 b = (r + g) % 13; b < 256; b += 13) {
                // Red is the lowest byte, yet comes first in the line: r = 0x3A, g = 0x7B, b =
                // 0xD5 make 0xD57B3A and are sent as #3A7BD5.
                const qint32 color = r | (g << 8) | (b << 16);
                const QByteArray line = EncodeInstanceRequest(InstanceRequest::selectColor(color));
                const std::optional<InstanceRequest> back = DecodeInstanceRequest(line.chopped(1));
                // Reports on failure only, and shows both forms: the number prints blue first, the
                // line red first. The test for an empty result comes first because back is
                // dereferenced after it.
                if (!back || back->color != color)
                    QFAIL(qPrintable(QStringLiteral("colour %1 came back from %2")
                                         .arg(color, 6, 16, QLatin1Char('0'))
                                         .arg(QString::fromLatin1(line))));
            }
}

// Whatever a valid template holds (what looks like another request, the
// longest of characters of three bytes), it goes in one line
// that fits and comes back as it was.
void tst_InstanceRequest::templatesTravelOnOneLine_data()
{
    QTest::addColumn<QString>("tmpl");
    // Sent openly, the blanks and the # would read as further fields; in Base64 they cannot.
    QTest::newRow("another request inside") << QStringLiteral("{r} tintora/1 color #000000 {g}");
    QTest::newRow("quotes, backslashes, braces") << QStringLiteral("\"{r}\" \\n {{b}} = {b:f6}");
    // The worst case for size: three UTF-8 bytes become four Base64 characters, so n characters
    // take 4n bytes, plus 24 for the words before them and one for the newline.
    QTest::newRow("the longest, three bytes a character") << QString(kMaxTemplateLength, QChar(0x2713));
    // A surrogate pair counts as two characters but takes four bytes, two for each, so it stays
    // below the row above in size.
    QTest::newRow("surrogate pairs") << QStringLiteral("\U0001F3A8 {r} \U0001F3A8");
}

void tst_InstanceRequest::templatesTravelOnOneLine()
{
    QFETCH(QString, tmpl);
    // The encoder returns nothing for a template that is not valid, so this tells a bad row from a
    // broken encoder.
    QVERIFY(ValidateColorTemplate(tmpl).ok);
    const QByteArray line = EncodeInstanceRequest(InstanceRequest::pickWithTemplate(tmpl));
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    QVERIFY(!line.contains('\r'));
    QVERIFY2(line.size() <= kMaxInstanceRequestBytes, qPrintable(QString::number(line.size())));
    const std::optional<InstanceRequest> back = DecodeInstanceRequest(line.chopped(1));
    QVERIFY(back);
    QCOMPARE(*back, InstanceRequest::pickWithTemplate(tmpl));
}

void tst_InstanceRequest::answers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<InstanceAnswer>("answer");
    QTest::newRow("ok, as ever") << QByteArray("ok\n") << InstanceAnswer{InstanceAnswer::Kind::Ok, 0, {}};
    // The text is all that follows the one blank after the colour and may hold blanks itself. The
    // colour is 0xD57B3A in memory, and 58 123 213 are its 3A, 7B and D5.
    QTest::newRow("picked, with the copy")
        << QByteArray("picked #3A7BD5 rgb(58 123 213)\n")
        << InstanceAnswer{InstanceAnswer::Kind::Picked, 0xD57B3A, QStringLiteral("rgb(58 123 213)")};
    QTest::newRow("picked, Visual Basic")
        << QByteArray("picked #3A7BD5 &HD57B3A\n")
        << InstanceAnswer{InstanceAnswer::Kind::Picked, 0xD57B3A, QStringLiteral("&HD57B3A")};
    // Without a text the blank goes too, as it does for a bare "failed".
    QTest::newRow("picked, no text") << QByteArray("picked #000000\n")
                                     << InstanceAnswer{InstanceAnswer::Kind::Picked, 0, {}};
    QTest::newRow("picked, not copied")
        << QByteArray("uncopied #3A7BD5 rgb(58 123 213)\n")
        << InstanceAnswer{InstanceAnswer::Kind::Uncopied, 0xD57B3A, QStringLiteral("rgb(58 123 213)")};
    QTest::newRow("cancelled") << QByteArray("cancelled\n")
                               << InstanceAnswer{InstanceAnswer::Kind::Cancelled, 0, {}};
    QTest::newRow("failed, why") << QByteArray("failed another program holds the pointer\n")
                                 << InstanceAnswer{InstanceAnswer::Kind::Failed, 0,
                                                   QStringLiteral("another program holds the pointer")};
    // Answers carry their text as plain UTF-8, not in Base64 as templates are: CE 94 is U+0394.
    QTest::newRow("failed, unicode") << QByteArray("failed \xce\x94 \xe2\x80\x9cquoted\xe2\x80\x9d\n")
                                     << InstanceAnswer{InstanceAnswer::Kind::Failed, 0,
                                                       QStringLiteral("\u0394 \u201cquoted\u201d")};
    QTest::newRow("failed, no word") << QByteArray("failed\n")
                                     << InstanceAnswer{InstanceAnswer::Kind::Failed, 0, {}};
    QTest::newRow("busy") << QByteArray("busy\n") << InstanceAnswer{InstanceAnswer::Kind::Busy, 0, {}};
}

void tst_InstanceRequest::answers()
{
    QFETCH(QByteArray, line);
    QFETCH(InstanceAnswer, answer);
    QCOMPARE(EncodeInstanceAnswer(answer), line);
    const std::optional<InstanceAnswer> decoded = DecodeInstanceAnswer(line.chopped(1));
    QVERIFY(decoded);
    QCOMPARE(*decoded, answer);
}

void tst_InstanceRequest::notAnswers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("junk") << QByteArray("yes");
    QTest::newRow("ok with more") << QByteArray("ok then");
    QTest::newRow("picked, no colour") << QByteArray("picked");
    QTest::newRow("picked, short colour") << QByteArray("picked #3A7");
    // The colour is exactly six digits, then either the end or a blank.
    QTest::newRow("picked, text glued on") << QByteArray("picked #3A7BD5x");
    QTest::newRow("not copied, no colour") << QByteArray("uncopied");
    QTest::newRow("not copied, text glued on") << QByteArray("uncopied #3A7BD5x");
    // The decoder refuses control characters outright, whereas the encoder turns them into blanks,
    // as answerTextsAreOneBoundedLine shows.
    QTest::newRow("escape sequence") << QByteArray("failed \x1b[2J");
    QTest::newRow("oversized") << QByteArray("failed ") + QByteArray(kMaxInstanceAnswerBytes, 'a');
}

void tst_InstanceRequest::notAnswers()
{
    QFETCH(QByteArray, line);
    QVERIFY(!DecodeInstanceAnswer(line));
}

// Unlike a request, an answer with an awkward text is still sent: controls become blanks and the
// end is cut to fit.
void tst_InstanceRequest::answerTextsAreOneBoundedLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("newlines and escapes") << QStringLiteral("one\ntwo\x1b[2J\r");
    QTest::newRow("long ascii") << QString(400, QLatin1Char('a'));
    // 300 characters are 600 bytes, so the cut has to count bytes and not characters.
    QTest::newRow("long, two bytes a character") << QString(300, QChar(0x394));
    // The constructor repeats a single QChar, so 200 lone halves are laid down and each is
    // replaced by a whole pair: 400 QChars, 800 bytes of UTF-8.
    QTest::newRow("long, surrogate pairs")
        << QString(200, QChar(0xD83D)).replace(QChar(0xD83D), QStringLiteral("\U0001F3A8"));
}

void tst_InstanceRequest::answerTextsAreOneBoundedLine()
{
    QFETCH(QString, text);
    // The words before the text differ in length, 7 bytes for failed, 15 for picked and 17 for
    // uncopied, so the room left for the text differs with the kind.
    for (const InstanceAnswer::Kind kind :
         {InstanceAnswer::Kind::Failed, InstanceAnswer::Kind::Picked, InstanceAnswer::Kind::Uncopied}) {
        const QByteArray line = EncodeInstanceAnswer({kind, 0x123456, text});
        QVERIFY(line.endsWith('\n'));
        QCOMPARE(line.count('\n'), 1);
        QVERIFY2(line.size() <= kMaxInstanceAnswerBytes, qPrintable(QString::number(line.size())));
        const std::optional<InstanceAnswer> back = DecodeInstanceAnswer(line.chopped(1));
        QVERIFY(back);
        QCOMPARE(back->kind, kind);
        // What is left is the start of the text, blanks for its controls,
        // whole characters only.
        QVERIFY(!back->text.contains(QChar(0xFFFD)));
        // "one", newline, "two", escape becomes "one two " and so on: each control is replaced one
        // for one, which keeps the positions comparable.
        QString expected = text;
        for (QChar &c : expected)
            if (c.unicode() < 0x20)
                c = QLatin1Char(' ');
        // An empty text is the start of every string, so without this line an answer that dropped
        // its text would pass the next check.
        QVERIFY(!back->text.isEmpty());
        QVERIFY(expected.startsWith(back->text));
    }
}

// Supplies a main() without an application object, as these tests only turn values into bytes and
// back. The moc include after it is needed because the Q_OBJECT class is declared in a .cpp.
QTEST_APPLESS_MAIN(tst_InstanceRequest)
#include "tst_instancerequest.moc"

/*
 * Checks how one value is read from an INI file: as text by IniPrivateReadStr, as a 16-bit number
 * by IniPrivateReadInt, and how IniTextToInt turns text into such a number. The tests with a _data
 * function are tables; for the two that read files, each row's bytes are written to a file in
 * dir_, read back and compared. Reports gather in reports_, which init empties before each row, so
 * a test can ask for none or for exactly one. A bad number ends differently in the two integer
 * tests: IniPrivateReadInt returns 0 and reports, IniTextToInt throws a Failure.
 */
#include "errors/Failure.h"
#include "settings/INI.h"
#include "support/ReportRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tintora;

namespace
{

// 200 characters in which every position can be told apart.
QByteArray Numbered200()
{
    // The character at index i is i % 10, so the first 191 characters end in "0", and text that
    // starts one place off would show at once.
    QByteArray text;
    for (int i = 0; text.size() < 200; ++i)
        text += QByteArray::number(i % 10);
    return text;
}

// A literal with NUL bytes in it, all of it.
template <qsizetype N> QByteArray Raw(const char (&text)[N])
{
    // N counts the NUL that ends the literal, hence N - 1: "a\0b" has N = 4 and gives 3 bytes.
    // Built from the pointer alone, the array would stop at the first NUL.
    return QByteArray(text, N - 1);
}

} // namespace

// The rows that use writeFile rewrite the same TEST.INI, often within moments of each other. A
// value left over from the row before would therefore show up as a wrong result.
class tst_IniRead : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void readStr_data();
    void readStr();
    void readStrMissingFile();
    void readStrSystemDirectory();
    void readInt_data();
    void readInt();
    void textToInt_data();
    void textToInt();

  private:
    QString writeFile(const QByteArray &bytes);

    QTemporaryDir dir_;
    test::ReportRecorder reports_;
};

void tst_IniRead::init()
{
    reports_.clear();
}

void tst_IniRead::cleanup() {}

QString tst_IniRead::writeFile(const QByteArray &bytes)
{
    const QString path = dir_.filePath(QStringLiteral("TEST.INI"));
    QFile file(path);
    // Truncate keeps the tail of a longer earlier row out of the file. QVERIFY cannot be used in a
    // function that returns a value, so a failure here ends the run. The file is flushed and
    // closed on return, before the caller reads it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the test file");
    return path;
}

// The default "dflt" is not a value in any row's file, so it marks the rows in which the lookup
// must come up empty.
void tst_IniRead::readStr_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    const QString opt = QStringLiteral("Options");
    const QString key = QStringLiteral("Key");
    const QString dflt = QStringLiteral("dflt");
    const QByteArray long200 = Numbered200();

    QTest::newRow("plain") << QByteArray("[Options]\nKey=12\n") << opt << key << dflt << "12";
    QTest::newRow("missing section") << QByteArray("[Other]\nKey=12\n") << opt << key << dflt << dflt;
    QTest::newRow("missing key") << QByteArray("[Options]\nOther=12\n") << opt << key << dflt << dflt;
    QTest::newRow("empty file") << QByteArray() << opt << key << dflt << dflt;
    // A key without a value counts as absent: the default is returned, not an empty text. The same
    // goes for a value of blanks only, as trimming leaves nothing of it.
    QTest::newRow("empty value") << QByteArray("[Options]\nKey=\n") << opt << key << dflt << dflt;
    QTest::newRow("blank value") << QByteArray("[Options]\nKey=   \n") << opt << key << dflt << dflt;
    QTest::newRow("empty value, empty default")
        << QByteArray("[Options]\nKey=\n") << opt << key << QString() << QString();
    // Blanks and tabs go at both ends of the name and of the value; the one between the two words
    // stays.
    QTest::newRow("trimmed") << QByteArray("[Options]\n  Key \t=  two words \t\n") << opt << key << dflt
                             << "two words";
    QTest::newRow("first = splits") << QByteArray("[Options]\nKey=a=b\n") << opt << key << dflt << "a=b";
    // Blanks are trimmed outside the quotes only, so quoting is how a value keeps blanks at its
    // ends.
    QTest::newRow("double quotes") << QByteArray("[Options]\nKey=\"  in quotes \"\n") << opt << key << dflt
                                   << "  in quotes ";
    // The blanks outside must go before the quotes are looked for, or the value would not begin
    // and end with a quote.
    QTest::newRow("single quotes") << QByteArray("[Options]\nKey= 'x' \n") << opt << key << dflt << "x";
    // Only the outer pair is removed: ""x"" becomes "x", still in quotes.
    QTest::newRow("one pair only") << QByteArray("[Options]\nKey=\"\"x\"\"\n") << opt << key << dflt
                                   << "\"x\"";
    QTest::newRow("mixed quotes stay") << QByteArray("[Options]\nKey=\"x'\n") << opt << key << dflt << "\"x'";
    QTest::newRow("inner quotes stay")
        << QByteArray("[Options]\nKey=a \"b\"\n") << opt << key << dflt << "a \"b\"";
    // A single quote is both the first and the last character. Taking it for a pair would remove
    // two characters from a text of one.
    QTest::newRow("lone quote stays") << QByteArray("[Options]\nKey=\"\n") << opt << key << dflt << "\"";
    // The quotes are taken off before the value is tested for being empty, so "" ends up as the
    // default too.
    QTest::newRow("empty quotes read as default")
        << QByteArray("[Options]\nKey=\"\"\n") << opt << key << dflt << dflt;
    QTest::newRow("case of names") << QByteArray("[oPTIONS]\nkEY=5\n") << "OPTIONS"
                                   << "key" << dflt << "5";
    // Names are matched without regard to case beyond ASCII as well: 0xC4 and 0xE4 are the two
    // cases of one Latin-1 letter, 0xDC and 0xFC those of another.
    QTest::newRow("Latin-1 case of names")
        << QByteArray("[\xc4rger]\nSCHL\xdcSSEL=1\n") << QString::fromLatin1("\xe4RGER")
        << QString::fromLatin1("schl\xfcssel") << dflt << "1";
    // The names passed in are trimmed like those in the file.
    QTest::newRow("blanks around names asked") << QByteArray("[Options]\nKey=5\n") << " Options "
                                               << " Key" << dflt << "5";
    // Whatever follows the closing bracket is ignored, and blanks around the line and inside the
    // brackets do not count.
    QTest::newRow("section line with blanks and a tail")
        << QByteArray("  [ Options ]  ; the options\nKey=v\n") << opt << key << dflt << "v";
    QTest::newRow("CRLF") << QByteArray("[Options]\r\nKey=v\r\n") << opt << key << dflt << "v";
    // Old Mac editors end lines with a lone CR.
    QTest::newRow("lone CR") << QByteArray("[Options]\rKey=v\rNext=w\r") << opt << key << dflt << "v";
    QTest::newRow("lone CR, last key")
        << QByteArray("[Options]\rFirst=w\rKey=v") << opt << key << dflt << "v";
    // Both sections have the same key, so the answer "1" would mean that the second section line
    // had not been recognised.
    QTest::newRow("lone CR ends the section")
        << QByteArray("[Other]\rKey=1\r[Options]\rKey=v\r") << opt << key << dflt << "v";
    QTest::newRow("mixed line ends") << QByteArray("[Other]\r\nKey=1\n[Options]\rA=1\r\nKey=v\n") << opt
                                     << key << dflt << "v";
    // The first CR ends a line and the CR LF after it ends an empty one. No CR may stay in the
    // value, and the empty line must not end the section.
    QTest::newRow("CR CR LF: an empty line between")
        << QByteArray("[Options]\r\r\nKey=v\r\r\n") << opt << key << dflt << "v";
    QTest::newRow("no final line end") << QByteArray("[Options]\nKey=v") << opt << key << dflt << "v";
    // The mark is skipped; otherwise the first line would not begin with a bracket and the section
    // would be missed.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[Options]\nKey=v\n") << opt << key << dflt
                                     << "v";
    QTest::newRow("Latin-1 value") << QByteArray("[Options]\nKey=caf\xe9\n") << opt << key << dflt
                                   << QString::fromLatin1("caf\xe9");
    QTest::newRow("comment is no key")
        << QByteArray("[Options]\n;Key=1\n  ; Key=2\n") << opt << key << dflt << dflt;
    // A line before the first section belongs to no section, not to the one that follows.
    QTest::newRow("key before any section") << QByteArray("Key=1\n[Options]\n") << opt << key << dflt << dflt;
    QTest::newRow("key of the next section")
        << QByteArray("[Options]\n[Next]\nKey=1\n") << opt << key << dflt << dflt;
    // The second key is written in another case and still counts as a duplicate.
    QTest::newRow("duplicate key: first wins")
        << QByteArray("[Options]\nKey=1\nkey=2\n") << opt << key << dflt << "1";
    QTest::newRow("duplicate section: first wins")
        << QByteArray("[Options]\nKey=1\n[Other]\n[Options]\nKey=2\n") << opt << key << dflt << "1";
    // The search ends with the first section of that name. Sections are not merged, so a key that
    // stands only in the second is not found.
    QTest::newRow("duplicate section: second unseen")
        << QByteArray("[Options]\nA=1\n[Options]\nKey=2\n") << opt << key << dflt << dflt;
    // A NUL in another line, or alone on one, does not end the search for the key.
    QTest::newRow("NUL bytes elsewhere")
        << Raw("[Options]\nJ\0nk\0=x\n\0\nKey=v\n") << opt << key << dflt << "v";
    // The platform's reads stop at a NUL byte.
    QTest::newRow("NUL byte ends the value") << Raw("[Options]\nKey=a\0b\n") << opt << key << dflt << "a";
    // The quotes come off first and the value is cut afterwards. Cut first, it would be a quote
    // and an "a", with no pair left to remove.
    QTest::newRow("NUL byte inside quotes") << Raw("[Options]\nKey=\"a\0b\"\n") << opt << key << dflt << "a";
    // The cut leaves an empty value, and that gives the default again.
    QTest::newRow("NUL byte first: the default") << Raw("[Options]\nKey=\0b\n") << opt << key << dflt << dflt;
    // Bytes that are not text, before and after the section, must neither stop the search nor
    // change the value.
    QTest::newRow("binary lines around")
        << QByteArray("\x89PNG\r\n\x1a\n\xff\xfe[\x01=\x02\n[Options]\nKey=v\n\xff\xff\xff") << opt << key
        << dflt << "v";
    // A value is cut to at most 191 characters. The next row has exactly 191 and must lose none.
    QTest::newRow("200 characters cut to 191") << ("[Options]\nKey=" + long200 + "\n") << opt << key << dflt
                                               << QString::fromLatin1(long200.left(191));
    QTest::newRow("191 characters whole") << ("[Options]\nKey=" + long200.left(191) + "\n") << opt << key
                                          << dflt << QString::fromLatin1(long200.left(191));
    // As the platform's read does, trailing blanks of the default go.
    QTest::newRow("default's trailing blanks dropped")
        << QByteArray("[Options]\n") << opt << key << "default  "
        << "default";
    // Unlike a value from the file, which is trimmed at both ends, the default loses blanks only
    // at its end.
    QTest::newRow("default's leading blanks kept") << QByteArray() << opt << key << "  default"
                                                   << "  default";
    // The limit of 191 applies to the default just as it does to a value found.
    QTest::newRow("long default cut to 191")
        << QByteArray("[Options]\n") << opt << key << QString::fromLatin1(long200)
        << QString::fromLatin1(long200.left(191));

    // Sections of Tintora's own hold UTF-8; a byte that is no part of a
    // well-formed sequence reads as Latin-1 on its own.
    const QString formats = QStringLiteral("UserFormats");
    const QString name = QStringLiteral("Name12");
    QTest::newRow("ours: UTF-8") << QByteArray("[UserFormats]\nName12=Unicode \xe2\x9c\x93\n") << formats
                                 << name << dflt << QStringLiteral("Unicode \u2713");
    // Four bytes make one character here, which QString holds as two units.
    QTest::newRow("ours: beyond the BMP") << QByteArray("[Inspector]\nKey=\xf0\x9f\x8e\xa8 art\n")
                                          << "Inspector" << key << dflt << QStringLiteral("\U0001F3A8 art");
    QTest::newRow("ours: a Latin-1 file") << QByteArray("[UserFormats]\nName12=Caf\xe9 \xa9\n") << formats
                                          << name << dflt << QString::fromLatin1("Caf\xe9 \xa9");
    // 0xC3 0xA9 is a proper pair. The 0xE9 after it asks for two continuation bytes, but 0xC3 is
    // none, so 0xE9 is read on its own. The next pair must then be read as UTF-8 again, which
    // gives three times the same letter.
    QTest::newRow("ours: UTF-8 and Latin-1 bytes mixed")
        << QByteArray("[Pick]\nKey=\xc3\xa9\xe9\xc3\xa9\n") << "Pick" << key << dflt
        << QStringLiteral("\u00e9\u00e9\u00e9");
    // The lead byte 0xE2 asks for two continuation bytes and gets one. Both bytes become Latin-1
    // characters, and the "!" is not swallowed.
    QTest::newRow("ours: a sequence cut short") << QByteArray("[Recent]\nKey=\xe2\x9c!\n") << "Recent" << key
                                                << dflt << QString::fromLatin1("\xe2\x9c!");
    // The value ends before the sequence does, so the decoder must not look beyond the line for
    // the third byte.
    QTest::newRow("ours: a sequence cut by the line end")
        << QByteArray("[Recent]\nKey=a\xe2\x9c\n") << "Recent" << key << dflt
        << QString::fromLatin1("a\xe2\x9c");
    QTest::newRow("ours: a lone continuation byte") << QByteArray("[Recent]\nKey=\x9c\xa9\n") << "Recent"
                                                    << key << dflt << QString::fromLatin1("\x9c\xa9");
    // 0xC0 0xAF would be "/" in two bytes where one is enough. Such forms are not well formed, so
    // the bytes stay as two characters.
    QTest::newRow("ours: an overlong form") << QByteArray("[Recent]\nKey=\xc0\xaf\n") << "Recent" << key
                                            << dflt << QString::fromLatin1("\xc0\xaf");
    // These bytes would encode U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("ours: an encoded surrogate") << QByteArray("[Recent]\nKey=\xed\xa0\x80\n") << "Recent"
                                                << key << dflt << QString::fromLatin1("\xed\xa0\x80");
    // One past the last code point: the bytes would give U+110000.
    QTest::newRow("ours: past U+10FFFF") << QByteArray("[Recent]\nKey=\xf4\x90\x80\x80\n") << "Recent" << key
                                         << dflt << QString::fromLatin1("\xf4\x90\x80\x80");
    QTest::newRow("ours: a five-byte lead") << QByteArray("[Recent]\nKey=\xf8\x88\x80\x80\x80\n") << "Recent"
                                            << key << dflt << QString::fromLatin1("\xf8\x88\x80\x80\x80");
    // UTF-8 is the rule for a section of any name; Latin-1 is the exception, for the inherited
    // sections tested at the end of this table.
    QTest::newRow("ours: any section not inherited")
        << QByteArray("[Other]\nKey=\xe2\x9c\x93\n") << "Other" << key << dflt << QStringLiteral("\u2713");
    // The limit counts characters, not bytes: the value has 600 bytes, and 573 of them make up the
    // 191 characters kept.
    QTest::newRow("ours: 200 characters of three bytes cut to 191")
        << ("[UserFormats]\nName12=" + QByteArray("\xe2\x9c\x93").repeated(200) + "\n") << formats << name
        << dflt << QStringLiteral("\u2713").repeated(191);
    // A character beyond the BMP counts as one, though it takes two units, so 382 units are kept.
    // A cut after 191 units would split a pair, as 191 is odd.
    QTest::newRow("ours: 200 characters beyond the BMP cut to 191")
        << ("[UserFormats]\nName12=" + QByteArray("\xf0\x9f\x8e\xa8").repeated(200) + "\n") << formats << name
        << dflt << QStringLiteral("\U0001F3A8").repeated(191);
    // Each 0xE9 is followed by another, not by a continuation byte, so each is a character of its
    // own and counts as one.
    QTest::newRow("ours: 200 Latin-1 bytes cut to 191")
        << ("[UserFormats]\nName12=" + QByteArray("\xe9").repeated(200) + "\n") << formats << name << dflt
        << QString::fromLatin1(QByteArray("\xe9").repeated(191));
    QTest::newRow("ours: the default's trailing blanks dropped")
        << QByteArray("[UserFormats]\n") << formats << name << QStringLiteral("\u2713  ")
        << QStringLiteral("\u2713");
    // The sections the file has always had keep their bytes as Latin-1.
    QTest::newRow("inherited: Options keeps its bytes") << QByteArray("[Options]\nKey=\xe2\x9c\x93\n") << opt
                                                        << key << dflt << QString::fromLatin1("\xe2\x9c\x93");
    // 0xC3 0xA9 would be one letter in UTF-8. Here it must stay two characters.
    QTest::newRow("inherited: Settings keeps its bytes")
        << QByteArray("[Settings]\nWinMain=\xc3\xa9\n") << "Settings"
        << "WinMain" << dflt << QString::fromLatin1("\xc3\xa9");
    // The choice of encoding goes by the section's name without regard to case or to blanks around
    // it, just as the lookup does.
    QTest::newRow("inherited: names in any case") << QByteArray("[sETTINGS]\nKey=\xc3\xa9\n") << " settings "
                                                  << key << dflt << QString::fromLatin1("\xc3\xa9");
    QTest::newRow("inherited: boot.description keeps its bytes")
        << QByteArray("[boot.description]\nKey=\xc3\xa9\n") << "boot.description" << key << dflt
        << QString::fromLatin1("\xc3\xa9");
    QTest::newRow("inherited: boot keeps its bytes")
        << QByteArray("[boot]\nKey=\xc3\xa9\n") << "boot" << key << dflt << QString::fromLatin1("\xc3\xa9");
}

void tst_IniRead::readStr()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);

    const QString path = writeFile(content);
    QCOMPARE(IniPrivateReadStr(path, section, key, defaultValue), expected);
    // Falling back to the default, cutting a value or meeting malformed bytes is no failure, so no
    // row may leave a report.
    QCOMPARE(reports_.size(), 0);
}

void tst_IniRead::readStrMissingFile()
{
    // Not even the folder exists. That counts as a missing key: both reads return their default
    // and nothing is reported.
    const QString path = dir_.filePath(QStringLiteral("nowhere/NONE.INI"));
    QCOMPARE(IniPrivateReadStr(path, QStringLiteral("Options"), QStringLiteral("Key"), QStringLiteral("d")),
             QStringLiteral("d"));
    QCOMPARE(IniPrivateReadInt(path, QStringLiteral("Options"), QStringLiteral("Key"), 7), qint16(7));
    QCOMPARE(reports_.size(), 0);
}

void tst_IniRead::readStrSystemDirectory()
{
    // The directory is a setting of the whole process, so it is remembered here and put back
    // below.
    const QString old = IniSystemDirectory();
    QCOMPARE(old, QStringLiteral("/etc"));
    SetIniSystemDirectory(dir_.path());
    QFile file(dir_.filePath(QStringLiteral("SYSTEM.INI")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[boot]\r\ndisplay.drv=vga.drv\r\n");
    file.close();
    // The name has no folder, so it is looked for in the system directory, which is now dir_.
    const QString value = IniPrivateReadStr(QStringLiteral("SYSTEM.INI"), QStringLiteral("boot"),
                                            QStringLiteral("DISPLAY.DRV"), {});
    // Put back before the comparison, because a QCOMPARE that fails returns at once and would
    // leave the tests after it with this folder.
    SetIniSystemDirectory(old);
    QCOMPARE(value, QStringLiteral("vga.drv"));
}

void tst_IniRead::readInt_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint16>("defaultValue");
    QTest::addColumn<qint16>("expected");
    QTest::addColumn<int>("failure"); // number of the one report, 0 for none

    QTest::newRow("absent") << QByteArray() << qint16(7) << qint16(7) << 0;
    QTest::newRow("absent, negative default") << QByteArray() << qint16(-5) << qint16(-5) << 0;
    // The default is chosen before any conversion. Converted as a number, an empty text would be a
    // type mismatch, as textToInt shows.
    QTest::newRow("empty value") << QByteArray("ColorRed=") << qint16(7) << qint16(7) << 0;
    QTest::newRow("number") << QByteArray("ColorRed=12") << qint16(7) << qint16(12) << 0;
    // The quotes keep the blanks through the text read, and the conversion then drops them.
    QTest::newRow("blanks around") << QByteArray("ColorRed=\"  12  \"") << qint16(7) << qint16(12) << 0;
    // A half goes to the even neighbour: 12.5 gives 12, while 13.5 in the next row gives 14.
    QTest::newRow("12.5 to even") << QByteArray("ColorRed=12.5") << qint16(7) << qint16(12) << 0;
    QTest::newRow("13.5 to even") << QByteArray("ColorRed=13.5") << qint16(7) << qint16(14) << 0;
    QTest::newRow("-0.5 to zero") << QByteArray("ColorRed=-0.5") << qint16(7) << qint16(0) << 0;
    // Only the 16-bit range is checked. Any narrower limit on the value is left to the caller.
    QTest::newRow("300 unchecked") << QByteArray("ColorRed=300") << qint16(7) << qint16(300) << 0;
    // A value that is present but no number gives 0, not the default of 7, and is reported.
    QTest::newRow("abc") << QByteArray("ColorRed=abc") << qint16(7) << qint16(0) << int(err::TypeMismatch);
    // More than 32767, the most a qint16 holds: again 0, but reported as an overflow.
    QTest::newRow("40000") << QByteArray("ColorRed=40000") << qint16(7) << qint16(0) << int(err::Overflow);
    QTest::newRow("blank inside") << QByteArray("ColorRed=1 2") << qint16(7) << qint16(0)
                                  << int(err::TypeMismatch);
}

void tst_IniRead::readInt()
{
    QFETCH(QByteArray, line);
    QFETCH(qint16, defaultValue);
    QFETCH(qint16, expected);
    QFETCH(int, failure);

    const QString path = writeFile("[Options]\n" + line + "\n");
    QCOMPARE(IniPrivateReadInt(path, QStringLiteral("Options"), QStringLiteral("ColorRed"), defaultValue),
             expected);
    if (failure == 0) {
        QCOMPARE(reports_.size(), 0);
        return;
    }
    // Checked before reports_[0] is touched, which would be out of range if nothing had been
    // reported.
    QCOMPARE(reports_.size(), 1);
    const QString &prompt = reports_[0].prompt;
    QVERIFY2(prompt.contains(QStringLiteral("Module: INI\r\nProcedure: IniPrivateReadInt\r\n")),
             qPrintable(prompt));
    QVERIFY2(prompt.contains(QStringLiteral("Err Number: %1  Err Line: 0").arg(failure)), qPrintable(prompt));
    const QString text =
        failure == err::Overflow ? QStringLiteral("Overflow") : QStringLiteral("Type mismatch");
    QVERIFY2(prompt.contains(QLatin1Char('"') + text + QLatin1Char('"')), qPrintable(prompt));
}

// In rows with a failure number the expected value is only a filler, as the conversion throws
// before there is a result.
void tst_IniRead::textToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("failure");

    QTest::newRow("zero") << "0" << 0 << 0;
    QTest::newRow("blanks and tabs") << " \t12 \t" << 12 << 0;
    QTest::newRow("plus") << "+12" << 12 << 0;
    QTest::newRow("minus") << "-12" << -12 << 0;
    // The text has 21 digits but the value is 12, so overflow must be judged by the value and not
    // by the length.
    QTest::newRow("leading zeros") << "000000000000000000012" << 12 << 0;
    QTest::newRow("trailing point") << "7." << 7 << 0;
    QTest::newRow("point first") << ".6" << 1 << 0;
    QTest::newRow("0.5 to even") << "0.5" << 0 << 0;
    QTest::newRow("1.5 to even") << "1.5" << 2 << 0;
    QTest::newRow("-1.5 to even") << "-1.5" << -2 << 0;
    QTest::newRow("-2.5 to even") << "-2.5" << -2 << 0;
    // A double cannot hold this value apart from 12.5 and would round it to 12. The digits after
    // the half have to count. In the next row a double would give 13.5 and so 14 instead of 13.
    QTest::newRow("just above half") << "12.50000000000000000001" << 13 << 0;
    QTest::newRow("just below half") << "13.49999999999999999999" << 13 << 0;
    QTest::newRow("top") << "32767" << 32767 << 0;
    QTest::newRow("bottom") << "-32768" << -32768 << 0;
    QTest::newRow("top rounded down") << "32767.4" << 32767 << 0;
    // The range is checked after rounding: this half goes to the even -32768, which still fits,
    // while 32767.5 goes to 32768, which does not.
    QTest::newRow("bottom rounded to even") << "-32768.5" << -32768 << 0;
    QTest::newRow("above top") << "32768" << 0 << int(err::Overflow);
    QTest::newRow("rounded above top") << "32767.5" << 0 << int(err::Overflow);
    QTest::newRow("below bottom") << "-32769" << 0 << int(err::Overflow);
    // Far more than 64 bits can hold, so a sum of the digits must not wrap round into the range
    // again.
    QTest::newRow("many digits") << "99999999999999999999999999" << 0 << int(err::Overflow);
    QTest::newRow("empty") << "" << 0 << int(err::TypeMismatch);
    QTest::newRow("blanks only") << "   " << 0 << int(err::TypeMismatch);
    QTest::newRow("sign only") << "-" << 0 << int(err::TypeMismatch);
    QTest::newRow("point only") << "." << 0 << int(err::TypeMismatch);
    QTest::newRow("letters") << "abc" << 0 << int(err::TypeMismatch);
    QTest::newRow("trailing letter") << "12a" << 0 << int(err::TypeMismatch);
    QTest::newRow("two points") << "1.2.3" << 0 << int(err::TypeMismatch);
    // Blanks are dropped at the ends only, not between the sign and the digits.
    QTest::newRow("blank after sign") << "- 5" << 0 << int(err::TypeMismatch);
    QTest::newRow("exponent") << "1e3" << 0 << int(err::TypeMismatch);
    QTest::newRow("hex") << "0x10" << 0 << int(err::TypeMismatch);
    // QChar::isDigit accepts this character, but only 0 to 9 count here.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663") << 0 << int(err::TypeMismatch);
    // The number is already too large when the letter comes. The whole text must be looked at
    // before an overflow is declared, as a type mismatch goes first.
    QTest::newRow("big number, letter") << "99999999999x" << 0 << int(err::TypeMismatch);
}

void tst_IniRead::textToInt()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QFETCH(int, failure);

    try {
        const qint16 value = IniTextToInt(text);
        // Reached only when nothing was thrown, so a row that expects a failure is caught here.
        QCOMPARE(failure, 0);
        QCOMPARE(int(value), expected);
    } catch (const Failure &f) {
        // A row that expects 0 fails here if an exception with another number comes.
        QCOMPARE(f.number(), failure);
        QCOMPARE(f.text(),
                 failure == err::Overflow ? QStringLiteral("Overflow") : QStringLiteral("Type mismatch"));
    }
}

QTEST_GUILESS_MAIN(tst_IniRead)
#include "tst_ini_read.moc"

/*
 * Runs option getters and setters against a real settings file in a temporary directory and checks
 * what they return, what they leave in the file and what gets reported. Before each test or data
 * row the shared IniFilePath is pointed at a path with no file and the option caches are dropped,
 * so nothing read earlier can answer. Several tests rewrite the file between two calls, which
 * tells a cached answer from a fresh read.
 */
#include "settings/INI.h"
#include "settings/InspectorOptions.h"
#include "settings/Options.h"
#include "settings/UserFormatOptions.h"
#include "support/ReportRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tintora;

namespace
{

// Lets the tests run the same checks over several options through plain function pointers. A new
// row in the table below is picked up by the tests that loop over it, but resetClearsEveryFlag()
// also lists its values by hand.
struct IntAccessor {
    const char *key;
    qint16 (*get)();
    bool (*set)(const QString &); // null: the option is never written
    qint16 defaultValue;
};

const IntAccessor kIntAccessors[] = {
    {"AlwaysOnTop", OptAlwaysOnTopGet, OptAlwaysOnTopSet, 1},
    {"ColorRed", OptColorRedGet, OptColorRedSet, 0},
    {"ColorGreen", OptColorGreenGet, OptColorGreenSet, 0},
    {"ColorBlue", OptColorBlueGet, OptColorBlueSet, 0},
    {"SaveSettings", OptSaveSettingsGet, OptSaveSettingsSet, 1},
    {"SaveWindowPosition", OptSaveWindowPositionGet, nullptr, 1},
};

} // namespace

class tst_Options : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void intDefaults_data();
    void intDefaults();
    void intReadOnceUntilWritten_data();
    void intReadOnceUntilWritten();
    void failedWriteReadsOldValue();
    void failedReadCachedOnce();
    void hexNotation_data();
    void hexNotation();
    void hexNotationCache();
    void resetClearsEveryFlag();
    void inspectorSeverity_data();
    void inspectorSeverity();
    void inspectorSeverityWritten();
    void userFormatNames_data();
    void userFormatNames();

  private:
    void writeSettings(const QByteArray &bytes);
    QByteArray settings() const;

    QTemporaryDir dir_;
    test::ReportRecorder reports_;
};

// Qt Test calls this before each test function and again before each data row. The caches must be
// dropped here because they outlive a test: a value read in one row would otherwise answer in the
// next.
void tst_Options::init()
{
    reports_.clear();
    IniFilePath = dir_.filePath(QStringLiteral("tintora.INI"));
    QFile::remove(IniFilePath);
    ResetOptionCaches();
}

void tst_Options::cleanup()
{
    ResetOptionCaches();
    IniFilePath.clear();
}

// Replaces the whole file and leaves the option caches alone, which the cache tests depend on. A
// failure aborts the run, since a QVERIFY here would only leave this helper and let the test go
// on.
void tst_Options::writeSettings(const QByteArray &bytes)
{
    QFile file(IniFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the settings file");
}

QByteArray tst_Options::settings() const
{
    QFile file(IniFilePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_Options::intDefaults_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected"); // -1: the option's default

    for (int i = 0; i < int(std::size(kIntAccessors)); ++i) {
        const QByteArray key = kIntAccessors[i].key;
        QTest::addRow("%s: no file", key.constData()) << i << QByteArray() << -1;
        QTest::addRow("%s: other keys only", key.constData()) << i << QByteArray("[Options]\nX=5\n") << -1;
        QTest::addRow("%s: empty value", key.constData()) << i << ("[Options]\n" + key + "=\n") << -1;
        QTest::addRow("%s: other section", key.constData()) << i << ("[Settings]\n" + key + "=7\n") << -1;
        // Section and key are written in lower case to show that case is ignored. The value 300
        // does not fit in a byte: cut to eight bits it would read as 44.
        QTest::addRow("%s: stored", key.constData())
            << i << ("[options]\n" + key.toLower() + "=300\n") << 300;
    }
}

void tst_Options::intDefaults()
{
    QFETCH(int, index);
    QFETCH(QByteArray, content);
    QFETCH(int, expected);

    if (!content.isEmpty())
        writeSettings(content);
    const IntAccessor &option = kIntAccessors[index];
    QCOMPARE(int(option.get()), expected < 0 ? int(option.defaultValue) : expected);
    QCOMPARE(reports_.prompts(), QStringList());
}

void tst_Options::intReadOnceUntilWritten_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kIntAccessors)); ++i)
        QTest::newRow(kIntAccessors[i].key) << i;
}

void tst_Options::intReadOnceUntilWritten()
{
    QFETCH(int, index);
    const IntAccessor &option = kIntAccessors[index];
    const QByteArray key = option.key;

    writeSettings("[Options]\n" + key + "=5\n");
    QCOMPARE(option.get(), qint16(5));
    // Changed behind the cache's back: still the value read first.
    writeSettings("[Options]\n" + key + "=6\n");
    QCOMPARE(option.get(), qint16(5));
    if (!option.set)
        return;
    QVERIFY(option.set(QStringLiteral("9")));
    QCOMPARE(settings(), "[Options]\n" + key + "=9\n");
    QCOMPARE(option.get(), qint16(9));
    // Every other option is cached on its own.
    for (const IntAccessor &other : kIntAccessors) {
        // The file holds only this option's key, so the others fall back to their defaults; a
        // cache shared between options would give 9 here.
        if (&other != &option)
            QCOMPARE(other.get(), other.defaultValue);
    }
}

void tst_Options::failedWriteReadsOldValue()
{
    writeSettings("[Options]\nColorRed=5\n");
    QCOMPARE(OptColorRedGet(), qint16(5));
    writeSettings("[Options]\nColorRed=6\n");
    // A text that cannot be stored is refused; the next read goes to the file all the same.
    QVERIFY(!OptColorRedSet(QStringLiteral("7\n[Evil]")));
    // The cache held 5 and the file holds 6, so getting 6 proves that even a refused write drops
    // the cached value.
    QCOMPARE(OptColorRedGet(), qint16(6));
    QCOMPARE(settings(), QByteArray("[Options]\nColorRed=6\n"));
    QCOMPARE(reports_.prompts(), QStringList());
}

// A value that is no number reads as 0, not as the default 1, and is reported once. The 0 is then
// cached like a good value, so the corrected file is not looked at and no second report follows.
void tst_Options::failedReadCachedOnce()
{
    writeSettings("[Options]\nSaveSettings=abc\n");
    QCOMPARE(OptSaveSettingsGet(), qint16(0));
    QCOMPARE(reports_.size(), 1);
    writeSettings("[Options]\nSaveSettings=1\n");
    QCOMPARE(OptSaveSettingsGet(), qint16(0));
    QCOMPARE(reports_.size(), 1);
}

void tst_Options::hexNotation_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no file") << QByteArray() << QString();
    QTest::newRow("empty") << QByteArray("[Options]\nHexNotation=\n") << QString();
    QTest::newRow("html") << QByteArray("[Options]\nHexNotation=html\n") << "HTML";
    QTest::newRow("Vb") << QByteArray("[Options]\nhexnotation=Vb\n") << "VB";
    QTest::newRow("quoted blank kept") << QByteArray("[Options]\nHexNotation=\" html\"\n") << " HTML";
    QTest::newRow("other word") << QByteArray("[Options]\nHexNotation=Hex\n") << "HEX";
}

void tst_Options::hexNotation()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    if (!content.isEmpty())
        writeSettings(content);
    QCOMPARE(OptHexNotationGet(), expected);
}

// Upper case is applied on reading only: Html is stored as given and comes back as HTML. Setting a
// null string keeps the key and empties its value.
void tst_Options::hexNotationCache()
{
    writeSettings("[Options]\nHexNotation=vb\n");
    QCOMPARE(OptHexNotationGet(), QStringLiteral("VB"));
    writeSettings("[Options]\nHexNotation=html\n");
    QCOMPARE(OptHexNotationGet(), QStringLiteral("VB"));
    QVERIFY(OptHexNotationSet(QString()));
    QCOMPARE(settings(), QByteArray("[Options]\nHexNotation=\n"));
    QCOMPARE(OptHexNotationGet(), QString());
    QVERIFY(OptHexNotationSet(QStringLiteral("Html")));
    QCOMPARE(settings(), QByteArray("[Options]\nHexNotation=Html\n"));
    QCOMPARE(OptHexNotationGet(), QStringLiteral("HTML"));
}

// The first reads fill each cache with a default while there is no file. The values written
// afterwards all differ from those defaults, for example AlwaysOnTop=0 against 1, so a cache that
// the reset missed would still give the default.
void tst_Options::resetClearsEveryFlag()
{
    QCOMPARE(OptHexNotationGet(), QString());
    for (const IntAccessor &option : kIntAccessors)
        QCOMPARE(option.get(), option.defaultValue);
    writeSettings("[Options]\nAlwaysOnTop=0\nColorRed=1\nColorGreen=2\nColorBlue=3\nHexNotation=vb\n"
                  "SaveSettings=0\nSaveWindowPosition=0\n");
    ResetOptionCaches();
    QCOMPARE(OptAlwaysOnTopGet(), qint16(0));
    QCOMPARE(OptColorRedGet(), qint16(1));
    QCOMPARE(OptColorGreenGet(), qint16(2));
    QCOMPARE(OptColorBlueGet(), qint16(3));
    QCOMPARE(OptHexNotationGet(), QStringLiteral("VB"));
    QCOMPARE(OptSaveSettingsGet(), qint16(0));
    QCOMPARE(OptSaveWindowPositionGet(), qint16(0));
}

void tst_Options::inspectorSeverity_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("tenths");
    QTest::newRow("no file") << QByteArray() << 10;
    QTest::newRow("written form") << QByteArray("[Inspector]\r\nSeverity=0.7\r\n") << 7;
    QTest::newRow("zero") << QByteArray("[Inspector]\r\nSeverity=0\r\n") << 0;
    QTest::newRow("to the nearest tenth") << QByteArray("[Inspector]\r\nSeverity=0.46\r\n") << 5;
    QTest::newRow("above one reads as the default") << QByteArray("[Inspector]\r\nSeverity=1.5\r\n") << 10;
    // Limiting to the range would give 0 here; 10 shows that the default is taken instead.
    QTest::newRow("negative reads as the default") << QByteArray("[Inspector]\r\nSeverity=-0.2\r\n") << 10;
    QTest::newRow("a word reads as the default") << QByteArray("[Inspector]\r\nSeverity=strong\r\n") << 10;
    QTest::newRow("a comma reads as the default") << QByteArray("[Inspector]\r\nSeverity=0,5\r\n") << 10;
    QTest::newRow("another section's key") << QByteArray("[Options]\r\nSeverity=0.2\r\n") << 10;
}

void tst_Options::inspectorSeverity()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, tenths);
    if (!ini.isEmpty())
        writeSettings(ini);
    QCOMPARE(OptInspectorSeverityGet(), tenths);
    // Unlike SaveSettings=abc, a severity that cannot be read falls back without a report.
    QVERIFY(reports_.isEmpty());
}

// The setter takes tenths and writes one decimal, so 3 becomes 0.3 and 10 becomes 1.0 rather than
// 1. The Background key shows that another entry of the section survives the write.
void tst_Options::inspectorSeverityWritten()
{
    writeSettings("[Inspector]\r\nBackground=#112233\r\n");
    QVERIFY(OptInspectorSeveritySet(3));
    QCOMPARE(OptInspectorSeverityGet(), 3);
    QVERIFY(settings().contains("Severity=0.3"));
    QVERIFY(settings().contains("Background=#112233"));
    QVERIFY(OptInspectorSeveritySet(10));
    QVERIFY(settings().contains("Severity=1.0"));
    QCOMPARE(OptInspectorSeverityGet(), 10);
}

void tst_Options::userFormatNames_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("UTF-8") << QByteArray("[UserFormats]\r\nName1=Unicode \xe2\x9c\x93\r\nTemplate1={r}\r\n")
                           << QStringList{QStringLiteral("Unicode \u2713")};
    QTest::newRow("UTF-8, quoted")
        << QByteArray("[UserFormats]\r\nName1=\" \xc3\xa9t\xc3\xa9\"\r\nTemplate1={r}\r\n")
        << QStringList{QStringLiteral(" \u00e9t\u00e9")};
    // The lone E9 and A9 bytes are not valid UTF-8, so these names have to be read as Latin-1.
    QTest::newRow("saved by an 8-bit editor")
        << QByteArray("[UserFormats]\r\nName1=Caf\xe9\r\nTemplate1={r}\r\nName2=\xa9 2\r\nTemplate2={g}\r\n")
        << QStringList{QString::fromLatin1("Caf\xe9"), QString::fromLatin1("\xa9 2")};
}

void tst_Options::userFormatNames()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, names);
    writeSettings(ini);
    QStringList read;
    for (const UserColorFormat &format : OptUserFormatsGet())
        read.append(format.name);
    QCOMPARE(read, names);
    QVERIFY(reports_.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Options)
#include "tst_options.moc"

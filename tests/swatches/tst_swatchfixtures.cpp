// The exports as the real tools read them, and the imports of the same
// files. fixtures/generate.mjs exported fixtures/sample.gpl with this
// program and had sass, less, postcss, Tailwind v4, node, @terrazzo/parser
// and ase-utils read each export back (sample.<format>.read, "name #rrggbb"
// lines); ase-utils also wrote models.ase. An export that changes no longer
// matches the file the tools read: run generate.mjs again.
#include "swatches/AseFile.h"
#include "swatches/GplFile.h"
#include "swatches/SafeNames.h"
#include "swatches/SwatchExport.h"
#include "swatches/SwatchImport.h"

#include <QFile>
#include <QTest>

using namespace tintora;

namespace
{

// The folder is a string literal set by the build and joined to the slash at compile time. A
// fixture that cannot be opened ends the whole run, so no test goes on with empty bytes.
QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(FIXTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

SwatchSet Sample()
{
    // The tests build their expectations from this one palette, so its names and colours are not
    // repeated in the code.
    return ReadGpl(Fixture(QStringLiteral("sample.gpl"))).set;
}

QString Hex(qint32 c)
{
    // Red is taken from the lowest byte, and the shift binds before the mask. Each channel is
    // padded to two digits: 0x0005FF becomes #ff0500.
    return QStringLiteral("#%1%2%3")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(c >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
        .arg(c >> 16 & 0xFF, 2, 16, QLatin1Char('0'));
}

QStringList Lines(const QStringList &names, const QList<Swatch> &swatches)
{
    QStringList lines;
    // Names and swatches are paired by position. value() gives an empty name when the names run
    // out, so a list that is too short shows up as a failed comparison instead of an index out of
    // range.
    for (qsizetype i = 0; i < swatches.size(); ++i)
        lines << names.value(i) + QLatin1Char(' ') + Hex(swatches[i].color);
    return lines;
}

QStringList Names(const QList<Swatch> &swatches)
{
    QStringList names;
    for (const Swatch &s : swatches)
        names << s.name;
    return names;
}

} // namespace

// Each export is checked in two directions against the same palette: what an outside tool read
// from it, and what the program's own import reads from it. Both compare "name #rrggbb" lines,
// with the names first passed through the rule of the target.
class tst_SwatchFixtures : public QObject
{
    Q_OBJECT

  private slots:
    void toolsReadTheExports_data()
    {
        // The rule travels as an int because -1, for no rule, is not a NameRule; it is cast back
        // only when it is not negative.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rule");    // the names' rule; -1 for the names as they are
        QTest::addColumn<bool>("sorted"); // the tool lists the tokens in an order of its own
        QTest::newRow("css, postcss") << "css" << int(NameRule::Css) << false;
        QTest::newRow("scss, sass") << "scss" << int(NameRule::Scss) << false;
        QTest::newRow("less, less") << "less" << int(NameRule::Less) << false;
        QTest::newRow("tailwind4, tailwindcss") << "tailwind4" << int(NameRule::Css) << false;
        QTest::newRow("tailwind3, node") << "tailwind3" << int(NameRule::Css) << false;
        // The tokens use the CSS name rule as well; only the order in which the tool lists them
        // needs the sort.
        QTest::newRow("tokens, @terrazzo/parser") << "tokens" << int(NameRule::Css) << true;
        QTest::newRow("ase, ase-utils") << "ase" << -1 << false;
    }
    void toolsReadTheExports()
    {
        QFETCH(QString, key);
        QFETCH(int, rule);
        QFETCH(bool, sorted);
        const SwatchSet set = Sample();
        // The bytes are compared before the names, because the .read file tells only about the
        // exact export that the tool was given. Without this check an outdated .read file could
        // still match.
        const QByteArray exported = ExportSwatches(*FindSwatchExportFormat(key), set);
        QVERIFY2(exported == Fixture(QStringLiteral("sample.%1.txt").arg(key)),
                 "the export is no longer what the tools read: run fixtures/generate.mjs again");
        // Skipping empty parts keeps the line end at the end of the file from counting as an extra
        // swatch.
        QStringList read = QString::fromUtf8(Fixture(QStringLiteral("sample.%1.read").arg(key)))
                               .split(u'\n', Qt::SkipEmptyParts);
        // The whole list goes through the rule in one call, and the result stays in the order of
        // the swatches, which Lines relies on.
        const QStringList names =
            rule < 0 ? Names(set.swatches) : MakeSafeNames(NameRule(rule), Names(set.swatches));
        QStringList expected = Lines(names, set.swatches);
        // Both lists are sorted, so duplicates still count and only the order is ignored. For the
        // other tools the order must match the palette's.
        if (sorted) {
            read.sort();
            expected.sort();
        }
        QCOMPARE(read, expected);
    }

    void importsOfTheExportsGiveTheSetBack_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("rule");
        QTest::newRow("css") << "css" << int(NameRule::Css);
        QTest::newRow("scss") << "scss" << int(NameRule::Scss);
        QTest::newRow("less") << "less" << int(NameRule::Less);
        QTest::newRow("tailwind4") << "tailwind4" << int(NameRule::Css);
        QTest::newRow("tailwind3") << "tailwind3" << int(NameRule::Css);
        QTest::newRow("tokens") << "tokens" << int(NameRule::Css);
        QTest::newRow("ase") << "ase" << -1;
        QTest::newRow("gpl") << "gpl" << -1;
    }
    // The way back need not restore the original spelling: a name that the export made safe is
    // expected in its safe form. Only ase and gpl must return the names unchanged.
    void importsOfTheExportsGiveTheSetBack()
    {
        QFETCH(QString, key);
        QFETCH(int, rule);
        const SwatchSet set = Sample();
        // The palette itself serves as the gpl case, so this row tests the import alone.
        const QByteArray bytes = key == QLatin1String("gpl")
                                     ? Fixture(QStringLiteral("sample.gpl"))
                                     : Fixture(QStringLiteral("sample.%1.txt").arg(key));
        // The import gets bytes and no file name or key, so it has to recognise each format by its
        // content.
        const SwatchImport import = ImportSwatches(bytes);
        QVERIFY2(import.ok, qPrintable(import.error));
        const QStringList names =
            rule < 0 ? Names(set.swatches) : MakeSafeNames(NameRule(rule), Names(set.swatches));
        QStringList got = Lines(Names(import.set.swatches), import.set.swatches);
        QStringList expected = Lines(names, set.swatches);
        // The order is not part of this check, for any format.
        got.sort();
        expected.sort();
        QCOMPARE(got, expected);
    }

    void swatchFileOfEveryModel()
    {
        // The list is compared unsorted here, so the swatches must come in the order of the .read
        // file.
        const AseRead read = ReadAse(Fixture(QStringLiteral("models.ase")));
        QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
        QCOMPARE(
            Lines(Names(read.set.swatches), read.set.swatches),
            QString::fromUtf8(Fixture(QStringLiteral("models.ase.read"))).split(u'\n', Qt::SkipEmptyParts));
    }
};

// No application object is created for these tests.
QTEST_APPLESS_MAIN(tst_SwatchFixtures)
#include "tst_swatchfixtures.moc"

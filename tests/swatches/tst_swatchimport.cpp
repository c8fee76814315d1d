// Imports: every colour literal of a text becomes a swatch named after what
// holds it, duplicates kept once; palettes and swatch files are read by
// their bytes, whatever the file is called.
#include "swatches/AseFile.h"
#include "swatches/GplFile.h"
#include "swatches/SwatchImport.h"

#include <QTest>

using namespace tintora;

namespace
{

// "name #rrggbb" a swatch, for readable failures.
QStringList Lines(const SwatchSet &set)
{
    // A colour holds red in its low byte, so 0x030201 is written as #010203. The names stay as
    // imported, which lets one comparison check name, colour, order and number of swatches.
    QStringList lines;
    for (const Swatch &s : set.swatches)
        lines << QStringLiteral("%1 #%2%3%4")
                     .arg(s.name)
                     .arg(s.color & 0xFF, 2, 16, QLatin1Char('0'))
                     .arg(s.color >> 8 & 0xFF, 2, 16, QLatin1Char('0'))
                     .arg(s.color >> 16 & 0xFF, 2, 16, QLatin1Char('0'));
    return lines;
}

} // namespace

// Text goes in as a literal and comes out as lines, so each row states one rule of naming or of
// leaving out. The later tests cover the notes, recognition by bytes, the errors and merging into
// an existing set.
class tst_SwatchImport : public QObject
{
    Q_OBJECT

  private slots:
    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // The leading dashes are not part of the name, and rgb(240 245 255) becomes f0, f5 and ff.
        QTest::newRow("css custom properties")
            << ":root {\n  --brand-500: #3a7bd5;\n  --brand-50: rgb(240 245 255);\n}\n"
            << QStringList{"brand-500 #3a7bd5", "brand-50 #f0f5ff"};
        // The prefix is dropped only inside the @theme block: color-out before it and color-after
        // behind its closing brace keep theirs. --spacing holds no colour and adds nothing.
        QTest::newRow("tailwind v4 theme: the colour's name without color-")
            << "--color-out: #000001;\n@theme {\n  --color-brand-500: #3a7bd5;\n  --spacing: 1px;\n}\n"
               "--color-after: #000002;\n"
            << QStringList{"color-out #000001", "brand-500 #3a7bd5", "color-after #000002"};
        // A lightness of 50% is 127.5 of 255, which rounds to 128, or 0x80.
        QTest::newRow("scss and less variables") << "$accent: #ff8000;\n@muted: hsl(0 0% 50%);\n"
                                                 << QStringList{"accent #ff8000", "muted #808080"};
        // The keys above and including "colors" do not enter the name. Below it the path is joined
        // with hyphens, so brand and 50 give brand-50, while DEFAULT stands for the parent and
        // gives plain brand.
        QTest::newRow("tailwind config, nested keys after colors")
            << "module.exports = { theme: { extend: { colors: {\n"
               "  primary: '#3a7bd5',\n  brand: { 50: '#f0f5ff', DEFAULT: '#123456' },\n} } } };\n"
            << QStringList{"primary #3a7bd5", "brand-50 #f0f5ff", "brand #123456"};
        QTest::newRow("design tokens: the path without $value")
            << "{ \"ink\": { \"$type\": \"color\", \"$value\": \"#102030\" } }" << QStringList{"ink #102030"};
        // A property such as color or background gives no name. The second #4682B4 is the same
        // colour in other letters and adds no swatch.
        QTest::newRow("plain uses named after the nearest css colour, once")
            << ".a { color: #4682b4; }\n.b { background: #4682B4; border-color: #ff0000; }\n"
            << QStringList{"steelblue #4682b4", "red #ff0000"};
        // The later use inside .x would otherwise add a second swatch of the same colour.
        QTest::newRow("a named colour needs no nameless copy") << "--ink: #102030;\n.x { color: #102030; }\n"
                                                               << QStringList{"ink #102030"};
        // Only a pair that matches in both name and colour is dropped; #040506 differs from the
        // first "a" and gets the next free number.
        QTest::newRow("the same name and colour kept once, another colour numbered")
            << "$a: #010203;\n$a: #010203;\n$a: #040506;\n"
            << QStringList{"a #010203", "a-2 #040506"};
        // Both comment styles count: neither the old value in the block comment nor the #ff0000
        // after the slashes is taken.
        QTest::newRow("comments left out")
            << "/* --old: #ffffff; */\n--new: #000000; // #ff0000" << QStringList{"new #000000"};
        // Here alpha comes first, so the leading FF is not read as red: 0xFF3A7BD5 gives #3a7bd5.
        QTest::newRow("code assignments") << "val accent = Color(0xFF3A7BD5)\n"
                                          << QStringList{"accent #3a7bd5"};
    }
    void text()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const SwatchImport import = ImportSwatches(text.toUtf8());
        QVERIFY2(import.ok, qPrintable(import.error));
        // The kind shows that the bytes went through the text reader and were not taken for a
        // palette or swatch file.
        QCOMPARE(import.kind, QStringLiteral("text"));
        QCOMPARE(Lines(import.set), expected);
    }

    void notesSayWhatWasLeftOut()
    {
        // In the eight-digit CSS form alpha comes last: 80 is dropped and #ff0000 stays. The notes
        // are compared in order, comments before alpha.
        const SwatchImport import = ImportSwatchesFromText(u"--a: #ff000080; /* #00ff00 */");
        QCOMPARE(Lines(import.set), QStringList{"a #ff0000"});
        QCOMPARE(import.notes, (QStringList{"1 color(s) in comments left out",
                                            "1 alpha value(s) dropped; swatches are opaque"}));
    }

    void filesAreKnownByTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");
        // One set is written in both file formats, so the rows differ only in their bytes and must
        // give the same swatch.
        const SwatchSet set{QStringLiteral("S"), 0, {{"x", 0x030201}}};
        QTest::newRow("gpl") << WriteGpl(set) << "GIMP palette" << QStringList{"x #010203"};
        QTest::newRow("ase") << WriteAse(set) << "Adobe Swatch Exchange" << QStringList{"x #010203"};
        // The byte order mark must not end up in the name. The dash after \xBF is no hex digit, so
        // the escape ends there.
        QTest::newRow("css with a bom")
            << QByteArray("\xEF\xBB\xBF--x: #010203;") << "text" << QStringList{"x #010203"};
    }
    void filesAreKnownByTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        const SwatchImport import = ImportSwatches(bytes);
        QVERIFY(import.ok);
        QCOMPARE(import.kind, kind);
        QCOMPARE(Lines(import.set), expected);
    }

    void nothingToTake_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // The literal is split after \x7F because the E of ELF is a hex digit and would be read as
        // part of the escape. The length is passed because the data holds zero bytes, at which
        // QByteArray would otherwise stop.
        QTest::newRow("binary") << QByteArray("\x7F"
                                              "ELF\0\0\x01#ff0000",
                                              12)
                                << "not a text file, a GIMP palette or an Adobe Swatch Exchange file";
        QTest::newRow("no literal") << QByteArray("just words\n") << "no color found";
        // When the only candidate is refused, the error quotes it with the reason, so it does not
        // read as if no colour had been written at all.
        QTest::newRow("a refused literal says why")
            << QByteArray("color: rgb(255, 0%, 0);")
            << "no color found; rgb(255, 0%, 0): the comma form cannot mix numbers and percentages";
        // A valid header is not enough: a palette without swatches fails with the same words as a
        // text without colours.
        QTest::newRow("empty palette") << QByteArray("GIMP Palette\nName: E\n") << "no color found";
    }
    void nothingToTake()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const SwatchImport import = ImportSwatches(bytes);
        QVERIFY(!import.ok);
        QCOMPARE(import.error, error);
    }

    void cutFileSaysSo()
    {
        // The flag tells the import that the caller passed only the beginning of a file. What was
        // read still counts as a success, with the cut as the first note.
        const SwatchImport import = ImportSwatches("--x: #010203;", true);
        QVERIFY(import.ok);
        QCOMPARE(import.notes.value(0), QStringLiteral("only the first 16 MiB were read"));
    }

    void mergeIntoASetKeepsItsSwatches()
    {
        SwatchSet set{QStringLiteral("S"), 0, {{"a", 1}}};
        // The result counts only the swatches added: the equal pair is skipped, "a" with colour 2
        // is added as a-2, and b keeps its name. The swatch that was there stays first.
        QCOMPARE(MergeSwatches(set, {{"a", 1}, {"a", 2}, {"b", 3}}), 2);
        QCOMPARE(set.swatches, (QList<Swatch>{{"a", 1}, {"a-2", 2}, {"b", 3}}));
    }
};

// No application object is created for these tests.
QTEST_APPLESS_MAIN(tst_SwatchImport)
#include "tst_swatchimport.moc"

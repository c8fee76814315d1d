// The swatch modes of the command line: what they read, what they refuse
// with one line, and what they print for sets kept in a folder of the
// test's own.
#include "cli/CommandLine.h"

#include "formats/LiteralParser.h"
#include "swatches/SwatchStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tintora;

using Mode = CommandLine::Mode;
// QTest keeps the values of a data table through Qt's meta-type system, which is how
// addColumn<Mode> and QFETCH can carry the enum. The macro specializes a template of Qt's own, so
// it has to stand at global scope, ahead of the class that uses it.
Q_DECLARE_METATYPE(CommandLine::Mode)

namespace
{

// The bar parts the arguments, so a name with a blank stays whole: "--export|css|My Set" gives
// three arguments, the last one "My Set". Empty parts are skipped, so an empty argument cannot be
// written this way.
QStringList Args(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

class tst_SwatchCommands : public QObject
{
    Q_OBJECT

  private slots:
    // Runs before every test function and again before every data row, so a set that an import
    // adds or a settings file that exports() writes does not reach the next row.
    void init()
    {
        // Replacing the old object destroys it, and with it the previous folder and all it held.
        dir_.reset(new QTemporaryDir);
        QVERIFY(dir_->isValid());
        // This subfolder does not exist yet, so the first Create() below succeeds only if the
        // store makes it.
        folder_ = dir_->path() + QStringLiteral("/swatches");
        // Just a path at this point; exports() is the one test that puts a file there.
        settings_ = dir_->path() + QStringLiteral("/tintora.INI");
        SwatchStore store(folder_);
        // Colors are numbers in 0xBBGGRR order: 0xD57B3A has red 3A in its low byte, then green 7B
        // and blue D5, and is expected as #3a7bd5 in the CSS export.
        QVERIFY(store
                    .Create(SwatchSet{
                        QStringLiteral("Brand"), 0, {{"brand-50", 0xFFF5F0}, {"brand-500", 0xD57B3A}}})
                    .ok);
        // Made after Brand and spelled in lower case on purpose of the listing: neither the order
        // of making nor plain character codes would put it first.
        QVERIFY(store.Create(SwatchSet{QStringLiteral("accents"), 0, {{"Hot Pink", 0xB469FF}}}).ok);
    }

    // An empty string in a row is a claim too: the parser must leave that field empty in that
    // mode.
    void reads_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("exportFormat");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("file");
        QTest::newRow("swatches") << Args("--swatches") << Mode::Swatches << ""
                                  << ""
                                  << "";
        QTest::newRow("export") << Args("--export|css|My Set") << Mode::Export << "css"
                                << "My Set"
                                << "";
        // Here the format hangs on the option itself, so the next argument is already the set.
        QTest::newRow("export=") << Args("--export=tokens|Brand") << Mode::Export << "tokens"
                                 << "Brand"
                                 << "";
        // Without --into the set stays empty in the parsed line; the name is found only when the
        // import runs, as "theme" for theme.css further down.
        QTest::newRow("import") << Args("--import|a.css") << Mode::Import << ""
                                << ""
                                << "a.css";
        QTest::newRow("import into") << Args("--import|a.css|--into|Brand") << Mode::Import << ""
                                     << "Brand"
                                     << "a.css";
        // No column holds the color, so this row checks the mode alone; shades() looks at what
        // comes out.
        QTest::newRow("shades") << Args("--shades|tomato") << Mode::Shades << ""
                                << ""
                                << "";
    }
    // The error is compared first because a failed QCOMPARE leaves the function: a line refused by
    // mistake then shows its message instead of a puzzling mismatch of modes.
    void reads()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Mode, mode);
        QFETCH(QString, exportFormat);
        QFETCH(QString, set);
        QFETCH(QString, file);
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.error, QString());
        QCOMPARE(line.mode, mode);
        QCOMPARE(line.exportFormat, exportFormat);
        QCOMPARE(line.swatchSet, set);
        QCOMPARE(line.file, file);
    }

    // These lines are parsed and not run, so the expected text has neither the program's name in
    // front nor a newline behind.
    void refuses_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("export, nothing more")
            << Args("--export")
            << "--export needs a format and a set: --export FORMAT SET (formats: css, scss, less, tailwind4, "
               "tailwind3, tokens, android, qml, swift, kotlin, gpl, ase)";
        QTest::newRow("export, no set")
            << Args("--export|css") << "--export css needs one set, not 0 (tintora --swatches lists them)";
        // The count in the message covers the words after the format: css is not counted, a and b
        // make 2.
        QTest::newRow("export, two sets")
            << Args("--export|css|a|b")
            << "--export css needs one set, not 2 (tintora --swatches lists them)";
        QTest::newRow("import, no file")
            << Args("--import") << "--import needs a file: --import FILE [--into SET]";
        QTest::newRow("import, two files")
            << Args("--import|a|b") << "--import takes one file ('b' is one more)";
        QTest::newRow("into alone") << Args("--into|Brand") << "--into goes with --import";
        QTest::newRow("into, no set") << Args("--import|a|--into") << "--into needs the name of a set";
        QTest::newRow("shades, no colour") << Args("--shades") << "--shades needs one color, not 0";
        // The expected text is built with the literal parser's own functions, so the row checks
        // that its message is passed on unaltered and follows any change of its wording.
        QTest::newRow("shades, a colour refused")
            << Args("--shades|whit") << ParseErrorMessage(QStringLiteral("whit"), ParseColorLiteral(u"whit"));
        QTest::newRow("swatches with a word") << Args("--swatches|x") << "--swatches takes no color ('x')";
        // --shades has its one color here, which leaves the pair of modes as the thing to refuse.
        QTest::newRow("two swatch modes")
            << Args("--swatches|--shades|red") << "--swatches and --shades cannot be combined";
    }
    // A row with an empty expectation would pass for a line that was accepted, so that is ruled
    // out before the comparison.
    void refuses()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const CommandLine line = ParseCommandLine(arguments);
        QVERIFY(!error.isEmpty());
        QCOMPARE(line.error, error);
    }

    // Sets are listed one to a line, sorted without regard to case: by character codes "Brand"
    // would come before "accents".
    void listsTheSets()
    {
        const CommandOutput output = RunWindowless(ParseCommandLine(Args("--swatches")),
                                                   QStringLiteral("tintora"), settings_, {}, folder_);
        QCOMPARE(output.status, 0);
        QCOMPARE(output.out, QStringLiteral("accents\nBrand\n"));
    }

    // The rows name sets and formats in other spellings than the stored ones: "brand" must find
    // Brand, "SCSS" the scss format and "winforms" the user format WinForms.
    void exports_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::newRow("css") << Args("--export|css|brand")
                             << ":root {\n  --brand-50: #f0f5ff;\n  --brand-500: #3a7bd5;\n}\n";
        // The blank in "Hot Pink" cannot stand in a variable name and becomes a hyphen, while the
        // capitals stay. 0xB469FF read from its low byte up gives ff69b4.
        QTest::newRow("scss, a set by its file name")
            << Args("--export|SCSS|accents.gpl") << "$Hot-Pink: #ff69b4;\n";
        // The template is filled with decimal channels: FF, 69 and B4 are 255, 105 and 180.
        QTest::newRow("a user format")
            << Args("--export|winforms|accents") << "Color.FromArgb(255, 105, 180)\n";
    }
    void exports()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        // The settings must be written and closed before the run, since RunWindowless gets only
        // their path; closing flushes what is still buffered. The css and scss rows run with the
        // same file present.
        QFile ini(settings_);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[UserFormats]\r\nName1=WinForms\r\nTemplate1=\"Color.FromArgb({r}, {g}, {b})\"\r\n");
        ini.close();
        const CommandOutput output =
            RunWindowless(ParseCommandLine(arguments), QStringLiteral("tintora"), settings_, {}, folder_);
        QCOMPARE(output.err, QString());
        QCOMPARE(output.status, 0);
        QCOMPARE(output.out, out);
    }

    // A binary format comes back in bytes with out left empty, so it never passes through a
    // QString, which would not keep arbitrary bytes. ASEF is the signature that opens an ASE file.
    void binaryExportIsBytes()
    {
        const CommandOutput output = RunWindowless(ParseCommandLine(Args("--export|ase|Brand")),
                                                   QStringLiteral("tintora"), settings_, {}, folder_);
        QCOMPARE(output.status, 0);
        QVERIFY(output.out.isEmpty());
        QVERIFY(output.bytes.startsWith("ASEF"));
    }

    void unknownSetOrFormatIsOneLineAndStatusTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("set") << Args("--export|css|nope")
                             << "t: no set named 'nope' (tintora --swatches lists them)\n";
        // No settings file exists in this test, so yaml cannot be a user format either. This list
        // of formats ends with [UserFormats], unlike the one the parser prints for a bare
        // --export.
        QTest::newRow("format")
            << Args("--export|yaml|Brand")
            << "t: no swatch format named 'yaml' (formats: css, scss, less, tailwind4, tailwind3, "
               "tokens, android, qml, swift, kotlin, gpl, ase, or one of [UserFormats])\n";
    }
    // The program's name is given as "t", which shows that the message starts with the name handed
    // in and not with a fixed one.
    void unknownSetOrFormatIsOneLineAndStatusTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        const CommandOutput output =
            RunWindowless(ParseCommandLine(arguments), QStringLiteral("t"), settings_, {}, folder_);
        QCOMPARE(output.status, kUsageErrorStatus);
        QCOMPARE(output.err, err);
        QVERIFY(output.out.isEmpty());
    }

    // Two runs over one file: the first makes a set named after the file, the second adds to Brand
    // only what is not there yet.
    void importsIntoANewSetOrAnOldOne()
    {
        const QString css = dir_->path() + QStringLiteral("/theme.css");
        QFile file(css);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(":root {\n  --ink: #102030;\n  --brand-500: #3a7bd5;\n}\n");
        file.close();
        // The list is built directly because the path is known only at run time, and this way it
        // stays one argument whatever characters it holds.
        const CommandOutput made = RunWindowless(ParseCommandLine(QStringList{"--import", css}),
                                                 QStringLiteral("tintora"), settings_, {}, folder_);
        QCOMPARE(made.status, 0);
        QCOMPARE(made.out, css + QStringLiteral(
                                     " (text): 2 color(s) into \"theme\"\n#102030 ink\n#3A7BD5 brand-500\n"));
        // A store opened anew on the folder finds the set, so the check does not rest on an object
        // the run used.
        QCOMPARE(SwatchStore(folder_).Find(QStringLiteral("theme")).set.swatches.size(), 2);

        // Into Brand: brand-500 is there already, ink is new.
        const CommandOutput into =
            RunWindowless(ParseCommandLine(QStringList{"--import", css, "--into", "Brand"}),
                          QStringLiteral("tintora"), settings_, {}, folder_);
        QCOMPARE(into.status, 0);
        // Brand holds brand-500 with this very color, so name and value both match and the row
        // does not tell which of them decides. The count and the lines printed cover new swatches
        // only: 2 already there and 1 added make 3.
        QCOMPARE(into.out, css + QStringLiteral(" (text): 1 color(s) into \"Brand\"\n#102030 ink\n"));
        QCOMPARE(SwatchStore(folder_).Find(QStringLiteral("Brand")).set.swatches.size(), 3);
    }

    // The path exists but is a folder, so it cannot be opened for reading as a file. That ends
    // with status 1, where a wrong name on the command line gives kUsageErrorStatus.
    void importOfWhatIsNoFileSaysSo()
    {
        const CommandOutput output = RunWindowless(ParseCommandLine(QStringList{"--import", dir_->path()}),
                                                   QStringLiteral("t"), settings_, {}, folder_);
        QCOMPARE(output.status, 1);
        QCOMPARE(output.err, QStringLiteral("t: %1 cannot be read\n").arg(dir_->path()));
    }

    void shades_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line500");
        QTest::newRow("hex") << Args("--shades|#3A7BD5") << "500 #3A7BD5";
        // 3A, 7B and D5 are 58, 123 and 213: step 500 is the given color itself, and --format
        // changes only how it is written.
        QTest::newRow("in a format") << Args("--shades|#3A7BD5|--format|css-rgb") << "500 rgb(58 123 213)";
    }
    // Shades are worked out from the color alone, so no settings path is given and the arguments
    // for the sets are left at their defaults.
    void shades()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line500);
        const CommandOutput output =
            RunWindowless(ParseCommandLine(arguments), QStringLiteral("t"), QString());
        QCOMPARE(output.status, 0);
        const QStringList lines = output.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // This also guards lines[5] below: with another number of lines the function returns
        // before the index is used.
        QCOMPARE(lines.size(), 11);
        QStringList steps;
        // The step is the text before the first blank; the rest of the line may hold blanks of its
        // own, as "rgb(58 123 213)" does.
        for (const QString &line : lines)
            steps << line.section(QLatin1Char(' '), 0, 0);
        // The extra parentheses keep the preprocessor from taking the commas inside the braces for
        // further macro arguments.
        QCOMPARE(steps,
                 (QStringList{"50", "100", "200", "300", "400", "500", "600", "700", "800", "900", "950"}));
        QCOMPARE(lines[5], line500);
    }

  private:
    // Owns the folder on disk and removes it when replaced or destroyed; the two paths below lie
    // inside it and are set anew together with it.
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    QString settings_;
};

// Creates a QCoreApplication only, so the swatch modes have to run without a GUI application.
QTEST_GUILESS_MAIN(tst_SwatchCommands)
#include "tst_swatchcommands.moc"

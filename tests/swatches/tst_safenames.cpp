// Names made safe for each export target, never colliding.
#include "swatches/SafeNames.h"

#include <QTest>

using namespace tintora;

// Lets the data table hold the rule as a column of its own type.
Q_DECLARE_METATYPE(tintora::NameRule)

class tst_SafeNames : public QObject
{
    Q_OBJECT

  private slots:
    void names_data()
    {
        QTest::addColumn<NameRule>("rule");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // One list for several rules, so that their rows can be compared. Its order matters: the
        // empty and the blank name both fall back to the same word, and the later one gets the
        // number.
        const QStringList mixed{
            "steelblue", "Brand Primary", "brand-500", "500", QStringLiteral("Café crème"), "a/b.c", "",
            "  ",        "über-Grün"};
        // A leading digit and accented letters stay as they are, and each space, slash or dot
        // turns into a hyphen.
        QTest::newRow("css") << NameRule::Css << mixed
                             << QStringList{"steelblue",
                                            "Brand-Primary",
                                            "brand-500",
                                            "500",
                                            QStringLiteral("Café-crème"),
                                            "a-b-c",
                                            "color",
                                            "color-2",
                                            QStringLiteral("über-Grün")};
        // Differs from the Css row in one name: "500" may not start with a digit here and gets the
        // fallback word in front.
        QTest::newRow("scss") << NameRule::Scss << mixed
                              << QStringList{"steelblue",
                                             "Brand-Primary",
                                             "brand-500",
                                             "color-500",
                                             QStringLiteral("Café-crème"),
                                             "a-b-c",
                                             "color",
                                             "color-2",
                                             QStringLiteral("über-Grün")};
        // Lower case and plain ASCII: accents are stripped down to the base letter, and hyphens
        // become underscores too.
        QTest::newRow("android") << NameRule::Android << mixed
                                 << QStringList{"steelblue", "brand_primary", "brand_500",
                                                "color_500", "cafe_creme",    "a_b_c",
                                                "color",     "color_2",       "uber_grun"};
        // Each separator is dropped and the letter after it raised, so "a/b.c" gives "aBC". The
        // number follows without a separator.
        QTest::newRow("qml") << NameRule::Qml << mixed
                             << QStringList{"steelblue", "brandPrimary", "brand500", "color500", "cafeCreme",
                                            "aBC",       "color",        "color2",   "uberGrun"};
        // The bare "Color" counts as taken from the start, though no name in the list uses it, so
        // the two empty names begin at 2.
        QTest::newRow("kotlin") << NameRule::Kotlin << mixed
                                << QStringList{"Steelblue", "BrandPrimary", "Brand500",
                                               "Color500",  "CafeCreme",    "ABC",
                                               "Color2",    "Color3",       "UberGrun"};
        // A capital after a small letter starts a new word, but a run of capitals is not split:
        // "HTMLBlue" stays one word.
        QTest::newRow("camelCase splits for android")
            << NameRule::Android << QStringList{"brandPrimary", "HTMLBlue"}
            << QStringList{"brand_primary", "htmlblue"};
        // Sass treats both spellings as the same variable, so "a-b" collides with "a_b" although
        // the texts differ. "a b" cleans to "a-b" as well and takes the next number.
        QTest::newRow("sass: - and _ are one")
            << NameRule::Scss << QStringList{"a_b", "a-b", "a b"} << QStringList{"a_b", "a-b-2", "a-b-3"};
        QTest::newRow("css: - and _ differ")
            << NameRule::Css << QStringList{"a_b", "a-b"} << QStringList{"a_b", "a-b"};
        // Less marks variables with @, so a colour named "media" would read as the @media rule.
        QTest::newRow("less: at-rules are taken") << NameRule::Less << QStringList{"media", "import", "brand"}
                                                  << QStringList{"media-2", "import-2", "brand"};
        // Android resource names become Java fields, where a keyword cannot stand. The keyword
        // itself counts as taken, so numbering starts at 2.
        QTest::newRow("java keywords") << NameRule::Android << QStringList{"new", "class", "default"}
                                       << QStringList{"new_2", "class_2", "default_2"};
        QTest::newRow("swift keywords") << NameRule::Swift << QStringList{"default", "self", "primary"}
                                        << QStringList{"default2", "self2", "primary"};
        QTest::newRow("qml reserved")
            << NameRule::Qml << QStringList{"objectName", "var"} << QStringList{"objectName2", "var2"};
        // The second "x" tries "x-2" first, finds that the list already used it and moves on to
        // "x-3".
        QTest::newRow("numbering skips a taken number")
            << NameRule::Css << QStringList{"x", "x-2", "x"} << QStringList{"x", "x-2", "x-3"};
        // Collisions are judged on the cleaned names: three different inputs all become
        // "SteelBlue" and are numbered in list order.
        QTest::newRow("collide after cleaning")
            << NameRule::Kotlin << QStringList{"steel blue", "Steel-Blue", "steel_blue"}
            << QStringList{"SteelBlue", "SteelBlue2", "SteelBlue3"};
        // The space before the emoji leaves no trailing hyphen behind.
        QTest::newRow("symbols go") << NameRule::Css << QStringList{QStringLiteral("fire \U0001F525")}
                                    << QStringList{QStringLiteral("fire")};
    }
    void names()
    {
        QFETCH(NameRule, rule);
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        // Comparing whole lists also checks that each name gets one result, in its own position.
        QCOMPARE(MakeSafeNames(rule, names), expected);
    }
};

// Runs without an application object, as the tests only turn strings into strings.
QTEST_APPLESS_MAIN(tst_SafeNames)
#include "tst_safenames.moc"

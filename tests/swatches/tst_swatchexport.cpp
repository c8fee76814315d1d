// Each export's exact text for a small set: names made safe, shades grouped
// where the target groups. The real tools read these (tst_swatchfixtures).
#include "swatches/SwatchExport.h"

#include "formats/Formats.h"
#include "formats/UserFormat.h"

#include <QTest>

using namespace tintora;

namespace
{

// #4682B4 steelblue, #3A7BD5 "Brand Primary", two shades of "accent".
SwatchSet Sample()
{
    // A colour keeps red in its lowest byte: 0xB48246 has 0x46 = 70 red, 0x82 = 130 green and 0xB4
    // = 180 blue, which the exports write as #4682b4. The rows below depend on these names and on
    // this order, so a new swatch here changes each expected text.
    return SwatchSet{QStringLiteral("Sample"),
                     0,
                     {{"steelblue", 0xB48246},
                      {"Brand Primary", 0xD57B3A},
                      {"accent-50", 0xF5F0FF},
                      {"accent-500", 0x8000FF}}};
}

} // namespace

// Most checks compare whole texts, so a changed space, quote or line end in an export fails here.
// The table-driven test covers the plain text targets; the others look at grouping, the fallback
// value format, user formats and key lookup.
class tst_SwatchExport : public QObject
{
    Q_OBJECT

  private slots:
    void text_data()
    {
        // The columns are fetched by these names in text(), with the same types. An empty "value"
        // cell means that no value format is passed.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("css") << "css"
                             << ""
                             << ":root {\n  --steelblue: #4682b4;\n  --Brand-Primary: #3a7bd5;\n"
                                "  --accent-50: #fff0f5;\n  --accent-500: #ff0080;\n}\n";
        // The number of decimals differs by colour: accent-500 is written with four for its
        // lightness, the other three swatches with three. The text is compared as it stands, so a
        // change in rounding shows here.
        QTest::newRow("css oklch") << "css"
                                   << "css-oklch"
                                   << ":root {\n  --steelblue: oklch(0.588 0.099 245.7);\n"
                                      "  --Brand-Primary: oklch(0.586 0.153 257.2);\n"
                                      "  --accent-50: oklch(0.968 0.017 355.1);\n"
                                      "  --accent-500: oklch(0.6453 0.2603 2.47);\n}\n";
        QTest::newRow("scss") << "scss"
                              << ""
                              << "$steelblue: #4682b4;\n$Brand-Primary: #3a7bd5;\n$accent-50: #fff0f5;\n"
                                 "$accent-500: #ff0080;\n";
        // The name of a value format replaces the hex text only; the name rule and the "@" stay
        // those of the target.
        QTest::newRow("less rgb") << "less"
                                  << "css-rgb"
                                  << "@steelblue: rgb(70 130 180);\n@Brand-Primary: rgb(58 123 213);\n"
                                     "@accent-50: rgb(255 240 245);\n@accent-500: rgb(255 0 128);\n";
        QTest::newRow("tailwind4")
            << "tailwind4"
            << ""
            << "@theme {\n  --color-steelblue: #4682b4;\n  --color-Brand-Primary: #3a7bd5;\n"
               "  --color-accent-50: #fff0f5;\n  --color-accent-500: #ff0080;\n}\n";
        // Brand-Primary needs quotes because a hyphen cannot stand in a bare JavaScript key, while
        // steelblue goes without. The two accent swatches share one nested object, keyed by their
        // steps 50 and 500.
        QTest::newRow("tailwind3")
            << "tailwind3"
            << ""
            << "/** @type {import('tailwindcss').Config} */\nmodule.exports = {\n"
               "  theme: {\n    extend: {\n      colors: {\n"
               "        steelblue: '#4682b4',\n        'Brand-Primary': '#3a7bd5',\n"
               "        accent: {\n          50: '#fff0f5',\n          500: '#ff0080',\n"
               "        },\n      },\n    },\n  },\n};\n";
        // Names turn to lower case with underscores, since Android resource names allow neither a
        // space nor a hyphen. The hex digits are upper case here, unlike in the CSS rows.
        QTest::newRow("android") << "android"
                                 << ""
                                 << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
                                    "    <color name=\"steelblue\">#4682B4</color>\n"
                                    "    <color name=\"brand_primary\">#3A7BD5</color>\n"
                                    "    <color name=\"accent_50\">#FFF0F5</color>\n"
                                    "    <color name=\"accent_500\">#FF0080</color>\n</resources>\n";
        // A hyphen or space is dropped and a letter after it is raised: "Brand Primary" gives
        // brandPrimary, and accent-50 gives accent50. QML property names cannot hold either
        // character.
        QTest::newRow("qml") << "qml"
                             << ""
                             << "pragma Singleton\nimport QtQuick\n\nQtObject {\n"
                                "    readonly property color steelblue: \"#4682b4\"\n"
                                "    readonly property color brandPrimary: \"#3a7bd5\"\n"
                                "    readonly property color accent50: \"#fff0f5\"\n"
                                "    readonly property color accent500: \"#ff0080\"\n}\n";
        // Channels are fractions of 255 with few decimals that still round back to the byte: 0.5 *
        // 255 = 127.5 gives 128, but 70 needs 0.275, because 0.27 * 255 = 68.85 would give 69.
        QTest::newRow("swift")
            << "swift"
            << ""
            << "import SwiftUI\n\nextension Color {\n"
               "    static let steelblue = Color(red: 0.275, green: 0.51, blue: 0.706)\n"
               "    static let brandPrimary = Color(red: 0.227, green: 0.482, blue: 0.835)\n"
               "    static let accent50 = Color(red: 1, green: 0.94, blue: 0.96)\n"
               "    static let accent500 = Color(red: 1, green: 0, blue: 0.5)\n}\n";
        // The literal holds alpha first, then red, green and blue, so an opaque #4682B4 is
        // 0xFF4682B4. Names begin with a capital here.
        QTest::newRow("kotlin") << "kotlin"
                                << ""
                                << "import androidx.compose.ui.graphics.Color\n\n"
                                   "val Steelblue = Color(0xFF4682B4)\nval BrandPrimary = Color(0xFF3A7BD5)\n"
                                   "val Accent50 = Color(0xFFFFF0F5)\nval Accent500 = Color(0xFFFF0080)\n";
        // Each channel is padded to three characters and a tab comes before the name. The palette
        // keeps names as they are, even the space in "Brand Primary".
        QTest::newRow("gpl")
            << "gpl"
            << ""
            << "GIMP Palette\nName: Sample\n#\n 70 130 180\tsteelblue\n 58 123 213\tBrand Primary\n"
               "255 240 245\taccent-50\n255   0 128\taccent-500\n";
    }
    void text()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The lookup gives a pointer that is null for an unknown key, so it is checked before the
        // export dereferences it.
        const SwatchExportFormat *format = FindSwatchExportFormat(key);
        QVERIFY(format);
        // A null format leaves the choice of value to the export; the rows with an empty cell
        // expect hex, or the target's own notation as in Swift and Kotlin.
        const ColorFormat *valueFormat = value.isEmpty() ? nullptr : FindColorFormat(value);
        QCOMPARE(QString::fromUtf8(ExportSwatches(*format, Sample(), valueFormat)), expected);
    }

    void tokensGroupShades()
    {
        // Only the start, the group and the end are compared. The first swatch shows one full
        // token, with its channels as fractions and the hex beside them; "accent" shows the shades
        // one level deeper.
        const QByteArray json = ExportSwatches(*FindSwatchExportFormat(u"tokens"), Sample());
        QVERIFY(
            json.startsWith("{\n  \"steelblue\": {\n    \"$type\": \"color\",\n    \"$value\": {\n"
                            "      \"colorSpace\": \"srgb\",\n      \"components\": [0.275, 0.51, 0.706],\n"
                            "      \"hex\": \"#4682b4\"\n    }\n  },\n"));
        QVERIFY(json.contains("  \"accent\": {\n    \"50\": {\n"));
        QVERIFY(json.endsWith("  }\n}\n"));
    }

    void noGroupWhenTheBaseIsASwatch()
    {
        // Grouping would need the key "brand" to be a colour and an object at once, so the three
        // stay flat. Colour 1 has only its red byte set, hence #010000.
        const SwatchSet set{QString(), 0, {{"brand", 0}, {"brand-50", 1}, {"brand-100", 2}}};
        const QString js = QString::fromUtf8(ExportSwatches(*FindSwatchExportFormat(u"tailwind3"), set));
        QVERIFY(js.contains(QStringLiteral("'brand-50': '#010000'")));
        QVERIFY(!js.contains(QStringLiteral("brand: {")));
        // One shade alone is no group either.
        const SwatchSet one{QString(), 0, {{"brand-50", 1}, {"x", 2}}};
        // With no second shade of the same base, brand-50 keeps its full quoted name.
        QVERIFY(QString::fromUtf8(ExportSwatches(*FindSwatchExportFormat(u"tailwind3"), one))
                    .contains(QStringLiteral("'brand-50': '#010000'")));
    }

    void nonCssValueFallsBackToHex()
    {
        // The "qt" format is found but is not used for a stylesheet: the value comes out as hex.
        // 0xFF is pure red in this byte order.
        QCOMPARE(ExportSwatches(*FindSwatchExportFormat(u"scss"), SwatchSet{QString(), 0, {{"a", 0xFF}}},
                                FindColorFormat("qt")),
                 QByteArray("$a: #ff0000;\n"));
    }

    void userFormat()
    {
        // The braces mark where the channels go; the rest of the pattern is copied as text.
        const UserColorFormat user{QStringLiteral("WinForms"),
                                   QStringLiteral("Color.FromArgb({r}, {g}, {b})")};
        // Only the first line is compared, so this pins the first swatch, steelblue, at 70, 130,
        // 180.
        QCOMPARE(ExportSwatchesAs(user, Sample()).split('\n').first(),
                 QByteArray("Color.FromArgb(70, 130, 180)"));
    }

    void everyFormatHasItsKey()
    {
        // The list is compared in order, so adding, removing or moving a format means changing it
        // here too.
        QStringList keys;
        for (const SwatchExportFormat &f : SwatchExportFormats())
            keys << QLatin1String(f.key);
        QCOMPARE(keys, (QStringList{"css", "scss", "less", "tailwind4", "tailwind3", "tokens", "android",
                                    "qml", "swift", "kotlin", "gpl", "ase"}));
        // Keys are found whatever their case, and an unknown key gives null.
        QVERIFY(FindSwatchExportFormat(u"TAILWIND4"));
        QVERIFY(!FindSwatchExportFormat(u"yaml"));
    }
};

// No application object is created, so the tests here must not need one.
QTEST_APPLESS_MAIN(tst_SwatchExport)
#include "tst_swatchexport.moc"

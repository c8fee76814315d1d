/*
 * Checks ClipboardExportText as a plain string function, with no clipboard and no GUI application.
 * The rows fix one rule: a text that begins with two ampersands loses the first of them, and any
 * other text is returned unchanged.
 */
#include "clipboard/ClipboardText.h"

#include <QtTest>

using namespace tintora;

class tst_ClipboardText : public QObject
{
    Q_OBJECT

  private slots:
    void exportText_data();
    void exportText();
};

void tst_ClipboardText::exportText_data()
{
    QTest::addColumn<QString>("copyText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Visual Basic") << "&&H0080FF"
                                  << "&H0080FF";
    QTest::newRow("Visual Basic black") << "&&H000000"
                                        << "&H000000";
    QTest::newRow("HTML") << "#FF8000"
                          << "#FF8000";
    QTest::newRow("None") << "FF8000"
                          << "FF8000";
    QTest::newRow("RGB") << "255, 128, 0"
                         << "255, 128, 0";
    QTest::newRow("RGB black") << "0, 0, 0"
                               << "0, 0, 0";
    // One ampersand goes, not one of each pair: four become three, where full unescaping would
    // give two.
    QTest::newRow("only the first dropped") << "&&&&x"
                                            << "&&&x";
    QTest::newRow("later ampersands kept") << "&&H&&0"
                                           << "&H&&0";
    // A single leading ampersand isn't an escape, so it has to stay.
    QTest::newRow("single ampersand") << "&x"
                                      << "&x";
    QTest::newRow("lone ampersand") << "&"
                                    << "&";
    QTest::newRow("just the escape") << "&&"
                                     << "&";
    QTest::newRow("ampersands not leading") << "x&&y"
                                            << "x&&y";
    // The pair must be the very first characters; after a blank it no longer counts as leading.
    QTest::newRow("leading blank") << " &&H0080FF"
                                   << " &&H0080FF";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ClipboardText::exportText()
{
    QFETCH(QString, copyText);
    QFETCH(QString, expected);
    QCOMPARE(ClipboardExportText(copyText), expected);
}

QTEST_GUILESS_MAIN(tst_ClipboardText)
#include "tst_clipboardtext.moc"

// A number box's text read as a component and written back for saving.
#include "color/ComponentText.h"

#include <QTest>

using namespace tintora;

class tst_ComponentText : public QObject
{
    Q_OBJECT
  private slots:
    void boxNumber_data();
    void boxNumber();
    void boxDecimalText_data();
    void boxDecimalText();
};

// Text that is not wholly digits counts as 0 instead of giving its leading part, so "12a" does not
// read as 12. "-5", "1.5" and an empty box end at 0 as well.
void tst_ComponentText::boxNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("top") << "255" << 255;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("just above") << "256" << 256;
    // Numbers over 255 stop at 256, one past the top component. So 256, 300 and a number beyond 64
    // bits all give the same result, and a caller can still tell "too large" from 255.
    QTest::newRow("far above") << "300" << 256;
    QTest::newRow("beyond 64 bits") << "99999999999999999999999" << 256;
    QTest::newRow("negative") << "-5" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("digits then letters") << "12a" << 0;
    QTest::newRow("a fraction") << "1.5" << 0;
}

void tst_ComponentText::boxNumber()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(BoxNumber(text), number);
}

void tst_ComponentText::boxDecimalText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain") << "40"
                           << "40";
    QTest::newRow("leading zeros") << "007"
                                   << "7";
    // Dropping leading zeros has to leave one digit: "000" is saved as "0", not as an empty text.
    QTest::newRow("zeros only") << "000"
                                << "0";
    QTest::newRow("blanks around") << " 12 "
                                   << "12";
    QTest::newRow("empty") << ""
                           << "0";
    QTest::newRow("letters") << "abc"
                             << "0";
    // The saved text follows the same rule as the number, 0 and not 12.
    QTest::newRow("digits then letters") << "12a"
                                         << "0";
}

void tst_ComponentText::boxDecimalText()
{
    QFETCH(QString, text);
    QFETCH(QString, saved);
    QCOMPARE(BoxDecimalText(text), saved);
}

// Plain strings need no application object.
QTEST_APPLESS_MAIN(tst_ComponentText)
#include "tst_componenttext.moc"

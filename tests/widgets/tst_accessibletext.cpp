// Names for assistive technology: captions made into names, and the roles
// given to the program's own widget classes.
#include "widgets/AccessibleText.h"
#include "widgets/PictureBox.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using namespace tintora;

class tst_AccessibleText : public QObject
{
    Q_OBJECT
  private slots:
    void captionName_data();
    void captionName();
    void nameAfterCaption();
    void pictureBoxIsAnImage();
};

void tst_AccessibleText::captionName_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("colon") << "Contrast ratio:"
                           << "Contrast ratio";
    QTest::newRow("access key") << "From &Selected"
                                << "From Selected";
    QTest::newRow("access key and colon") << "&Background:"
                                          << "Background";
    // A doubled ampersand stands for one literal ampersand, so it must not be taken for two access
    // key marks and dropped.
    QTest::newRow("literal ampersand") << "Black && White:"
                                       << "Black & White";
    // An ampersand with no character after it marks no access key and stays.
    QTest::newRow("trailing ampersand") << "R&"
                                        << "R&";
    // Spaces follow the colon here, so the colon has to be found although it is not the last
    // character.
    QTest::newRow("spaces round") << "  Text:  "
                                  << "Text";
    // Just the closing colon goes; the one inside 3:1 is part of the text.
    QTest::newRow("colon inside kept") << "AA large text (3:1):"
                                       << "AA large text (3:1)";
    QTest::newRow("nothing to strip") << "Sample"
                                      << "Sample";
}

void tst_AccessibleText::captionName()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(CaptionName(caption), name);
}

void tst_AccessibleText::nameAfterCaption()
{
    QLabel caption(QStringLiteral("AA normal text (4.5:1):"));
    QLabel value;
    // With a value, the caption's closing colon stays as the separator between the two.
    NameAfterCaption(&value, &caption, QStringLiteral("fail"));
    QCOMPARE(value.accessibleName(), QStringLiteral("AA normal text (4.5:1): fail"));
    // An empty value replaces the earlier name and leaves no dangling colon.
    NameAfterCaption(&value, &caption, QString());
    QCOMPARE(value.accessibleName(), QStringLiteral("AA normal text (4.5:1)"));
}

void tst_AccessibleText::pictureBoxIsAnImage()
{
    QWidget window;
    // Both widgets are children of window, which deletes them when the slot ends.
    auto *box = new PictureBox(&window);
    auto *plain = new QWidget(&window);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    // A plain widget is the control: it shows that the role comes from PictureBox and not from
    // QWidget's default.
    QVERIFY(QAccessible::queryAccessibleInterface(plain)->role() != QAccessible::Graphic);
}

QTEST_MAIN(tst_AccessibleText)
#include "tst_accessibletext.moc"

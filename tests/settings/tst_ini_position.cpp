/*
 * Checks how a window's left, top, width and height are stored as one INI value and applied again,
 * including what happens when the value is missing or damaged. FakeWindow plays the window: it
 * records moves and can be told to fail. For each row, load() writes one line through
 * settingsWith(), calls IniFormPositionLoad and compares the result, the window and the reports.
 * The save tests look at the file's text and the return value instead. The recorder lives as long
 * as the test object, so init() has to clear it before each row.
 */
#include "errors/Failure.h"
#include "settings/INI.h"
#include "support/ReportRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace tintora;

namespace
{

constexpr qint16 kFixed = PositionedWindow::kFixedSingle;
constexpr qint16 kSizable = PositionedWindow::kSizable;

// A window on a 1024 x 768 screen at 15 twips per pixel.
class FakeWindow : public PositionedWindow
{
  public:
    double left = 1000, top = 800, width = 4695, height = 3495;
    double screenWidth = 15360, screenHeight = 11520;
    qint16 style = kFixed;
    bool styleThrows = false;
    bool moveThrows = false;
    int moves = 0;

    double Left() const override { return left; }
    double Top() const override { return top; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    // Can be made to fail like a window without this property. Loading must survive that and treat
    // the window as one of fixed size.
    qint16 BorderStyle() const override
    {
        if (styleThrows)
            throw Failure(438, QStringLiteral("Object doesn't support this property or method"));
        return style;
    }
    double ScreenWidth() const override { return screenWidth; }
    double ScreenHeight() const override { return screenHeight; }
    void Move(double l, double t, double w, double h) override
    {
        // Fails before anything is changed, so after a refused move both the position and the
        // count of moves are as before.
        if (moveThrows)
            throw Failure::invalidCall();
        ++moves;
        left = l;
        top = t;
        width = w;
        height = h;
    }
};

struct Place {
    double left, top, width, height;
};

} // namespace

// Makes Place known to Qt's meta-type system so that it can be a column of test data. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(Place)

class tst_IniPosition : public QObject
{
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void load_data();
    void load();
    void save_data();
    void save();
    void saveRefused();
    void saveThenLoad();

  private:
    QString settingsWith(const QByteArray &record);

    QTemporaryDir dir_;
    test::ReportRecorder reports_;
};

void tst_IniPosition::init()
{
    reports_.clear();
}

void tst_IniPosition::cleanup() {}

// Overwrites the same file for each row. The QFile is closed when the function returns, so the
// line is on disk before the caller reads it.
QString tst_IniPosition::settingsWith(const QByteArray &line)
{
    const QString path = dir_.filePath(QStringLiteral("POS.INI"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the test file");
    file.write("[Settings]\n" + line + "\n");
    return path;
}

void tst_IniPosition::load_data()
{
    QTest::addColumn<QByteArray>("line");
    // 1 stands for the fixed style and 2 for the sizable one; the style decides whether the stored
    // size is used.
    QTest::addColumn<int>("style"); // -1: reading the style fails
    QTest::addColumn<bool>("moveThrows");
    QTest::addColumn<double>("windowWidth");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("failure"); // number of the one report, 0 for none

    // Repeats the start values of FakeWindow and has to be changed together with them.
    const Place untouched{1000, 800, 4695, 3495};
    // (15360 - 4695) \ 2 and (11520 - 3495) \ 2
    const Place centred{5332, 4012, 4695, 3495};

    // With no usable record the window is centred, yet the result is false: moved, but not from a
    // stored position.
    QTest::newRow("absent") << QByteArray("Other=1") << 1 << false << 4695.0 << false << true << centred << 0;
    QTest::newRow("empty") << QByteArray("WinMain=") << 1 << false << 4695.0 << false << true << centred << 0;
    QTest::newRow("off the left edge") << QByteArray("WinMain=-15, 200, 4695, 3495") << 1 << false << 4695.0
                                       << false << true << centred << 0;
    // A minus sign leads to centring even in the height, where the left and top would have been
    // usable.
    QTest::newRow("minus anywhere") << QByteArray("WinMain=100, 200, 4695, -3") << 2 << false << 4695.0
                                    << false << true << centred << 0;
    QTest::newRow("centred wider than the screen: toward zero")
        << QByteArray("WinMain=") << 1 << false << 16001.0 << false << true << Place{-320, 4012, 16001, 3495}
        << 0;
    // A failed move while centring is reported, unlike one with a stored position further down.
    QTest::newRow("centring fails") << QByteArray("WinMain=") << 1 << true << 4695.0 << false << false
                                    << untouched << int(err::InvalidCall);
    // The top is read up to a second separator, so a record that ends after it is invalid although
    // both numbers are there.
    QTest::newRow("one separator") << QByteArray("WinMain=100, 200") << 1 << false << 4695.0 << false << false
                                   << untouched << int(err::InvalidCall);
    QTest::newRow("no separator") << QByteArray("WinMain=100") << 1 << false << 4695.0 << false << false
                                  << untouched << int(err::InvalidCall);
    // The separator is a comma followed by a blank; commas alone don't divide the record.
    QTest::newRow("comma without blank") << QByteArray("WinMain=100,200,300,400") << 1 << false << 4695.0
                                         << false << false << untouched << int(err::InvalidCall);
    // Left and top must fit in 16 bits, and 40000 is above 32767. The error is reported and the
    // window stays put.
    QTest::newRow("left out of range") << QByteArray("WinMain=40000, 200, 1, 1") << 2 << false << 4695.0
                                       << false << false << untouched << int(err::Overflow);
    QTest::newRow("top not a number") << QByteArray("WinMain=100, abc, 1, 1") << 2 << false << 4695.0 << false
                                      << false << untouched << int(err::TypeMismatch);
    QTest::newRow("fixed keeps its size") << QByteArray("WinMain=100, 200, 9999, 9999") << 1 << false
                                          << 4695.0 << true << true << Place{100, 200, 4695, 3495} << 0;
    // A fixed window keeps its present size, but as a whole number: 4695.4 becomes 4695.
    QTest::newRow("fixed, present size rounded")
        << QByteArray("WinMain=100, 200, 9999, 9999") << 1 << false << 4695.4 << true << true
        << Place{100, 200, 4695, 3495} << 0;
    // Two separators are enough for a fixed window, since whatever follows them isn't used.
    QTest::newRow("fixed, size fields ignored") << QByteArray("WinMain=100, 200, junk") << 1 << false
                                                << 4695.0 << true << true << Place{100, 200, 4695, 3495} << 0;
    QTest::newRow("sizable takes its size") << QByteArray("WinMain=100, 200, 12000, 10500") << 2 << false
                                            << 4695.0 << true << true << Place{100, 200, 12000, 10500} << 0;
    // Halves go to the even neighbour: 100.5 gives 100, but 201.5 gives 202.
    QTest::newRow("fractions to even") << QByteArray("WinMain=100.5, 201.5, 12000.5, 10500.5") << 2 << false
                                       << 4695.0 << true << true << Place{100, 202, 12000, 10500} << 0;
    // A bad width is no error, unlike a bad left or top. The present width, 4695, takes its place
    // and the stored height still applies.
    QTest::newRow("sizable, width not a number")
        << QByteArray("WinMain=100, 200, abc, 10500") << 2 << false << 4695.0 << true << true
        << Place{100, 200, 4695, 10500} << 0;
    QTest::newRow("sizable, height out of range")
        << QByteArray("WinMain=100, 200, 12000, 99999") << 2 << false << 4695.0 << true << true
        << Place{100, 200, 12000, 3495} << 0;
    // Without a third separator the width can't be read either: 12000 is ignored and both present
    // dimensions stay.
    QTest::newRow("sizable, size missing") << QByteArray("WinMain=100, 200, 12000") << 2 << false << 4695.0
                                           << true << true << Place{100, 200, 4695, 3495} << 0;
    QTest::newRow("style unreadable") << QByteArray("WinMain=100, 200, 12000, 10500") << -1 << false << 4695.0
                                      << true << true << Place{100, 200, 4695, 3495} << 0;
    // The result is true because the record was good, although the move failed and nothing was
    // reported.
    QTest::newRow("move fails silently") << QByteArray("WinMain=100, 200, 12000, 10500") << 2 << true
                                         << 4695.0 << true << false << untouched << 0;
    // Both numbers fit in 16 bits, so they are applied without being pulled back onto the 15360 x
    // 11520 screen.
    QTest::newRow("beyond the screen applied")
        << QByteArray("WinMain=30000, 20000, 4695, 3495") << 1 << false << 4695.0 << true << true
        << Place{30000, 20000, 4695, 3495} << 0;
}

void tst_IniPosition::load()
{
    QFETCH(QByteArray, line);
    QFETCH(int, style);
    QFETCH(bool, moveThrows);
    QFETCH(double, windowWidth);
    QFETCH(bool, expected);
    QFETCH(bool, moved);
    QFETCH(Place, place);
    QFETCH(int, failure);

    FakeWindow window;
    window.width = windowWidth;
    window.style = style < 0 ? kFixed : qint16(style);
    // A negative style makes the getter throw, so the style set just above is a mere filler for
    // that row.
    window.styleThrows = style < 0;
    window.moveThrows = moveThrows;

    const QString path = settingsWith(line);
    QCOMPARE(IniFormPositionLoad(window, path, QStringLiteral("Settings"), QStringLiteral("WinMain")),
             expected);
    QCOMPARE(window.moves, moved ? 1 : 0);
    QCOMPARE(window.left, place.left);
    QCOMPARE(window.top, place.top);
    // When nothing moved, the width must still be the one this row started with.
    QCOMPARE(window.width, moved ? place.width : windowWidth);
    QCOMPARE(window.height, place.height);
    if (failure == 0) {
        QCOMPARE(reports_.prompts(), QStringList());
    } else {
        QCOMPARE(reports_.size(), 1);
        QVERIFY2(reports_[0].prompt.contains(QStringLiteral("Procedure: IniFormPositionLoad\r\n")),
                 qPrintable(reports_[0].prompt));
        // The blank after the number ends it, so that 1 would not be found in 13.
        QVERIFY2(reports_[0].prompt.contains(QStringLiteral("Err Number: %1 ").arg(failure)),
                 qPrintable(reports_[0].prompt));
    }
}

void tst_IniPosition::save_data()
{
    QTest::addColumn<Place>("window");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("whole twips") << Place{1380, 1650, 4695, 3495} << QByteArray("1380, 1650, 4695, 3495");
    // Saved as it is, although loading the same line centres the window because of its minus sign.
    QTest::newRow("negative left") << Place{-15, 200, 4695, 3495} << QByteArray("-15, 200, 4695, 3495");
    // Negative zero must be written as plain 0. A "-0" would carry a minus sign, and the next load
    // would centre the window.
    QTest::newRow("zero") << Place{0, -0.0, 4695, 3495} << QByteArray("0, 0, 4695, 3495");
    // Saving keeps the fraction; rounding happens on loading, where 1380.5 would become 1380.
    QTest::newRow("half twips") << Place{1380.5, 1650, 4695, 3495} << QByteArray("1380.5, 1650, 4695, 3495");
}

void tst_IniPosition::save()
{
    QFETCH(Place, window);
    QFETCH(QByteArray, record);

    FakeWindow fake;
    fake.left = window.left;
    fake.top = window.top;
    fake.width = window.width;
    fake.height = window.height;
    const QString path = dir_.filePath(QStringLiteral("SAVE.INI"));
    QFile::remove(path);
    QVERIFY(IniFormPositionSave(fake, path, QStringLiteral("Settings"), QStringLiteral("WinMain")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compares the whole file, so an extra line or a different layout fails too.
    QCOMPARE(file.readAll(), "[Settings]\nWinMain=" + record + "\n");
    QCOMPARE(reports_.prompts(), QStringList());
}

void tst_IniPosition::saveRefused()
{
    FakeWindow window;
    // A folder in the path that is a file: the write is refused, not failed.
    const QString blocker = dir_.filePath(QStringLiteral("blocker"));
    // An ordinary file takes the folder's place, so no path below it can be created, whatever the
    // permissions.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(!IniFormPositionSave(window, blocker + QStringLiteral("/POS.INI"), QStringLiteral("Settings"),
                                 QStringLiteral("WinMain")));
    QCOMPARE(reports_.prompts(), QStringList());

    // A coordinate that has no decimal text is a failure of the save itself.
    window.width = std::numeric_limits<double>::quiet_NaN();
    const QString path = dir_.filePath(QStringLiteral("NAN.INI"));
    // Not-a-number fails while the record is being made, before any write: one report is shown and
    // no file is left.
    QVERIFY(!IniFormPositionSave(window, path, QStringLiteral("Settings"), QStringLiteral("WinMain")));
    QCOMPARE(reports_.size(), 1);
    QVERIFY(reports_[0].prompt.contains(QStringLiteral("Procedure: IniFormPositionSave\r\n")));
    QVERIFY(!QFile::exists(path));
}

void tst_IniPosition::saveThenLoad()
{
    FakeWindow window;
    // Both windows must be sizable, or the stored width and height would be passed over on
    // loading.
    window.style = kSizable;
    window.left = 1380;
    window.top = 1650;
    window.width = 9000;
    window.height = 7000;
    const QString path = dir_.filePath(QStringLiteral("BOTH.INI"));
    QVERIFY(IniFormPositionSave(window, path, QStringLiteral("Settings"), QStringLiteral("WinMain")));

    FakeWindow other;
    other.style = kSizable;
    QVERIFY(IniFormPositionLoad(other, path, QStringLiteral("Settings"), QStringLiteral("WinMain")));
    // The second window started at 1000, 800, 4695, 3495, so these four values can only have come
    // from the file.
    QCOMPARE(other.left, 1380.0);
    QCOMPARE(other.top, 1650.0);
    QCOMPARE(other.width, 9000.0);
    QCOMPARE(other.height, 7000.0);
    QCOMPARE(reports_.prompts(), QStringList());
}

QTEST_GUILESS_MAIN(tst_IniPosition)
#include "tst_ini_position.moc"

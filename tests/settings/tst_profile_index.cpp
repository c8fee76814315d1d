// The index of a settings text answers as the line-by-line reader does, and
// the writes of one save made in one go give what they give one by one.
#include "settings/ProfileIndex.h"
#include "settings/ProfileText.h"

#include <QTest>

#include <random>

using namespace tintora;

namespace
{

// A literal with NUL bytes in it, all of it.
template <qsizetype N> QByteArray Raw(const char (&text)[N])
{
    // N counts the closing NUL of the literal, which is left out. The explicit length keeps the
    // NUL bytes inside it, where a plain QByteArray(text) would stop at the first.
    return QByteArray(text, N - 1);
}

// Pieces the format gives a meaning to, and names that differ only in case,
// in blanks or by a Latin-1 letter.
const char *const kPieces[] = {
    "[",    "]",   "=",    ";",   " ",  "\t",  "\v",   "\r",      "\n",   "\r\n", "\"",
    "'",    "a",   "A",    "b",   "k",  "K",   "s",    "S",       "\xE0", "\xC0", "\xD7",
    "\xF7", "[s]", "[S ]", "[a]", "k=", "K =", " k=v", "\n[s]\n", "x",
};
// Besides names that match, the list has s], which no header can yield, and k=, which no key can.
// The D7 and F7 signs lie 0x20 apart like the two cases of a letter but are no case pair.
const char *const kNames[] = {"s", "S", " s ", "a", "A",  "\xE0", "\xC0", "",
                              "k", "K", "b",   "x", "s]", "k=",   "\xD7", "\xF7"};

// Strings together up to 40 pieces, so that headers, keys and line ends also arise broken or run
// together. One text in eight, on average, starts with a byte order mark.
QByteArray RandomText(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> piece(0, int(std::size(kPieces)) - 1);
    QByteArray text;
    if (rng() % 8 == 0)
        text += "\xEF\xBB\xBF";
    for (int n = length(rng); n > 0; --n)
        text += kPieces[piece(rng)];
    // The right side is built before it is appended, so the text is doubled around a NUL: k=
    // becomes k=, NUL, k=. A mark at the start then turns up again in the middle.
    if (rng() % 16 == 0)
        text += '\0' + text;
    return text;
}

QByteArray RandomName(std::mt19937 &rng)
{
    return kNames[rng() % std::size(kNames)];
}

} // namespace

// The random tests compare two implementations with each other, so a rule changed alike in both
// would still pass them. The literal answers in find_data() are what pins the format itself.
class tst_ProfileIndex : public QObject
{
    Q_OBJECT
  private slots:
    void find_data();
    void find();
    void findMatchesReaderOnRandomTexts();
    void storeValuesMatchesOneByOne_data();
    void storeValuesMatchesOneByOne();
    void storeValuesMatchesOneByOneOnRandomTexts();
    void indexAfterWritesMatchesReader();
};

void tst_ProfileIndex::find_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected"); // "<none>" for no value

    const QByteArray none = "<none>";
    QTest::newRow("plain") << QByteArray("[S]\nk=v\n") << QByteArray("S") << QByteArray("k")
                           << QByteArray("v");
    // The search stops at the first section called S, which has only a; k=3 in the later [s] is
    // not merged in.
    QTest::newRow("first section of a name counts")
        << QByteArray("[S]\na=1\n[T]\nk=2\n[s]\nk=3\n") << QByteArray("S") << QByteArray("k") << none;
    QTest::newRow("first line of a key counts")
        << QByteArray("[S]\nk=1\nK=2\n") << QByteArray("s") << QByteArray("k") << QByteArray("1");
    QTest::newRow("Latin-1 case folding") << QByteArray("[\xC0rea]\n\xC9t\xC9=v\n") << QByteArray("\xE0REA")
                                          << QByteArray("\xE9T\xE9") << QByteArray("v");
    // Adding 0x20 to the whole range of capitals would turn D7 into F7 and find v here.
    QTest::newRow("no folding of the multiplication sign")
        << QByteArray("[\xD7]\nk=v\n") << QByteArray("\xF7") << QByteArray("k") << none;
    // Blanks are trimmed from the names asked for as well as from those in the text, while the one
    // inside v w stays. Text after the closing bracket is ignored.
    QTest::newRow("blanks around names and values")
        << QByteArray(" [ S ] tail\n\t k \t=  v w \t\n") << QByteArray(" S") << QByteArray("k ")
        << QByteArray("v w");
    QTest::newRow("one pair of quotes off")
        << QByteArray("[S]\nk=\"'v'\"\n") << QByteArray("S") << QByteArray("k") << QByteArray("'v'");
    QTest::newRow("unpaired quote kept")
        << QByteArray("[S]\nk=\"v'\n") << QByteArray("S") << QByteArray("k") << QByteArray("\"v'");
    QTest::newRow("cut at a NUL") << Raw("[S]\nk=ab\0cd\n") << QByteArray("S") << QByteArray("k")
                                  << QByteArray("ab");
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[S]\nk=v\n") << QByteArray("S")
                                     << QByteArray("k") << QByteArray("v");
    // Only the first mark is skipped. The second stands before the bracket, so the line is no
    // header and k=v belongs to no section.
    QTest::newRow("a second mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\nk=v\n") << QByteArray("S") << QByteArray("k") << none;
    QTest::newRow("lone CR line ends")
        << QByteArray("[S]\rk=v\r[T]\rk=w") << QByteArray("T") << QByteArray("k") << QByteArray("w");
    QTest::newRow("CR LF line ends") << QByteArray("[S]\r\nk=v\r\n") << QByteArray("S") << QByteArray("k")
                                     << QByteArray("v");
    QTest::newRow("comment and blank lines")
        << QByteArray("[S]\n;k=1\n\n  \nk=2\n") << QByteArray("S") << QByteArray("k") << QByteArray("2");
    QTest::newRow("a key outside any section")
        << QByteArray("k=0\n[S]\nk=1\n") << QByteArray("S") << QByteArray("k") << QByteArray("1");
    QTest::newRow("the section ends at the next header")
        << QByteArray("[S]\n[T]\nk=1\n") << QByteArray("S") << QByteArray("k") << none;
    QTest::newRow("a header without its bracket")
        << QByteArray("[S\nk=v\n") << QByteArray("S") << QByteArray("k") << QByteArray("v");
    QTest::newRow("an empty section name")
        << QByteArray("[]\n=v\n") << QByteArray(" ") << QByteArray("") << QByteArray("v");
    QTest::newRow("the first = splits")
        << QByteArray("[S]\nk==v=\n") << QByteArray("S") << QByteArray("k") << QByteArray("=v=");
    QTest::newRow("a line without =")
        << QByteArray("[S]\nk\nk=v\n") << QByteArray("S") << QByteArray("k") << QByteArray("v");
    QTest::newRow("missing section") << QByteArray("[S]\nk=v\n") << QByteArray("T") << QByteArray("k")
                                     << none;
    QTest::newRow("a name with ] never matches")
        << QByteArray("[S]\nk=v\n") << QByteArray("S]") << QByteArray("k") << none;
    QTest::newRow("empty text") << QByteArray() << QByteArray("S") << QByteArray("k") << none;
}

void tst_ProfileIndex::find()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);

    const std::optional<QByteArray> reader = ProfileFindValue(text, section, key);
    QCOMPARE(reader.value_or("<none>"), expected);
    const ProfileIndex index(text);
    QCOMPARE(index.Find(section, key).value_or("<none>"), expected);
    // Asked again, from the keys gathered the first time.
    QCOMPARE(index.Find(section, key).value_or("<none>"), expected);
}

void tst_ProfileIndex::findMatchesReaderOnRandomTexts()
{
    // A fixed seed repeats the same texts on each run with the same library, so a failure can be
    // reproduced.
    std::mt19937 rng(24081);
    for (int round = 0; round < 4000; ++round) {
        const QByteArray text = RandomText(rng);
        // One index answers all twelve queries, so later ones can meet keys gathered for earlier
        // ones.
        const ProfileIndex index(text);
        for (int q = 0; q < 12; ++q) {
            const QByteArray section = RandomName(rng);
            const QByteArray key = RandomName(rng);
            const std::optional<QByteArray> expected = ProfileFindValue(text, section, key);
            const std::optional<QByteArray> got = index.Find(section, key);
            // Comparing the optionals keeps a missing value different from an empty one. The text
            // is printed in hex because it can hold control bytes.
            if (got != expected)
                QFAIL(
                    qPrintable(QStringLiteral("text %1, [%2] %3: %4 instead of %5")
                                   .arg(QString::fromLatin1(text.toHex()), QString::fromLatin1(section),
                                        QString::fromLatin1(key), QString::fromLatin1(got.value_or("<none>")),
                                        QString::fromLatin1(expected.value_or("<none>")))));
        }
    }
}

// The rows vary the places where writes have to insert: after a line without its line end, after a
// bare header, in a section that occurs twice, or in a text with no section.
void tst_ProfileIndex::storeValuesMatchesOneByOne_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("sections in order") << QByteArray("[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n");
    QTest::newRow("last line unterminated") << QByteArray("[A]\nk=1\n[B]\nk=2");
    QTest::newRow("last line a bare header") << QByteArray("[B]\nk=1\n[A]");
    QTest::newRow("a repeated section") << QByteArray("[A]\nk=1\n[B]\n[a]\nk=3\n");
    QTest::newRow("sections without entries") << QByteArray("[A]\n[B]\n[C]\n");
    QTest::newRow("byte order mark, lone CRs") << QByteArray("\xEF\xBB\xBF[B]\rk=1\r; c\r");
}

void tst_ProfileIndex::storeValuesMatchesOneByOne()
{
    QFETCH(QByteArray, text);

    // Later writes depend on earlier ones. The fourth replaces the value of the first under names
    // in the other case, and the fifth goes to section C, which the third has to create unless the
    // text has it.
    const QList<ProfileWrite> writes = {
        {"A", "k", "x"}, {"B", "new", "y"},   {"C", "k", "z"},
        {"a", "K", "w"}, {"c", "other", "v"}, {"B", "k", ""},
    };
    QByteArray oneByOne = text;
    for (const ProfileWrite &write : writes)
        oneByOne = ProfileStoreValue(oneByOne, write.section, write.key, write.value);
    QCOMPARE(ProfileStoreValues(text, writes), oneByOne);
    // In the rows that start without a C, this shows that the two ways did not merely agree on an
    // unchanged text.
    QVERIFY(oneByOne.contains("[C]"));
    // The index made along with them, and the one after, answer as the reader.
    const std::shared_ptr<const ProfileIndex> next = ProfileIndex(text).WithWrites(writes);
    const std::shared_ptr<const ProfileIndex> after = next->WithWrites({{"B", "k", "again"}});
    for (const ProfileIndex *index : {next.get(), after.get()}) {
        // The expected value is read from the index's own text and not taken from the write,
        // because a later write can replace it: A k gets x and then w.
        for (const ProfileWrite &write : writes)
            QCOMPARE(index->Find(write.section, write.key),
                     ProfileFindValue(index->text(), write.section, write.key));
    }
    QCOMPARE(after->Find("b", "K").value_or("<none>"), QByteArray("again"));
}

void tst_ProfileIndex::storeValuesMatchesOneByOneOnRandomTexts()
{
    std::mt19937 rng(24082);
    const char *const values[] = {"", "v", " v ", "\"q\"", "a=b", "[x]"};
    int compared = 0;
    for (int round = 0; round < 4000; ++round) {
        const QByteArray text = RandomText(rng);
        QList<ProfileWrite> writes;
        for (int n = 1 + int(rng() % 5); n > 0; --n) {
            const ProfileWrite write{RandomName(rng), RandomName(rng), values[rng() % std::size(values)]};
            if (ProfileCanStore(write.section, write.key, write.value))
                writes.append(write);
        }
        QByteArray oneByOne = text;
        for (const ProfileWrite &write : writes)
            oneByOne = ProfileStoreValue(oneByOne, write.section, write.key, write.value);
        const QByteArray atOnce = ProfileStoreValues(text, writes);
        if (atOnce != oneByOne)
            QFAIL(qPrintable(QStringLiteral("text %1: %2 instead of %3")
                                 .arg(QString::fromLatin1(text.toHex()), QString::fromLatin1(atOnce.toHex()),
                                      QString::fromLatin1(oneByOne.toHex()))));
        compared += !writes.isEmpty();
    }
    // More than 3000 of the 4000 rounds must have had a storable write; otherwise the test could
    // pass by comparing unchanged texts.
    QVERIFY(compared > 3000);
}

void tst_ProfileIndex::indexAfterWritesMatchesReader()
{
    // The index made along with the writes, and one made from it in turn,
    // answer as the reader does on the new text.
    std::mt19937 rng(24083);
    for (int round = 0; round < 3000; ++round) {
        std::shared_ptr<const ProfileIndex> index = std::make_shared<const ProfileIndex>(RandomText(rng));
        // Each generation starts from the index the last one made, so a mistake carried along in
        // it can surface in a later one.
        for (int generation = 0; generation < 3; ++generation) {
            QList<ProfileWrite> writes;
            for (int n = 1 + int(rng() % 4); n > 0; --n) {
                const ProfileWrite write{RandomName(rng), RandomName(rng),
                                         QByteArray::number(int(rng() % 100))};
                if (ProfileCanStore(write.section, write.key, write.value))
                    writes.append(write);
            }
            // Kept as a separate array because index is reassigned below, which gives up the old
            // index.
            const QByteArray before = index->text();
            // Asked before the writes, so that gathered keys are there to go stale.
            const QByteArray asked = RandomName(rng);
            (void)index->Find(asked, RandomName(rng));
            index = index->WithWrites(writes);
            QCOMPARE(index->text(), ProfileStoreValues(before, writes));
            // The reader returns only values, so an index built from scratch on the same text
            // supplies the section spans to compare with.
            const ProfileIndex fresh(index->text());
            for (int q = 0; q < 10; ++q) {
                const QByteArray section = RandomName(rng);
                const QByteArray key = RandomName(rng);
                const std::optional<QByteArray> expected = ProfileFindValue(index->text(), section, key);
                if (index->Find(section, key) != expected)
                    QFAIL(qPrintable(QStringLiteral("text %1, [%2] %3")
                                         .arg(QString::fromLatin1(index->text().toHex()),
                                              QString::fromLatin1(section), QString::fromLatin1(key))));
                const auto span = index->sectionSpan(section);
                const auto freshSpan = fresh.sectionSpan(section);
                // Checked first: QCOMPARE leaves the test on a mismatch, so once span has a value
                // freshSpan has one too.
                QCOMPARE(span.has_value(), freshSpan.has_value());
                if (span) {
                    QCOMPARE(span->begin, freshSpan->begin);
                    QCOMPARE(span->end, freshSpan->end);
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(tst_ProfileIndex)
#include "tst_profile_index.moc"

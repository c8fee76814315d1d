// The parser against colorjs.io, the CSS Color 4 editors' implementation:
// fixtures/colour-literals.tsv holds thousands of literals of every form and
// colour space, many beyond sRGB, with the colour colorjs gives them
// (fixtures/make-fixture.mjs says how, and where it departs from colorjs).
#include "ColorText.h"
#include "formats/LiteralParser.h"

#include <QFile>
#include <QTest>

using namespace tintora;

class tst_ColorLiteralsOracle : public QObject
{
    Q_OBJECT
  private slots:
    void fixture();
};

void tst_ColorLiteralsOracle::fixture()
{
    QFile file(QStringLiteral(TINTORA_COLOR_FIXTURE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    int rows = 0;
    int outOfGamut = 0;
    QStringList failures;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty() || line.startsWith("# "))
            continue;
        const QList<QByteArray> columns = line.split('\t');
        QCOMPARE(columns.size(), 3);
        const QString literal = QString::fromUtf8(columns[0]);
        const ParseResult r = ParseColorLiteral(literal);
        ++rows;
        outOfGamut += r.color.outOfGamut;
        const QString got = r.ok ? RrGgBb(r.color.value) : QStringLiteral("refused: ") + r.error;
        if (got != QString::fromLatin1(columns[1]) || r.color.hadAlpha != (columns[2] == "1"))
            failures << QStringLiteral("%1: expected %2 (alpha %3), got %4 (alpha %5)")
                            .arg(literal, QString::fromLatin1(columns[1]), QString::fromLatin1(columns[2]),
                                 got)
                            .arg(r.color.hadAlpha);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join(u'\n')));
    // The fixture is what it claims to be: large, and with gamut mapping to do.
    QVERIFY2(rows >= 5000, qPrintable(QString::number(rows)));
    QVERIFY2(outOfGamut >= 500, qPrintable(QString::number(outOfGamut)));
}

QTEST_APPLESS_MAIN(tst_ColorLiteralsOracle)
#include "tst_colorliterals_oracle.moc"

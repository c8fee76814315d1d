#pragma once

// The rows of fixtures/reference.txt, which fixtures/generate.mjs writes from
// colorjs.io and apca-w3.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <vector>

namespace inspecttest
{

struct ReferenceRow {
    QString name; // "TEXT on BACKGROUND", for failure messages
    qint32 text = 0;
    qint32 background = 0;
    double wcag21 = 0;
    double apcaLc = 0;
    std::array<double, 3> textLab{};
    std::array<double, 3> textOklab{};
    double deltaE2000 = 0;
    double deltaEOk = 0;
};

inline qint32 ParseHex(const QString &hash)
{
    const uint rgb = hash.mid(1).toUInt(nullptr, 16);
    return qint32((rgb >> 16 & 255) | (rgb & 0xFF00) | (rgb & 255) << 16);
}

// Empty when the file is missing or a row is malformed, which the tests
// report as a failure.
inline std::vector<ReferenceRow> ReadReference()
{
    std::vector<ReferenceRow> rows;
    QFile file(QStringLiteral(CONTRAST_FIXTURES "/reference.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("# ")))
            continue;
        const QStringList f = line.split(u' ');
        if (f.size() != 12)
            return {};
        ReferenceRow r;
        r.name = f[0] + QStringLiteral(" on ") + f[1];
        r.text = ParseHex(f[0]);
        r.background = ParseHex(f[1]);
        std::array<double, 10> v{};
        for (int i = 0; i < 10; ++i) {
            bool ok = false;
            v[std::size_t(i)] = f[i + 2].toDouble(&ok);
            if (!ok)
                return {};
        }
        r.wcag21 = v[0];
        r.apcaLc = v[1];
        r.textLab = {v[2], v[3], v[4]};
        r.textOklab = {v[5], v[6], v[7]};
        r.deltaE2000 = v[8];
        r.deltaEOk = v[9];
        rows.push_back(r);
    }
    return rows;
}

} // namespace inspecttest

#include "colorcode/DecimalText.h"

#include <cmath>

namespace tintora
{

namespace
{

constexpr std::array<double, kMaxDecimals + 1> kPowers{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

} // namespace

double PowerOfTen(int decimals)
{
    return kPowers[decimals];
}

double RoundToDecimals(double value, int decimals)
{
    // The quotient of two exact doubles is correctly rounded: the same double
    // a reader makes of the decimal text.
    const double scaled = std::round(value * kPowers[decimals]);
    const double result = scaled / kPowers[decimals];
    return result == 0 ? 0 : result;
}

void AppendDecimal(QString &out, double value, int decimals)
{
    long long n = std::llround(value * kPowers[decimals]);
    if (n < 0) {
        out += u'-';
        n = -n;
    }
    // Digits of n, least significant first.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n);
    while (count <= decimals)
        digits[count++] = '0';
    int skip = 0; // trailing zeros of the fraction
    while (skip < decimals && digits[skip] == '0')
        ++skip;
    for (int i = count - 1; i >= decimals; --i)
        out += QLatin1Char(digits[i]);
    if (skip < decimals) {
        out += u'.';
        for (int i = decimals - 1; i >= skip; --i)
            out += QLatin1Char(digits[i]);
    }
}

QString DecimalText(double value, int decimals)
{
    QString s;
    AppendDecimal(s, value, decimals);
    return s;
}

} // namespace tintora

#include "formats/DecimalText.h"

#include <array>
#include <cmath>

namespace tintora
{

namespace
{

constexpr std::array<double, kMaxDecimals + 1> kPowers{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

} // namespace

double RoundToDecimals(double value, int decimals)
{
    // The quotient of two exact doubles is correctly rounded: the same double
    // a reader makes of the decimal text.
    const double result = std::round(value * kPowers[decimals]) / kPowers[decimals];
    return result == 0 ? 0 : result;
}

void TextBuilder::AppendInt(long long value)
{
    if (value < 0) {
        *this << '-';
        value = -value;
    }
    char digits[20];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value && count < 20);
    while (count)
        *this << digits[--count];
}

void TextBuilder::AppendDecimal(double value, int decimals)
{
    long long n = std::llround(value * kPowers[decimals]);
    if (size_ + 24 + decimals > kCapacity)
        return;
    if (n < 0) {
        buffer_[size_++] = '-';
        n = -n;
    }
    // Digits of n, least significant first, at least one before the point.
    char digits[24];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n && count < 20);
    while (count <= decimals)
        digits[count++] = '0';
    int skip = 0; // trailing zeros of the fraction
    while (skip < decimals && digits[skip] == '0')
        ++skip;
    for (int i = count - 1; i >= decimals; --i)
        buffer_[size_++] = digits[i];
    if (skip < decimals) {
        buffer_[size_++] = '.';
        for (int i = decimals - 1; i >= skip; --i)
            buffer_[size_++] = digits[i];
    }
}

QString DecimalText(double value, int decimals)
{
    TextBuilder b;
    b.AppendDecimal(value, decimals);
    return b.ToString();
}

} // namespace tintora

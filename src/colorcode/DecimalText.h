#pragma once

#include <QString>

#include <array>

// Numbers written with a fixed number of decimals and trailing zeros dropped,
// and the exact double such a text reads back as.
namespace tintora
{

constexpr int kMaxDecimals = 9;

// 10^decimals for 0 <= decimals <= kMaxDecimals.
double PowerOfTen(int decimals);

// `value` rounded to `decimals` decimals (half away from zero): the double
// nearest to the decimal text DecimalText writes, i.e. what a correctly
// rounding reader gives back. -0 becomes 0.
double RoundToDecimals(double value, int decimals);

// "12.5", "0.2", "-63.1", "150"; at most `decimals` decimals, no trailing
// zeros, no exponent, never "-0".
void AppendDecimal(QString &out, double value, int decimals);
QString DecimalText(double value, int decimals);

} // namespace tintora

#pragma once

#include <QString>

// Numbers written with a fixed number of decimals and trailing zeros dropped,
// and the exact double such a text reads back as.
namespace tintora
{

constexpr int kMaxDecimals = 9;

// `value` rounded to `decimals` decimals (half away from zero): the double
// nearest to the decimal text the writers below give, i.e. what a correctly
// rounding reader makes of it. -0 becomes 0.
double RoundToDecimals(double value, int decimals);

// Text built in a fixed buffer and turned into one QString at the end: the
// formatters run once per menu item and per colour of the round-trip test.
class TextBuilder
{
  public:
    TextBuilder &operator<<(const char *text)
    {
        while (*text && size_ < kCapacity)
            buffer_[size_++] = *text++;
        return *this;
    }
    TextBuilder &operator<<(char c)
    {
        if (size_ < kCapacity)
            buffer_[size_++] = c;
        return *this;
    }
    void AppendInt(long long value);
    void AppendHex2(int byte, bool upper)
    {
        const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
        *this << digits[byte >> 4 & 15] << digits[byte & 15];
    }
    // "12.5", "0.2", "-63.1", "150": at most `decimals` decimals, no trailing
    // zeros, no exponent, never "-0".
    void AppendDecimal(double value, int decimals);
    QString ToString() const { return QString::fromLatin1(buffer_, size_); }

  private:
    static constexpr int kCapacity = 160;
    char buffer_[kCapacity];
    int size_ = 0;
};

QString DecimalText(double value, int decimals);

} // namespace tintora

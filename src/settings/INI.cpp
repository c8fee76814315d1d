/*
 * Converts settings between program values and the text stored in a profile file, using
 * GetPrivateProfileStringA and WritePrivateProfileStringA for the file itself. One string reader
 * and one string writer choose Latin-1 or UTF-8 by section, and the integer and window-position
 * functions are built on those two. Their bodies run inside Guard, with the result set beforehand
 * to what the caller gets if the body ends early. The batch and snapshot classes hold only a flag
 * telling whether they opened the state kept by the profile layer, and they close it only then.
 */
#include "settings/INI.h"

#include "errors/Failure.h"
#include "errors/Guard.h"
#include "settings/PrivateProfile.h"
#include "settings/SectionEncoding.h"

#include <cfloat>
#include <cmath>

namespace tintora
{

namespace
{

// Values are cut to 191 characters; in UTF-8 these take up to four bytes each.
constexpr qint32 kMaxValueLength = 191;
// The extra byte is for the terminating zero: the read copies at most bufferSize - 1 bytes.
constexpr qint32 kReadBufferSize = kMaxValueLength + 1;
// 765 bytes, so a value of up to 191 characters fits whole even at four bytes each; LeftCharacters
// cuts longer ones.
constexpr qint32 kUtf8ReadBufferSize = 4 * kMaxValueLength + 1;
const QString kRecordSeparator = QStringLiteral(", ");

QString &SystemDirectory()
{
    static QString dir = QStringLiteral("/etc");
    return dir;
}

// Texts reach the file as 8-bit Latin-1; one that has no such form cannot be
// stored faithfully.
bool ToLatin1(const QString &text, QByteArray &bytes)
{
    // Checked beforehand because toLatin1() does not report a character it cannot convert. On
    // refusal bytes stays untouched.
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    bytes = text.toLatin1();
    return true;
}

// A text with a lone surrogate has no UTF-8 form.
bool ToUtf8(const QString &text, QByteArray &bytes)
{
    if (!QStringView(text).isValidUtf16())
        return false;
    bytes = text.toUtf8();
    return true;
}

// The first count characters, a character beyond the BMP counted as one.
QString LeftCharacters(const QString &text, qsizetype count)
{
    // Counts in UTF-16 units but steps over a surrogate pair at once: a pair followed by "a", cut
    // to 1 character, gives end = 2 and keeps the pair whole.
    qsizetype end = 0;
    for (; end < text.size() && count > 0; --count)
        end += text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    return text.left(end);
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A coordinate as a whole number of twips, rounding half to even.
qint64 WholeTwips(double twips)
{
    // The bound also keeps the cast below defined, since a double outside the range of qint64 must
    // not be converted.
    if (!std::isfinite(twips) || std::fabs(twips) > 1e15)
        throw Failure::overflow();
    return qint64(std::nearbyint(twips));
}

// A coordinate as single-precision decimal text: whole twips give plain digits.
QString CoordinateText(double twips)
{
    if (!std::isfinite(twips) || std::fabs(twips) > double(FLT_MAX))
        throw Failure::overflow();
    const float value = float(twips);
    // Negative zero and values too small for a float compare equal as well, so they are stored
    // without a sign; IniFormPositionLoad centres the window on any minus.
    if (value == 0.0f)
        return QStringLiteral("0");
    // Seven digits exceed the five of the 16-bit range IniTextToInt accepts, so 32767 and 1234.5
    // print without an exponent.
    return QString::number(double(value), 'g', 7);
}

// Runs one step and swallows whatever it throws. An assignment whose right side throws leaves its
// variable as it was, which is how callers keep their fallback values.
template <typename Step> void IgnoringFailures(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

void SetIniSystemDirectory(const QString &dir)
{
    SystemDirectory() = dir;
}

QString IniSystemDirectory()
{
    return SystemDirectory();
}

// Stays closed when another batch is active, so this object's end cannot land the other one's
// writes.
IniSaveBatch::IniSaveBatch(const QString &fileName) : open_(ProfileStagingBegin(fileName)) {}

IniSaveBatch::~IniSaveBatch()
{
    // The outcome is lost here; a caller who needs it calls Land() first.
    Land();
}

bool IniSaveBatch::Land()
{
    if (!open_)
        return false;
    // Cleared first, so the destructor after an explicit Land() does not end a batch begun in
    // between.
    open_ = false;
    return ProfileStagingEnd();
}

// Snapshots of the same file nest by a depth count, and the outermost one ends the reading. The
// state is per thread, so a snapshot must be destroyed on the thread that made it.
IniReadSnapshot::IniReadSnapshot(const QString &fileName) : open_(ProfileReadingBegin(fileName)) {}

IniReadSnapshot::~IniReadSnapshot()
{
    if (open_)
        ProfileReadingEnd();
}

void IniRemoveStaleTemporaries(const QString &fileName)
{
    ProfileRemoveStaleTemporaries(fileName);
}

qint16 IniTextToInt(const QString &text)
{
    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end && IsBlank(text[pos]))
        ++pos;
    while (end > pos && IsBlank(text[end - 1]))
        --end;

    bool negative = false;
    if (pos < end && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-'))) {
        negative = text[pos] == QLatin1Char('-');
        ++pos;
    }
    // Digits are taken exactly, so rounding never suffers from binary fractions
    // and any number of digits is safe.
    bool anyDigit = false;
    bool tooLarge = false;
    qint64 whole = 0;
    for (; pos < end && IsDigit(text[pos]); ++pos) {
        anyDigit = true;
        if (!tooLarge) {
            whole = whole * 10 + text[pos].digitValue();
            // From here on digits are only checked, not added, so whole cannot overflow. The error
            // waits until the text is read through: "100001x" is a type mismatch, "100001" an
            // overflow.
            tooLarge = whole > 100000;
        }
    }
    int firstFraction = -1;
    bool restNonZero = false;
    // Digits may be missing on one side of the point: "5." gives 5 and ".5" gives 0, but "." alone
    // is no number.
    if (pos < end && text[pos] == QLatin1Char('.')) {
        for (++pos; pos < end && IsDigit(text[pos]); ++pos) {
            anyDigit = true;
            const int digit = text[pos].digitValue();
            if (firstFraction < 0)
                firstFraction = digit;
            else if (digit != 0)
                restNonZero = true;
        }
    }
    if (!anyDigit || pos != end)
        throw Failure::typeMismatch();
    if (tooLarge)
        throw Failure::overflow();
    // Only the first fraction digit and whether anything follows it matter: 2.5 stays 2, 3.5
    // becomes 4, 2.51 becomes 3. The sign comes later, so -3.5 becomes -4.
    if (firstFraction > 5 || (firstFraction == 5 && (restNonZero || whole % 2 == 1)))
        ++whole;
    if (negative)
        whole = -whole;
    // Checked after rounding: "32767.5" becomes 32768 and overflows, while "-32768.5" rounds to
    // -32768 and passes.
    if (whole < -32768 || whole > 32767)
        throw Failure::overflow();
    return qint16(whole);
}

QString IniPrivateReadStr(const QString &fileName, const QString &section, const QString &key,
                          QString defaultValue)
{
    QString result;
    Guard("INI", "IniPrivateReadStr", [&] {
        if (SectionValueEncoding(section) == ValueEncoding::Latin1) {
            char buffer[kReadBufferSize] = {};
            const qint32 count =
                GetPrivateProfileStringA(section.toLatin1(), key.toLatin1(), defaultValue.toLatin1(), buffer,
                                         kReadBufferSize, fileName);
            // A missing key has already put the default into the buffer, cut and without trailing
            // blanks. Count 0 covers a key stored empty, and then the default is returned as
            // passed.
            result = count != 0 ? QString::fromLatin1(buffer, count) : defaultValue;
            return;
        }
        char buffer[kUtf8ReadBufferSize] = {};
        const qint32 count = GetPrivateProfileStringA(
            section.toLatin1(), key.toLatin1(), defaultValue.toUtf8(), buffer, kUtf8ReadBufferSize, fileName);
        result = count != 0
                     ? LeftCharacters(Utf8OrLatin1ToString(QByteArrayView(buffer, count)), kMaxValueLength)
                     : defaultValue;
    });
    return result;
}

qint16 IniPrivateReadInt(const QString &fileName, const QString &section, const QString &key,
                         qint16 defaultValue)
{
    qint16 result = 0;
    Guard("INI", "IniPrivateReadInt", [&] {
        const QString text = IniPrivateReadStr(fileName, section, key, QString::number(defaultValue));
        // A text that is no number throws inside the Guard and leaves 0, not the default.
        result = IniTextToInt(text);
    });
    return result;
}

bool IniPrivateWrite(const QString &fileName, const QString &section, const QString &key,
                     const QString &value)
{
    bool result = false;
    Guard("INI", "IniPrivateWrite", [&] {
        QByteArray sectionBytes;
        QByteArray keyBytes;
        QByteArray valueBytes;
        const bool utf8 = SectionValueEncoding(section) == ValueEncoding::Utf8;
        if (!ToLatin1(section, sectionBytes) || !ToLatin1(key, keyBytes) ||
            !(utf8 ? ToUtf8(value, valueBytes) : ToLatin1(value, valueBytes)))
            return;
        // Inside a batch for this file, 1 means the write was accepted and held back, not that it
        // has reached the file.
        result = WritePrivateProfileStringA(sectionBytes, keyBytes, valueBytes, fileName) == 1;
    });
    return result;
}

bool IniFormPositionLoad(PositionedWindow &window, const QString &fileName, const QString &section,
                         const QString &key)
{
    bool result = false;
    Guard("INI", "IniFormPositionLoad", [&] {
        const QString record = IniPrivateReadStr(fileName, section, key, QString());
        // A minus sign means the window was partly off screen when it was saved.
        if (record.isEmpty() || record.contains(QLatin1Char('-'))) {
            // The difference is rounded before halving, and the half is truncated: 15360 - 4801 =
            // 10559 gives 5279.
            const qint64 left = WholeTwips(window.ScreenWidth() - window.Width()) / 2;
            const qint64 top = WholeTwips(window.ScreenHeight() - window.Height()) / 2;
            window.Move(double(left), double(top), window.Width(), window.Height());
            return;
        }
        const qsizetype first = record.indexOf(kRecordSeparator);
        // The 2 is the length of the separator. In "600, 450, 4800, 3600" first is 3 and second is
        // 8, so top is the 3 characters from position 5.
        const qsizetype second = first < 0 ? -1 : record.indexOf(kRecordSeparator, first + 2);
        if (second < 0)
            throw Failure::invalidCall();
        // A bad left or top throws out to the Guard: the window is not moved and the result stays
        // false.
        const qint16 left = IniTextToInt(record.left(first));
        const qint16 top = IniTextToInt(record.mid(first + 2, second - first - 2));

        // The place is known; whatever goes wrong with the size is not worth a report.
        double width = 0;
        double height = 0;
        IgnoringFailures([&] { width = double(WholeTwips(window.Width())); });
        IgnoringFailures([&] { height = double(WholeTwips(window.Height())); });
        bool sizable = false;
        IgnoringFailures([&] { sizable = window.BorderStyle() == PositionedWindow::kSizable; });
        if (sizable) {
            // A missing or unreadable size keeps the present one.
            const qsizetype third = record.indexOf(kRecordSeparator, second + 2);
            if (third >= 0) {
                // Width and height are converted separately, so one bad number does not discard
                // the other.
                IgnoringFailures([&] { width = IniTextToInt(record.mid(second + 2, third - second - 2)); });
                IgnoringFailures([&] { height = IniTextToInt(record.mid(third + 2)); });
            }
        }
        IgnoringFailures([&] { window.Move(left, top, width, height); });
        // Set even if Move threw: true means the record held a usable place.
        result = true;
    });
    return result;
}

bool IniFormPositionSave(PositionedWindow &window, const QString &fileName, const QString &section,
                         const QString &key)
{
    bool result = false;
    Guard("INI", "IniFormPositionSave", [&] {
        // All four are read before anything is written, so a throwing getter leaves the stored
        // record alone.
        const double left = window.Left();
        const double top = window.Top();
        const double width = window.Width();
        const double height = window.Height();
        const QString record = CoordinateText(left) + kRecordSeparator + CoordinateText(top) +
                               kRecordSeparator + CoordinateText(width) + kRecordSeparator +
                               CoordinateText(height);
        result = IniPrivateWrite(fileName, section, key, record);
    });
    return result;
}

} // namespace tintora

/*
 * Translates requests and answers between structs and single lines of text. Encoders add the
 * newline and give an empty array for values the grammar cannot carry; decoders expect the newline
 * already removed and give nothing for a line they do not recognise. Format names and templates
 * pass the same check in both directions, so a rule changed there changes both. No state is kept
 * between calls. Requests are refused when they do not fit, while an answer's text is cut and
 * blanked until it does.
 */
#include "instance/InstanceRequest.h"

#include "formats/UserFormat.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace tintora
{

namespace
{

constexpr QByteArrayView kLegacyActivate = "activate";
constexpr QByteArrayView kVersion = "tintora/1 ";
constexpr QByteArrayView kPickTemplate = "pick-template ";
constexpr int kMaxFormatName = 32;
// The longest template, three bytes of UTF-8 to each of its characters, in
// Base64, with what comes before it and the newline.
static_assert(kVersion.size() + kPickTemplate.size() + (kMaxTemplateLength * 3 + 2) / 3 * 4 + 1 <=
              kMaxInstanceRequestBytes);

bool IsUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Swaps the red and blue bytes, as colours are held blue-first but written red-first: 0x030201
// becomes 0x010203, whose hex "10203" is padded to give "#010203". Bits above the low 24 are
// masked away, so callers check the range first.
QByteArray ColorText(qint32 color)
{
    return '#' + QByteArray::number(((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF), 16)
                     .rightJustified(6, '0')
                     .toUpper();
}

// "#RRGGBB" exactly.
std::optional<qint32> ColorFromText(QByteArrayView text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    // toInt alone is too lenient: it also takes a sign, blanks and lower-case digits.
    for (qsizetype i = 1; i < 7; ++i)
        if (!IsUpperHexDigit(text[i]))
            return std::nullopt;
    bool ok = false;
    const int rgb = text.sliced(1).toInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return qint32(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

bool HasControlBytes(QByteArrayView text)
{
    // The casts matter where char is signed: bytes of multi-byte UTF-8 would be negative there and
    // count as control bytes.
    for (const char c : text)
        if (uchar(c) < 0x20 || uchar(c) == 0x7F)
            return true;
    return false;
}

// The text as one line of at most `room` bytes of UTF-8.
QByteArray LineText(const QString &text, qsizetype room)
{
    // One pass: each character's bytes are added while they fit, so a long
    // text costs no more than its length.
    QByteArray bytes;
    // Three bytes for each UTF-16 unit is the most UTF-8 needs, as a surrogate pair takes four
    // bytes for its two units.
    bytes.reserve(std::min<qsizetype>(room, text.size() * 3));
    for (qsizetype i = 0; i < text.size();) {
        // Never half a surrogate pair.
        const qsizetype units =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QChar c = text[i];
        const QByteArray encoded = units == 1 && (c.unicode() < 0x20 || c.unicode() == 0x7F)
                                       ? QByteArray(" ")
                                       : QStringView(text).sliced(i, units).toUtf8();
        // Stops at the first character that does not fit, even if a later one would: with room for
        // 4, "abc€" gives "abc", since the euro sign needs three bytes.
        if (bytes.size() + encoded.size() > room)
            break;
        bytes += encoded;
        i += units;
    }
    return bytes;
}

bool IsSendableTemplate(const QString &tmpl)
{
    return ValidateColorTemplate(tmpl).ok;
}

// A template from its Base64: strict Base64, strict UTF-8, a valid template.
std::optional<QString> TemplateFromText(QByteArrayView text)
{
    const QByteArray::FromBase64Result bytes =
        QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || bytes.decoded.isEmpty())
        return std::nullopt;
    // Only the one form of each text: no padding left out, no bits to spare.
    if (QByteArrayView(bytes.decoded.toBase64()) != text)
        return std::nullopt;
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call. hasError() only means something after the decoded text has been turned into a QString.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tmpl = utf8.decode(bytes.decoded);
    if (utf8.hasError() || !IsSendableTemplate(tmpl))
        return std::nullopt;
    return tmpl;
}

} // namespace

bool IsInstanceFormatName(QStringView name)
{
    if (name.isEmpty() || name.size() > kMaxFormatName)
        return false;
    for (const QChar c : name) {
        // Plain ASCII ranges rather than QChar's letter tests, which accept other alphabets; this
        // keeps toLatin1() lossless when the name is sent.
        const char16_t u = c.unicode();
        if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-'))
            return false;
    }
    return true;
}

QByteArray EncodeInstanceRequest(const InstanceRequest &request)
{
    switch (request.kind) {
    case InstanceRequest::Kind::Activate:
        return kLegacyActivate.toByteArray() + '\n';
    case InstanceRequest::Kind::Color:
        // Without this check 0x1000000 would go out as "#000000".
        if (request.color < 0 || request.color > 0xFFFFFF)
            return {};
        return kVersion.toByteArray() + "color " + ColorText(request.color) + '\n';
    case InstanceRequest::Kind::Pick:
        // A template and a format name exclude each other; a request with both is not sent, as the
        // line has a place for only one.
        if (!request.tmpl.isEmpty()) {
            if (!request.format.isEmpty() || !IsSendableTemplate(request.tmpl))
                return {};
            return kVersion.toByteArray() + kPickTemplate.toByteArray() + request.tmpl.toUtf8().toBase64() +
                   '\n';
        }
        if (request.format.isEmpty())
            return kVersion.toByteArray() + "pick\n";
        if (!IsInstanceFormatName(request.format))
            return {};
        return kVersion.toByteArray() + "pick " + request.format.toLatin1() + '\n';
    }
    return {};
}

std::optional<InstanceRequest> DecodeInstanceRequest(QByteArrayView line)
{
    // The line comes without its newline, so at most 1023 bytes pass, which makes 1024 with it.
    if (line.size() >= kMaxInstanceRequestBytes)
        return std::nullopt;
    if (line == kLegacyActivate)
        return InstanceRequest::activate();
    if (!line.startsWith(kVersion))
        return std::nullopt;
    const QByteArrayView rest = line.sliced(kVersion.size());
    if (rest == "activate")
        return InstanceRequest::activate();
    if (rest.startsWith("color ")) {
        if (const auto color = ColorFromText(rest.sliced(6)))
            return InstanceRequest::selectColor(*color);
        return std::nullopt;
    }
    if (rest == "pick")
        return InstanceRequest::pick(QString());
    if (rest.startsWith(kPickTemplate)) {
        if (const std::optional<QString> tmpl = TemplateFromText(rest.sliced(kPickTemplate.size())))
            return InstanceRequest::pickWithTemplate(*tmpl);
        return std::nullopt;
    }
    if (rest.startsWith("pick ")) {
        // Latin-1 turns each byte into one character, so a byte beyond ASCII reaches the name
        // check and fails there. "pick " with nothing after it fails too, as the name is empty.
        const QString format = QString::fromLatin1(rest.sliced(5));
        if (IsInstanceFormatName(format))
            return InstanceRequest::pick(format);
    }
    return std::nullopt;
}

QByteArray EncodeInstanceAnswer(const InstanceAnswer &answer)
{
    // Room for the text: the line's bytes less the newline and what comes before.
    const auto withText = [](QByteArray head, const QString &text) {
        if (text.isEmpty())
            return head + '\n';
        head += ' ';
        // The blank is already part of head here. For "picked #RRGGBB " that is 15 bytes, which
        // leaves 1024 - 1 - 15 = 1008 for the text.
        return head + LineText(text, kMaxInstanceAnswerBytes - 1 - head.size()) + '\n';
    };
    switch (answer.kind) {
    case InstanceAnswer::Kind::Ok:
        return "ok\n";
    case InstanceAnswer::Kind::Picked:
        if (answer.color < 0 || answer.color > 0xFFFFFF)
            return {};
        return withText("picked " + ColorText(answer.color), answer.text);
    case InstanceAnswer::Kind::Uncopied:
        if (answer.color < 0 || answer.color > 0xFFFFFF)
            return {};
        return withText("uncopied " + ColorText(answer.color), answer.text);
    case InstanceAnswer::Kind::Cancelled:
        return "cancelled\n";
    case InstanceAnswer::Kind::Failed:
        return withText("failed", answer.text);
    case InstanceAnswer::Kind::Busy:
        return "busy\n";
    }
    return {};
}

std::optional<InstanceAnswer> DecodeInstanceAnswer(QByteArrayView line)
{
    // Refusing control bytes keeps an answer's text to one line; the encoder has turned them into
    // blanks, so its own lines pass.
    if (line.size() >= kMaxInstanceAnswerBytes || HasControlBytes(line))
        return std::nullopt;
    if (line == "ok")
        return InstanceAnswer{InstanceAnswer::Kind::Ok, 0, {}};
    if (line == "cancelled")
        return InstanceAnswer{InstanceAnswer::Kind::Cancelled, 0, {}};
    if (line == "busy")
        return InstanceAnswer{InstanceAnswer::Kind::Busy, 0, {}};
    if (line == "failed")
        return InstanceAnswer{InstanceAnswer::Kind::Failed, 0, {}};
    if (line.startsWith("failed "))
        return InstanceAnswer{InstanceAnswer::Kind::Failed, 0, QString::fromUtf8(line.sliced(7))};
    for (const auto &[head, kind] :
         {std::pair{QByteArrayView("picked "), InstanceAnswer::Kind::Picked},
          std::pair{QByteArrayView("uncopied "), InstanceAnswer::Kind::Uncopied}}) {
        if (!line.startsWith(head))
            continue;
        const QByteArrayView rest = line.sliced(head.size());
        // first() must not reach past the end, hence the minimum; a shorter piece then fails the
        // size check in ColorFromText.
        const auto color = ColorFromText(rest.first(std::min<qsizetype>(7, rest.size())));
        if (!color || (rest.size() > 7 && rest[7] != ' '))
            return std::nullopt;
        // Index 7 is the blank, so the text begins at 8: "#0A0B0C red" gives "red", while
        // "#0A0B0C" with or without a trailing blank gives an empty text.
        return InstanceAnswer{kind, *color, rest.size() > 8 ? QString::fromUtf8(rest.sliced(8)) : QString()};
    }
    return std::nullopt;
}

} // namespace tintora

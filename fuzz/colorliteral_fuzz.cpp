// libFuzzer target: the input is a colour literal, read as UTF-8 and, when
// its length is even, as raw UTF-16 in a buffer of exactly its size (so that
// a read past the end is caught). A colour the parser accepts must come back
// the same through every format; a refusal must say what and where. The
// input is also taken as a user format template (what it writes reads back
// as the colour written, or not at all), pasted, and searched for the
// literals in it: each one found must read alone as the colour it was found
// as, in order and apart.
#include "formats/Formats.h"
#include "formats/LiteralFinder.h"
#include "formats/LiteralParser.h"
#include "formats/PastedColor.h"
#include "formats/UserFormat.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace tintora;

namespace
{

void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "colorliteral_fuzz: broken promise: %s\n", what);
        std::abort();
    }
}

void Search(QStringView text)
{
    const LiteralSearch search = FindColorLiterals(text);
    int last = 0;
    for (const FoundLiteral &f : search.literals) {
        Check(f.begin >= last && f.end > f.begin && f.end <= text.size(),
              "literals lie in order in the text");
        last = f.end;
        const ParseResult alone = ParseColorLiteral(text.sliced(f.begin, f.end - f.begin));
        Check(alone.ok && alone.color.value == f.color.value, "a literal found reads alone as itself");
    }
    Check(search.refusedBegin < 0 || (search.refusedBegin < search.refusedEnd &&
                                      search.refusedEnd <= text.size() && !search.refusal.isEmpty()),
          "a refusal points into the text and says why");
}

void Exercise(QStringView text)
{
    Search(text);
    const ParseResult r = ParseColorLiteral(text);
    const QString message = ParseErrorMessage(text, r);
    if (!r.ok) {
        Check(!r.error.isEmpty(), "a refusal says what was wrong");
        Check(r.errorPos >= 0 && r.errorPos <= text.size(), "a refusal points into the text");
        Check(!message.isEmpty(), "a refusal has a message");
        return;
    }
    Check(message.isEmpty(), "an accepted literal has no message");
    Check(r.color.value >= 0 && r.color.value <= 0xFFFFFF, "the colour is a colour value");
    Check(r.color.alpha >= 0 && r.color.alpha <= 1, "alpha lies in 0..1");
    Check(r.color.hadAlpha || r.color.alpha == 1, "no alpha means opaque");
    for (const ColorFormat &f : ColorFormats()) {
        const ParseResult back = ParseColorLiteral(f.write(r.color.value));
        Check(back.ok && back.color.value == r.color.value, "every format reads back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Exercise(utf8);
    if (size % 2 == 0 && size > 0) {
        const size_t n = size / 2;
        std::unique_ptr<char16_t[]> units(new char16_t[n]);
        std::memcpy(units.get(), data, size);
        Exercise(QStringView(units.get(), qsizetype(n)));
    }
    const TemplateCheck check = ValidateColorTemplate(utf8);
    Check(check.ok == check.error.isEmpty(), "a template check has an error exactly when it fails");
    Check(check.ok || (check.errorPos >= 0 && check.errorPos <= utf8.size()),
          "a template error points into it");
    const QString applied = ApplyColorTemplate(utf8, 0x8CE633);
    Check(!check.ok || !applied.contains(u'{') || utf8.contains(QStringLiteral("{{")),
          "a valid template leaves no token behind");
    const std::optional<qint32> back = ReadColorTemplate(utf8, applied);
    Check(!back || *back == 0x8CE633, "a template reads back what it wrote, or nothing");
    const PastedColor pasted = ReadPastedColor(utf8, {{QStringLiteral("fuzz"), utf8}});
    Check(pasted.ok == pasted.error.isEmpty(), "a paste is a colour or says why not");
    Check(!pasted.ok || (pasted.color.value >= 0 && pasted.color.value <= 0xFFFFFF),
          "a pasted colour is a colour");
    return 0;
}

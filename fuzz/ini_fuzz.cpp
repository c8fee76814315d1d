// libFuzzer target: the input is an INI file. It is read, written into a new
// and an existing section, and read back; any broken promise aborts.
#include "errors/ErrHandler.h"
#include "errors/Failure.h"
#include "settings/INI.h"
#include "settings/ProfileIndex.h"
#include "settings/ProfileText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace tintora;

namespace
{

// Feeds each input to two layers: first in memory, where the index and the batched writes are
// compared with their one-at-a-time counterparts, then through a scratch file on disk.
// FindFirstSection parses the input separately to supply names that occur in it, so lookups and
// replacements hit real entries. The order of steps matters: the file is overwritten with the
// input, read, changed in its first section, and only then sampled for the final comparison. Check
// ends the process at the first failure, so later steps can rely on earlier ones.
void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "ini_fuzz: broken promise: %s\n", what);
        std::abort();
    }
}

// The geometry is fixed, so the outcome of a position load varies only with the file. Move stores
// nothing: it is the point where loaded numbers arrive and are tested for NaN and infinity.
class FuzzWindow : public PositionedWindow
{
  public:
    double Left() const override { return 1380; }
    double Top() const override { return 1650; }
    double Width() const override { return 4695; }
    double Height() const override { return 3495; }
    qint16 BorderStyle() const override { return 2; }
    double ScreenWidth() const override { return 15360; }
    double ScreenHeight() const override { return 11520; }
    void Move(double left, double top, double width, double height) override
    {
        Check(std::isfinite(left) && std::isfinite(top) && std::isfinite(width) && std::isfinite(height),
              "the window is moved to a finite place");
    }
};

// A folder on tmpfs where there is one: every write is fsynced.
QString ScratchFile()
{
    // The lambda runs on the first call only, so all inputs of one process share one folder and
    // one file.
    static const QString path = [] {
        const QString base =
            QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        // mkdtemp overwrites the six X characters in place, which is why the template is a mutable
        // byte array in the file system's encoding.
        QByteArray templ = QFile::encodeName(base + QStringLiteral("/ini_fuzz.XXXXXX"));
        if (!::mkdtemp(templ.data()))
            std::abort();
        // Static because std::atexit takes a plain function, so its lambda cannot capture. Being
        // built before the handler is registered, the string is also destroyed after the handler
        // has run.
        static const QString dir = QFile::decodeName(templ);
        std::atexit([] { QDir(dir).removeRecursively(); });
        return dir + QStringLiteral("/FUZZ.INI");
    }();
    return path;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    Check(file.open(QIODevice::ReadOnly), "the written file can be read");
    return file.readAll();
}

// The first section of the file and the first key in it, found the way the
// reader finds them.
struct FirstSection {
    QByteArray name;
    // Empty when no line with '=' follows before the next section; a line such as "=x" gives a key
    // that is present but has no characters.
    std::optional<QByteArray> key;
};

// Takes its own copy because the byte order mark and the line ends are rewritten in place.
std::optional<FirstSection> FindFirstSection(QByteArray text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    std::optional<FirstSection> found;
    // Lines end in LF, CR LF or a lone CR.
    for (const QByteArray &raw : text.replace("\r\n", "\n").replace('\r', '\n').split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            if (found)
                break;
            QByteArray name = line.mid(1);
            // Text after the bracket is dropped, so "[ Options ] x" gives "Options"; without a
            // closing bracket the rest of the line is the name.
            const qsizetype close = name.indexOf(']');
            if (close >= 0)
                name.truncate(close);
            found = FirstSection{name.trimmed(), std::nullopt};
        } else if (found && !line.isEmpty() && !line.startsWith(';') && line.contains('=')) {
            // Cut at the first '=', so "a=b=c" gives the key "a".
            found->key = line.left(line.indexOf('=')).trimmed();
            break;
        }
    }
    return found;
}

// A decimal text with few enough digits that a double holds it well enough
// to decide the rounding: compare with the library's rounding.
void CheckTextToInt(const QString &text)
{
    // Stays empty when the conversion throws, which lets the range check below tell a refusal from
    // a number.
    std::optional<qint16> value;
    try {
        value = IniTextToInt(text);
    } catch (const Failure &f) {
        Check(f.number() == err::Overflow || f.number() == err::TypeMismatch,
              "conversion failures are 6 or 13");
    }
    const QByteArray ascii = text.toLatin1().trimmed();
    int digits = 0;
    for (const char c : ascii)
        digits += c >= '0' && c <= '9';
    // Up to 15 decimal digits survive in a double. Exponents and hex are left out because there
    // the digit count says nothing about the size of the number.
    if (digits == 0 || digits > 15 || ascii.contains('e') || ascii.contains('E') || ascii.contains('x') ||
        ascii.contains('X') || text.contains(QLatin1Char('\v')) || text.contains(QLatin1Char('\f')) ||
        text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        return;
    bool ok = false;
    const double parsed = ascii.toDouble(&ok);
    const QByteArray lower = ascii.toLower();
    if (!ok || lower.contains("inf") || lower.contains("nan") || !std::isfinite(parsed))
        return;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // At the limits, 32767.5 becomes 32768 and must overflow, while -32768.5 becomes -32768 and
    // still fits.
    const double rounded = std::nearbyint(parsed);
    if (rounded < -32768 || rounded > 32767) {
        Check(!value, "out-of-range numbers overflow");
        return;
    }
    Check(value && *value == qint16(rounded), "numbers round half to even");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A static initialiser installs the silent presenter once, before the first call that could
    // report an error.
    static const bool quiet = [] {
        SetReportPresenter([](const QString &, const QString &) {});
        return true;
    }();
    (void)quiet;

    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = ScratchFile();
    {
        // The inner scope closes the file, and so flushes it, before anything else opens the path.
        // Truncate removes what the previous input left.
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input can be stored");
        Check(file.write(input) == input.size(), "the input is stored whole");
    }

    // The index answers as the line-by-line reader does, and a save's writes
    // made at once give what they give one by one.
    {
        const ProfileIndex index(input);
        // Each name serves both as section and as key. If the input's first section is "Options",
        // that name is listed twice, so the batch may set one key twice and must settle it as
        // successive writes would.
        QList<QByteArray> names = {"Options", "Settings", "HexNotation", "", "Key"};
        if (const std::optional<FirstSection> first = FindFirstSection(input)) {
            names.append(first->name);
            if (first->key)
                names.append(*first->key);
        }
        QList<ProfileWrite> writes;
        for (const QByteArray &section : names) {
            for (const QByteArray &key : names) {
                Check(index.Find(section, key) == ProfileFindValue(input, section, key),
                      "the index finds what the reader finds");
                // At most six writes, with the distinct values w0 to w5, so that a value landing
                // under the wrong key shows up.
                if (writes.size() < 6 && ProfileCanStore(section, key, "w"))
                    writes.append({section, key, "w" + QByteArray::number(writes.size())});
            }
        }
        QByteArray oneByOne = input;
        for (const ProfileWrite &write : writes)
            oneByOne = ProfileStoreValue(oneByOne, write.section, write.key, write.value);
        Check(ProfileStoreValues(input, writes) == oneByOne, "writes at once equal writes one by one");
    }

    const QString options = QStringLiteral("Options");
    const QString settings = QStringLiteral("Settings");
    const QString none = QStringLiteral("<none>");
    const QString notation = IniPrivateReadStr(path, options, QStringLiteral("HexNotation"), none);
    Check(notation.size() <= 191, "values are cut to 191 characters");
    CheckTextToInt(notation);
    // The results are ignored: these reads only have to return, since an exception leaving them
    // would end the run.
    IniPrivateReadInt(path, options, QStringLiteral("ColorRed"), 0);
    IniPrivateReadInt(path, options, QStringLiteral("SaveSettings"), 1);
    FuzzWindow window;
    IniFormPositionLoad(window, path, settings, QStringLiteral("WinMain"));
    // Lets an input that is just a number reach the conversion without any INI structure around
    // it.
    CheckTextToInt(QString::fromLatin1(input.left(40)));

    // Into the first section: its first key (replaced in place) and a key that
    // is most likely new (added after its last entry).
    if (const std::optional<FirstSection> first = FindFirstSection(input)) {
        const QString section = QString::fromLatin1(first->name);
        const bool storable = !first->name.contains('\r');
        if (first->key) {
            const QString key = QString::fromLatin1(*first->key);
            const QString replaced = QStringLiteral("r%1").arg(size);
            const bool written = IniPrivateWrite(path, section, key, replaced);
            Check(written == (storable && !first->key->contains('\r')), "only line breaks keep a key out");
            if (written)
                Check(IniPrivateReadStr(path, section, key, none) == replaced,
                      "the replaced value comes back");
        }
        // This may also be the first key itself, in which case 255 replaces the value written just
        // above.
        const QString key = QStringLiteral("ColorRed");
        const bool written = IniPrivateWrite(path, section, key, QStringLiteral("255"));
        Check(written == storable, "only line breaks keep a section name out");
        if (written) {
            Check(IniPrivateReadInt(path, section, key, 0) == 255, "the written number comes back");
            // The bytes are compared, not just the value: a second write that added a duplicate
            // line could still read back as 255.
            const QByteArray once = FileBytes(path);
            Check(IniPrivateWrite(path, section, key, QStringLiteral("255")), "a second write succeeds too");
            Check(FileBytes(path) == once, "writing the same value again changes nothing");
        }
    }

    // A new section at the end leaves every other key as it was.
    const QString notationBefore = IniPrivateReadStr(path, options, QStringLiteral("HexNotation"), none);
    const QString winMainBefore = IniPrivateReadStr(path, settings, QStringLiteral("WinMain"), none);
    const QString value = QStringLiteral("v%1").arg(size);
    // If the input already holds this section, the key goes into it and the same checks still
    // apply.
    const QString fresh = QStringLiteral("Fuzz Fresh Section");
    Check(IniPrivateWrite(path, fresh, QStringLiteral("Key"), value), "a small writable file takes a key");
    Check(IniPrivateReadStr(path, fresh, QStringLiteral("Key"), none) == value,
          "the written value comes back");
    Check(IniPrivateReadStr(path, options, QStringLiteral("HexNotation"), none) == notationBefore,
          "other keys keep their values");
    Check(IniPrivateReadStr(path, settings, QStringLiteral("WinMain"), none) == winMainBefore,
          "other keys keep their values");
    return 0;
}

// libFuzzer target: the input is a swatch file, read as a GIMP palette, as an
// Adobe Swatch Exchange file and as an import of any file. Each reader must
// end, keep to its limits and give back what it read: the set it read,
// written again in its own format, reads back the same.
#include "swatches/AseFile.h"
#include "swatches/GplFile.h"
#include "swatches/SwatchImport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace tintora;

namespace
{

void Check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "swatchfile_fuzz: broken promise: %s\n", what);
        std::abort();
    }
}

void CheckSet(const SwatchSet &set)
{
    Check(set.swatches.size() <= kMaxSwatches, "a set keeps to its size");
    for (const Swatch &swatch : set.swatches) {
        Check(swatch.color >= 0 && swatch.color <= 0xFFFFFF, "a swatch is a colour");
        Check(swatch.name.size() <= kMaxSwatchNameLength, "a name keeps to its length");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const GplRead gpl = ReadGpl(bytes);
    CheckSet(gpl.set);
    Check(gpl.problem.isEmpty() == (gpl.problemCount == 0),
          "a palette's note is there exactly with a problem");
    const GplRead gplBack = ReadGpl(WriteGpl(gpl.set));
    Check(gplBack.problem.isEmpty(), "a palette written reads whole");
    Check(gplBack.set.swatches == gpl.set.swatches, "a palette written reads back the same swatches");

    const AseRead ase = ReadAse(bytes);
    CheckSet(ase.set);
    const AseRead aseBack = ReadAse(WriteAse(ase.set));
    Check(aseBack.problem.isEmpty(), "a swatch file written reads whole");
    Check(aseBack.set.swatches == ase.set.swatches, "a swatch file written reads back the same swatches");

    const SwatchImport import = ImportSwatches(bytes);
    CheckSet(import.set);
    Check(import.ok == import.error.isEmpty(), "an import takes something or says why not");
    Check(!import.ok || !import.set.swatches.isEmpty(), "an import that is done took colours");
    return 0;
}

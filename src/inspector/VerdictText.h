#pragma once

#include <QString>

namespace tintora
{

// "✓ pass" or "✗ fail": a mark and a word, so that a verdict never rests on
// colour alone.
inline QString VerdictText(bool passes)
{
    return passes ? QStringLiteral("\u2713 pass") : QStringLiteral("\u2717 fail");
}

} // namespace tintora

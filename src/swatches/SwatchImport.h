#pragma once

#include "swatches/SwatchSet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Swatches from another program's file or from code. What the bytes are is
// read from the bytes themselves, not from the file's name: a GIMP palette,
// an Adobe Swatch Exchange file, or text (CSS, SCSS, Less, a Tailwind
// config, design tokens, any source code) whose colour literals become
// swatches.
//
// From text, a swatch is named after what holds its literal: a custom
// property (--brand-500: ... gives brand-500; in a Tailwind v4 @theme block
// --color-brand-500 gives brand-500 too), a Sass or Less variable
// ($accent, @accent), a key (primary: '#...'; nested keys joined by "-"
// after a "colors" key, a design token's path without its "$value", so that
// colors: { brand: { 500: ... } } gives brand-500), or an assignment
// (val accent = Color(...)); a literal without one (a property's value) is
// named after its nearest CSS colour. A literal met again with the same name
// and colour, or without a name and with a colour already taken, is kept
// once; a name met again with another colour is numbered (brand-2). Literals
// in comments are left out, alphas dropped.
namespace tintora
{

// Imports read at most this much of a file; a longer one is cut, with a note.
inline constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;

struct SwatchImport {
    bool ok = false;
    QString kind;      // "GIMP palette", "Adobe Swatch Exchange", "text"
    SwatchSet set;     // the file's own set name where it has one
    QStringList notes; // what was left out or read with trouble, one line each
    QString error;     // why nothing could be read; empty when ok
};

// `bytes` as a file's content; `cut` when they are only its start.
SwatchImport ImportSwatches(const QByteArray &bytes, bool cut = false);

// The colour literals of a text (the clipboard's, say) as swatches.
SwatchImport ImportSwatchesFromText(QStringView text);

// Adds the imported swatches to `set`, as the text rules above keep
// duplicates once and number names met again; returns how many it added.
int MergeSwatches(SwatchSet &set, const QList<Swatch> &incoming);

} // namespace tintora

#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// A swatch set: a named, ordered list of named colours, as a GIMP palette
// holds it. Colours are 0x00BBGGRR. Names within a set need not be unique
// (other programs' files may repeat them); the names this program makes are.
namespace tintora
{

struct Swatch {
    QString name;
    qint32 color = 0;
    friend bool operator==(const Swatch &, const Swatch &) = default;
};

struct SwatchSet {
    QString name;
    int columns = 0; // the palette's own column count; 0 when it names none
    QList<Swatch> swatches;
    friend bool operator==(const SwatchSet &, const SwatchSet &) = default;
};

// No set holds more: a file or an import beyond it is cut there, with a note.
inline constexpr int kMaxSwatches = 100000;
// Names longer than this are cut (other programs' files may hold anything).
inline constexpr int kMaxSwatchNameLength = 200;

// The CSS name of the named colour nearest to `color` (CIEDE2000): the name
// a new swatch gets when the user gives none.
QString NearestCssName(qint32 color);

// `base` when no swatch of `set` is called so, else base-2, base-3, ...
QString UniqueSwatchName(const SwatchSet &set, QStringView base, int skipIndex = -1);

// A name as a set keeps it: control characters (tabs, line ends) become
// blanks, byte order marks go, blanks at either end go, long names are cut.
QString CleanSwatchName(QStringView name);

} // namespace tintora

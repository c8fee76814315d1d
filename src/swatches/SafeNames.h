#pragma once

#include <QStringList>

// Swatch names made into each export target's identifiers. Every rule keeps
// a name that is already a good identifier as it is, and the names of one
// export never collide: a name that is taken (by an earlier swatch, or as a
// word the target reserves) gets the first free number, "-2", "_2" or "2".
//
//   Css       custom properties, Tailwind and design-token names: letters
//             and digits of any script, "-" and "_" kept, case kept; every
//             other run of characters becomes one "-"; none at either end.
//   Scss      as Css; a name starting with a digit gets "color-" in front.
//             Sass counts "-" and "_" as the same letter, so "a_b" and "a-b"
//             collide.
//   Less      as Scss; names of CSS at-rules (media, import, ...) are taken.
//   Android   resource names: ASCII lower case words joined by "_" (accents
//             dropped, camelCase split), starting with a letter ("color_"
//             in front otherwise); Java keywords are taken.
//   Qml       lowerCamelCase ASCII starting with a letter ("color" in front
//             otherwise); JavaScript's reserved words and QtObject's own
//             property names are taken.
//   Swift     lowerCamelCase as Qml; Swift's keywords are taken.
//   Kotlin    UpperCamelCase ASCII ("Color" in front of a leading digit);
//             "Color", the class the constants are made of, is taken.
// A name with nothing left is "color" (in Kotlin "Color2").
namespace tintora
{

enum class NameRule { Css, Scss, Less, Android, Qml, Swift, Kotlin };

QStringList MakeSafeNames(NameRule rule, const QStringList &names);

} // namespace tintora

#pragma once

#include "formats/LiteralParser.h"
#include "formats/UserFormat.h"

#include <QList>
#include <QString>
#include <QStringView>

// The colour in a text the user pastes: a literal alone, a text written by
// one of the user's own formats, or the literals found in a line of code or
// a stylesheet (background: #3a7bd5;, #33e68c // accent, a rule over two
// lines). Literals outside comments come before those in them; of several,
// the first is taken and the note says so.
namespace tintora
{

struct PastedColor {
    bool ok = false;
    ParsedColor color;
    QString taken; // the literal as it stands in the text, when the text held more than it
    int found = 0; // the colours in the text, the one taken among them
    QString error; // why there is none: "rgb(255, 0%, 0): the comma form ..."
};

PastedColor ReadPastedColor(QStringView text, const QList<UserColorFormat> &userFormats = {});

// What the user should hear about the colour taken, beyond the colour: which
// literal was taken of several, and what ParsedColorNote says. Empty when
// nothing.
QString PastedColorNote(const PastedColor &pasted);

} // namespace tintora

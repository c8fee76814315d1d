#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <optional>

// What a later start asks of the running instance over its socket, and what
// that answers. Each is one line of text ending in "\n":
//
//   requests                         answers
//   activate                         ok
//   tintora/1 activate               ok
//   tintora/1 color #RRGGBB          ok                     (also to the front)
//   tintora/1 pick [FORMAT]          picked #RRGGBB TEXT    TEXT: what was copied
//   tintora/1 pick-template BASE64   uncopied #RRGGBB TEXT  picked, but the desktop
//                                                           took no copy of TEXT
//                                    cancelled
//                                    failed [MESSAGE]
//                                    busy                   (a pick already runs)
//
// "activate" alone is what every earlier start sends and stays as it is;
// every other request names the protocol's version, so that a later one can
// tell an older request from its own. Hex digits are upper case, FORMAT is
// 1 to 32 of a-z, 0-9 and "-". A pick in one of the user's formats carries
// the format's template, which the instance copies with: its UTF-8 in
// standard Base64, so that no byte of it can end or split the line. A line
// that is anything else is no request: the instance drops its sender
// without a word.
namespace tintora
{

// A request line with its "\n" fits in this many bytes; a longer one is junk.
// Room for the longest template in Base64.
inline constexpr int kMaxInstanceRequestBytes = 1024;
// An answer line with its "\n", likewise: room for a failure's whole
// message, what to install for the desktop portal included.
inline constexpr int kMaxInstanceAnswerBytes = 1024;

struct InstanceRequest {
    enum class Kind { Activate, Color, Pick };
    Kind kind = Kind::Activate;
    qint32 color = 0; // Color: 0x00BBGGRR
    QString format;   // Pick: the copy format's name; empty for the hex copy text
    // Pick in a user format: its template (the format is then empty).
    QString tmpl;

    static InstanceRequest activate() { return {}; }
    static InstanceRequest selectColor(qint32 color) { return {Kind::Color, color, QString(), QString()}; }
    static InstanceRequest pick(const QString &format) { return {Kind::Pick, 0, format, QString()}; }
    static InstanceRequest pickWithTemplate(const QString &tmpl) { return {Kind::Pick, 0, QString(), tmpl}; }
    friend bool operator==(const InstanceRequest &, const InstanceRequest &) = default;
};

struct InstanceAnswer {
    // Uncopied: picked, but the desktop refused the copy (a Wayland
    // compositor that takes none without an input event of ours).
    enum class Kind { Ok, Picked, Cancelled, Failed, Busy, Uncopied };
    Kind kind = Kind::Ok;
    qint32 color = 0; // Picked, Uncopied: 0x00BBGGRR
    QString text;     // Picked, Uncopied: the copy text; Failed: why, one line
    friend bool operator==(const InstanceAnswer &, const InstanceAnswer &) = default;
};

// The line to send, "\n" included. A colour outside 0..0xFFFFFF, a format
// name the grammar refuses or a template that is not valid (see
// ValidateColorTemplate) gives an empty line: nothing to send.
QByteArray EncodeInstanceRequest(const InstanceRequest &request);
// One line without its "\n"; nothing when it is no request.
std::optional<InstanceRequest> DecodeInstanceRequest(QByteArrayView line);

// The answer's line, "\n" included; texts are cut to fit and their control
// characters become blanks.
QByteArray EncodeInstanceAnswer(const InstanceAnswer &answer);
std::optional<InstanceAnswer> DecodeInstanceAnswer(QByteArrayView line);

// Whether a format name fits the request's grammar.
bool IsInstanceFormatName(QStringView name);

} // namespace tintora

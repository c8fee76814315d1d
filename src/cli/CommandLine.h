#pragma once

#include "contrast/ColorSets.h"
#include "contrast/Contrast.h"
#include "formats/OutputFormat.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

// The command line: what it asks for, read without a window, and the modes
// that answer on standard output without one. Qt's own options (-style,
// -reverse, -platform, ...) are not the program's: they are refused like
// any other unknown option, and the application object never sees them.
namespace tintora
{

struct ColorFormat;

// The exit status of a command line that cannot be followed.
inline constexpr int kUsageErrorStatus = 2;

struct CommandLine {
    enum class Mode {
        Window,      // tintora [COLOUR]
        Print,       // --print FORMAT[,FORMAT...] COLOUR... (or - or none: standard input)
        ListFormats, // --list-formats
        Contrast,    // --contrast TEXT BACKGROUND
        Nearest,     // --nearest SET COLOUR...
        Pick,        // --pick [--format FORMAT]
        Recent,      // --recent
        Swatches,    // --swatches
        Export,      // --export FORMAT SET
        Import,      // --import FILE [--into SET]
        Shades,      // --shades COLOUR [--format FORMAT]
        Help,        // --help
        Version,     // --version
    };
    Mode mode = Mode::Window;
    // Window: the colour to select (0x00BBGGRR), when one was given.
    std::optional<qint32> color;
    // Shades, where null means hex.
    const ColorFormat *format = nullptr;
    // Print: the formats, written side by side; Recent: the format, when
    // one was given (else the window's notation); Pick: the format copied
    // in, when one was given (else the hex copy text in the current
    // notation).
    QList<OutputFormat> formats;
    // Print: the colours come from standard input, one a line; a line may
    // also be a text of one of the user's formats.
    bool fromInput = false;
    QList<UserColorFormat> userFormats;
    // Export: the swatch format's key or a user format's name, and the set;
    // Import: the file and the set to add to (empty: a new set).
    QString exportFormat;
    QString swatchSet;
    QString file;
    // Print and Nearest: the colours in order; Contrast: text, background.
    QList<qint32> colors;
    // The literals the colours were read from, as given.
    QStringList inputs;
    // --json: one JSON object a colour (JSON Lines).
    bool json = false;
    // Contrast with --require: the level the pair must meet.
    std::optional<ContrastLevel> required;
    ColorSetId set = ColorSetId::Css; // Nearest
    // Lines for standard error that do not stop the program (an alpha that
    // was dropped), without the program's name.
    QStringList notes;
    // Why the command line cannot be followed, one line without the
    // program's name; empty when it can.
    QString error;
};

// The user's own formats, read only when a format name is no built-in one.
using UserFormatSource = std::function<QList<UserColorFormat>()>;

// `arguments` as the program got them, its own name left out.
CommandLine ParseCommandLine(const QStringList &arguments, const UserFormatSource &userFormats = {});

// Window and Pick open the window, or ask the running instance.
bool NeedsWindow(CommandLine::Mode mode);

// What a mode without a window writes, and its exit status.
struct CommandOutput {
    QString out;
    QByteArray bytes; // written after `out` as they are: a binary export
    QString err;
    int status = 0;
};

// How a mode writes: `swatches` puts a true-colour swatch before each value
// (standard output is a terminal and NO_COLOR is not set).
struct OutputStyle {
    bool swatches = false;
};

// Runs a mode that needs no window (and no display). `program` prefixes
// lines on standard error; `settingsFile` is where --recent and the user's
// formats of --export are read. The swatch modes keep their sets in
// `swatchFolder`.
CommandOutput RunWindowless(const CommandLine &line, const QString &program, const QString &settingsFile,
                            OutputStyle style = {}, const QString &swatchFolder = QString());

// --print with the colours on standard input: each line read with
// `readLine` (false at the end; `cut` for a line too long) is written at
// once with `write` (false when standard output failed: then the status is
// 1 and nothing more is read). A line that holds no colour is one line for
// `warn` ("line 3: ...") and the status 2 at the end; blank lines are
// skipped.
int RunPrintFromInput(const CommandLine &line, const QString &program,
                      const std::function<bool(QByteArray &, bool &)> &readLine,
                      const std::function<bool(const QString &)> &write,
                      const std::function<void(const QString &)> &warn, OutputStyle style = {});

// What --print writes of one colour: the formats' texts separated by tabs,
// or the JSON object; with the newline.
QString PrintedColor(const CommandLine &line, const QString &input, qint32 color, OutputStyle style);

QString HelpText(const QString &program);
// "Tintora Version 1.10 (64-bit)", then the copyright and trademark lines,
// as the About box shows them.
QString VersionLines();
// One line a format: its name, then the colour #3A7BD5 written in it.
QString FormatListText();

} // namespace tintora

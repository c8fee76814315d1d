#pragma once

#include "contrast/ColorSets.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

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
        Print,       // --print FORMAT COLOUR...
        ListFormats, // --list-formats
        Contrast,    // --contrast TEXT BACKGROUND
        Nearest,     // --nearest SET COLOUR...
        Pick,        // --pick [--format FORMAT]
        Recent,      // --recent
        Help,        // --help
        Version,     // --version
    };
    Mode mode = Mode::Window;
    // Window: the colour to select (0x00BBGGRR), when one was given.
    std::optional<qint32> color;
    // Print; Pick, where null means the hex copy text in the current notation.
    const ColorFormat *format = nullptr;
    // Print and Nearest: the colours in order; Contrast: text, background.
    QList<qint32> colors;
    ColorSetId set = ColorSetId::Css; // Nearest
    // Lines for standard error that do not stop the program (an alpha that
    // was dropped), without the program's name.
    QStringList notes;
    // Why the command line cannot be followed, one line without the
    // program's name; empty when it can.
    QString error;
};

// `arguments` as the program got them, its own name left out.
CommandLine ParseCommandLine(const QStringList &arguments);

// Window and Pick open the window, or ask the running instance.
bool NeedsWindow(CommandLine::Mode mode);

// What a mode without a window writes, and its exit status.
struct CommandOutput {
    QString out;
    QString err;
    int status = 0;
};

// Runs a mode that needs no window (and no display). `program` prefixes
// lines on standard error; `settingsFile` is where --recent reads.
CommandOutput RunWindowless(const CommandLine &line, const QString &program, const QString &settingsFile);

QString HelpText(const QString &program);
// "Tintora Version 1.10 (64-bit)", then the copyright and trademark lines,
// as the About box shows them.
QString VersionLines();
// One line a format: its name, then the colour #3A7BD5 written in it.
QString FormatListText();

} // namespace tintora

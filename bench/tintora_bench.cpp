// Benchmarks of the work behind one user action, on an offscreen main window.
//
// Window benchmarks time the handler only (manual timing); the repaint it
// schedules runs afterwards, untimed (requests for one window coalesce, so the
// quick ones repaint only every 64 iterations).
// BM_DoColorRGB_WithPaint shows what the repaint adds. A benchmark's goal,
// where it has one, is its "target" counter in the benchmark's own time unit;
// bench/run-all compares it with the median. A miss never fails this program;
// a wrong result or a failure report does.
#include "contrast/Inspection.h"
#include "errors/ErrHandler.h"
#include "formats/Formats.h"
#include "formats/LiteralFinder.h"
#include "formats/LiteralParser.h"
#include "inspector/frmInspector.h"
#include "instance/InstanceRequest.h"
#include "mainwindow/frmMain.h"
#include "palettes/PaletteGrid.h"
#include "palettetables/PaletteTables.h"
#include "recent/RecentColorStore.h"
#include "settings/INI.h"
#include "settings/Options.h"
#include "settings/PrivateProfile.h"
#include "settings/ProfileText.h"
#include "settings/UserFormatOptions.h"
#include "swatches/SwatchImport.h"
#include "widgets/FRMS.h"
#include "widgets/Fonts.h"

#include "os/NativePath.h"
#include "os/RegularFileRead.h"
#include "os/SafeFileWrite.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace tintora
{

namespace
{

using Clock = std::chrono::steady_clock;

int g_reports = 0;
QTemporaryDir *g_dir = nullptr;
frmMain *g_window = nullptr;

QString TempPath(const QString &name)
{
    return g_dir->filePath(name);
}

void Pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Glyph and layout caches filled as after a moment of use, so that the first
// benchmark does not pay for them.
void WarmUp(frmMain &w);

// One shown main window for the whole run, on a settings file of its own.
frmMain &Window()
{
    if (g_window)
        return *g_window;
    IniFilePath = TempPath(QStringLiteral("tintora.INI"));
    ResetOptionCaches();
    g_window = new frmMain;
    frmMain::SetExitHandler([] {});
    g_window->LoadAndShow();
    QDeadlineTimer deadline(5000);
    while (!g_window->FirstPaintDone() && !deadline.hasExpired())
        Pump();
    WarmUp(*g_window);
    return *g_window;
}

// Fails the benchmark when it raised failure reports.
void CheckReports(benchmark::State &state, int before)
{
    if (g_reports != before)
        state.SkipWithError("a failure was reported");
}

double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

struct Rgb {
    int r, g, b;
};

// Two colours that differ in every component, in every pair of hex digits,
// in the ramp position and in the nearest solid colour.
constexpr Rgb kColors[2] = {{10, 200, 30}, {250, 5, 128}};

// Moves the scroll bars without a refresh: their change handling is not
// even reached.
void SetColorQuietly(frmMain &w, const Rgb &c)
{
    for (int i = 1; i <= 3; ++i) {
        const QSignalBlocker quiet(w.hsbRGB(i));
        w.hsbRGB(i)->setValue(i == 1 ? c.r : i == 2 ? c.g : c.b);
    }
}

QScrollBar *HexRamp(frmMain &w)
{
    return w.findChild<QScrollBar *>(QStringLiteral("hsbHex"));
}

void WarmUp(frmMain &w)
{
    for (int i = 0; i < 256; ++i) {
        SetColorQuietly(w, kColors[i & 1]);
        w.DoColorRGB();
        Pump();
    }
}

bool ShowsColor(const frmMain &w, const Rgb &c)
{
    return w.txtRGB(1)->text() == QString::number(c.r) && w.txtRGB(2)->text() == QString::number(c.g) &&
           w.txtRGB(3)->text() == QString::number(c.b);
}

// What a timed refresh takes in with it: nothing (the event loop runs every
// 64 refreshes, untimed), a synchronous repaint of the whole window (the
// event loop then runs untimed), or the turn of the event loop after it.
enum class Timed { RefreshOnly, WithRepaint, WithTurn };

// Times one full refresh per iteration, alternating the two colours; gives
// the colour shown last.
const Rgb &TimeRefreshes(benchmark::State &state, frmMain &w, Timed timed = Timed::RefreshOnly)
{
    size_t n = 0;
    for (auto _ : state) {
        const Rgb &c = kColors[n++ & 1];
        SetColorQuietly(w, c);
        const auto t0 = Clock::now();
        w.DoColorRGB();
        if (timed == Timed::WithRepaint)
            w.repaint();
        else if (timed == Timed::WithTurn)
            Pump();
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        if (timed == Timed::WithRepaint || (timed == Timed::RefreshOnly && (n & 63) == 0))
            Pump();
    }
    return kColors[(n - 1) & 1];
}

void BM_DoColorRGB(benchmark::State &state)
{
    frmMain &w = Window();
    const int reports = g_reports;
    const Rgb &last = TimeRefreshes(state, w);
    if (!ShowsColor(w, last))
        state.SkipWithError("the refresh did not write the number boxes");
    CheckReports(state, reports);
    state.counters["target"] = 20; // microseconds
}

void BM_DoColorRGB_WithPaint(benchmark::State &state)
{
    frmMain &w = Window();
    const int reports = g_reports;
    TimeRefreshes(state, w, Timed::WithRepaint);
    CheckReports(state, reports);
}

std::vector<qint32> InspectColors();

// The inspector of the benchmark's window, shown or hidden.
frmInspector &ShowInspector(frmMain &w, bool shown)
{
    QAction *item = w.findChild<QAction *>(QStringLiteral("mnuViewInspector"));
    if (item->isChecked() != shown)
        item->trigger();
    auto *inspector = w.findChild<frmInspector *>();
    Pump();
    return *inspector;
}

// BM_DoColorRGB with the inspector shown: the refresh only notes the colour
// for it; the inspection runs once per turn of the event loop, outside the
// timed refresh, as it does outside the main window's repaint. Goal: within
// 1.5 times BM_DoColorRGB's.
void BM_DoColorRGB_WithInspector(benchmark::State &state)
{
    frmMain &w = Window();
    frmInspector &inspector = ShowInspector(w, true);
    const int reports = g_reports;
    const Rgb &last = TimeRefreshes(state, w);
    Pump();
    if (!ShowsColor(w, last) || inspector.textColor() != (last.r | last.g << 8 | last.b << 16))
        state.SkipWithError("the inspector did not follow the refresh");
    ShowInspector(w, false);
    CheckReports(state, reports);
    state.counters["target"] = 30; // microseconds: 1.5 x BM_DoColorRGB's 20
}

// What one turn of the event loop costs after a refresh, the repaints
// included: without the inspector, and with it shown (its inspection and
// its repaint).
void BM_RefreshTurn(benchmark::State &state, bool withInspector)
{
    frmMain &w = Window();
    ShowInspector(w, withInspector);
    const int reports = g_reports;
    TimeRefreshes(state, w, Timed::WithTurn);
    ShowInspector(w, false);
    CheckReports(state, reports);
}

// The inspector's own update for a new colour: the whole inspection and the
// texts and swatches it writes; its repaint runs afterwards, untimed.
void BM_InspectorRefresh(benchmark::State &state)
{
    frmMain &w = Window();
    frmInspector &inspector = ShowInspector(w, true);
    const std::vector<qint32> colors = InspectColors();
    size_t n = 0;
    bool ok = true;
    for (auto _ : state) {
        inspector.setTextColor(colors[n++ & 63]);
        const auto t0 = Clock::now();
        inspector.RefreshNow();
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        ok &= inspector.findChild<QLabel *>(QStringLiteral("lblTextColor"))->text().size() == 7;
        if ((n & 63) == 0)
            Pump();
    }
    ShowInspector(w, false);
    if (!ok)
        state.SkipWithError("the inspector showed no colour");
}

// The ramp dragged from one end to the other one step at a time: each step
// runs DoColorHex and the refreshes nested in it.
void BM_RampSweep(benchmark::State &state)
{
    frmMain &w = Window();
    const int reports = g_reports;
    for (auto _ : state) {
        if (HexRamp(w)->value() == 0) {
            const QSignalBlocker quiet(HexRamp(w));
            HexRamp(w)->setValue(768);
        }
        QScrollBar *ramp = HexRamp(w);
        const auto t0 = Clock::now();
        for (int v = 0; v <= 768; ++v)
            ramp->setValue(v);
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        Pump();
    }
    if (!ShowsColor(w, {255, 255, 255}))
        state.SkipWithError("the sweep did not end on white");
    CheckReports(state, reports);
    state.counters["target"] = 40; // milliseconds
}

// Three digits typed into the green box over a selected old value: three key
// filters, three box changes and three refreshes.
void BM_TypeNumber(benchmark::State &state)
{
    frmMain &w = Window();
    const int reports = g_reports;
    QLineEdit *box = w.txtRGB(2);
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    box->setFocus(Qt::OtherFocusReason);
    Pump();
    size_t n = 0;
    for (auto _ : state) {
        const bool even = (n++ & 1) == 0;
        const auto t0 = Clock::now();
        box->selectAll();
        QTest::keyClicks(box, even ? QStringLiteral("123") : QStringLiteral("234"));
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        Pump();
    }
    const int expected = ((n - 1) & 1) == 0 ? 123 : 234;
    if (w.hsbRGB(2)->value() != expected || box->text() != QString::number(expected))
        state.SkipWithError("typing did not set the green component");
    CheckReports(state, reports);
}

// The program's own settings file: seven options and the window record.
QByteArray SettingsText()
{
    return "[Options]\r\n"
           "AlwaysOnTop=1\r\n"
           "ColorRed=255\r\n"
           "ColorGreen=128\r\n"
           "ColorBlue=0\r\n"
           "HexNotation=HTML\r\n"
           "SaveSettings=1\r\n"
           "SaveWindowPosition=1\r\n"
           "\r\n"
           "[Settings]\r\n"
           "WinMain=1380, 1650, 4765, 4230\r\n";
}

// The same sections behind 10,000 lines of someone else's settings: the
// look-up's worst case, where every line before the key is read.
QByteArray LargeText()
{
    QByteArray text;
    int lines = 0;
    for (int s = 0; lines < 10000 - 12; ++s) {
        text += "[Section" + QByteArray::number(s) + "]\r\n";
        ++lines;
        for (int k = 0; k < 19 && lines < 10000 - 12; ++k, ++lines)
            text += "Key" + QByteArray::number(k) + "=some value " + QByteArray::number(s * 19 + k) + "\r\n";
    }
    text += "\r\n";
    return text + SettingsText();
}

enum class IniSize { Small, Large };

QString MakeIniFile(IniSize size)
{
    const QString path =
        TempPath(size == IniSize::Small ? QStringLiteral("small.INI") : QStringLiteral("large.INI"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(size == IniSize::Small ? SettingsText() : LargeText());
    return path;
}

void BM_IniReadInt(benchmark::State &state, IniSize size)
{
    const QString file = MakeIniFile(size);
    const int reports = g_reports;
    qint16 value = 0;
    for (auto _ : state) {
        value = IniPrivateReadInt(file, QStringLiteral("Options"), QStringLiteral("ColorGreen"), 0);
        benchmark::DoNotOptimize(value);
    }
    if (value != 128)
        state.SkipWithError("read the wrong value");
    CheckReports(state, reports);
}

// Every write replaces the file (temporary file, fsync, rename).
void BM_IniWrite(benchmark::State &state, IniSize size)
{
    const QString file = MakeIniFile(size);
    const int reports = g_reports;
    size_t n = 0;
    bool ok = true;
    for (auto _ : state) {
        ok &= IniPrivateWrite(file, QStringLiteral("Options"), QStringLiteral("ColorRed"),
                              (n++ & 1) ? QStringLiteral("7") : QStringLiteral("200"));
    }
    const qint16 back = IniPrivateReadInt(file, QStringLiteral("Options"), QStringLiteral("ColorRed"), -1);
    if (!ok || back != (((n - 1) & 1) ? 7 : 200))
        state.SkipWithError("the write did not land");
    CheckReports(state, reports);
}

// A settings file of about `bytes` bytes: someone else's sections first,
// then the user's formats (all of them), the recent colours and the program's
// own settings, so that a line-by-line look-up reads nearly all of it.
QString MakeLargeSettingsFile(qint64 bytes, const QString &name)
{
    QByteArray own = "[UserFormats]\r\n";
    for (int i = 1; i <= kMaxUserFormats; ++i) {
        own += "Name" + QByteArray::number(i) + "=Format " + QByteArray::number(i) + "\r\n";
        own +=
            "Template" + QByteArray::number(i) + "=\"rgb({r}, {g}, {b}) " + QByteArray::number(i) + "\"\r\n";
    }
    own += "[Recent]\r\n";
    for (int i = 1; i <= kRecentColorsMax; ++i)
        own +=
            "Color" + QByteArray::number(i) + "=#" + QByteArray::number(0x100000 + i, 16).toUpper() + "\r\n";
    own += SettingsText();
    QByteArray text;
    text.reserve(bytes);
    for (int s = 0; text.size() + own.size() < bytes; ++s) {
        text += "[Section" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < 19; ++k)
            text += "Key" + QByteArray::number(k) + "=some value " + QByteArray::number(s * 19 + k) + "\r\n";
    }
    text += own;
    const QString path = TempPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return QString();
    return path;
}

// The file changes as another program would change it, one byte in place,
// so that nothing known of it before holds. The byte lies in a line no
// benchmark reads.
void TouchSettingsFile(const QString &path)
{
    const int fd = ::open(NativePath(path).constData(), O_WRONLY | O_CLOEXEC);
    static char digit = '0';
    digit = digit == '9' ? '0' : char(digit + 1);
    if (fd >= 0) {
        (void)::pwrite(fd, &digit, 1, 12); // "[Section0]\r\nK" -> the K
        ::close(fd);
    }
}

// One read of the file as every look-up once made it: the file read, then
// its lines up to the key, which lies near the end.
std::optional<QByteArray> ReadOnce(const QByteArray &native)
{
    const RegularFileContent content = ReadRegularFile(native, kProfileSizeLimit);
    return ProfileFindValue(content.bytes, "Settings", "WinMain");
}

// The actions' target: twice the median of a few such reads, in
// milliseconds.
double TwiceOneReadMs(const QString &path)
{
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ReadOnce(NativePath(path)));
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return 2 * ms[ms.size() / 2];
}

void BM_SettingsOneRead(benchmark::State &state, qint64 bytes)
{
    const QString path = MakeLargeSettingsFile(bytes, QStringLiteral("oneread.INI"));
    const QByteArray native = NativePath(path);
    std::optional<QByteArray> value;
    for (auto _ : state) {
        value = ReadOnce(native);
        benchmark::DoNotOptimize(value);
    }
    if (!value || *value != "1380, 1650, 4765, 4230")
        state.SkipWithError("read the wrong value");
}

// For comparison with the recent colour: one replacement of the file
// (temporary file, fsync, rename, fsync of the folder), nothing read.
void BM_SettingsOneWrite(benchmark::State &state, qint64 bytes)
{
    const QString path = MakeLargeSettingsFile(bytes, QStringLiteral("onewrite.INI"));
    const QByteArray native = NativePath(path);
    const RegularFileContent content = ReadRegularFile(native, kProfileSizeLimit);
    bool ok = content.state == FileReadState::Whole;
    for (auto _ : state)
        ok &= WriteFileSafely(native, content.bytes, StatRegularFile(native));
    if (!ok)
        state.SkipWithError("the write failed");
}

// What the Edit menu's opening reads: every user format, from a file that
// changed since the menu last opened (or, when `changed` is false, did not).
void BM_EditMenuOpening(benchmark::State &state, qint64 bytes, bool changed)
{
    const QString path = MakeLargeSettingsFile(bytes, QStringLiteral("editmenu.INI"));
    // In the row's unit: milliseconds, microseconds for the unchanged file.
    state.counters["target"] = TwiceOneReadMs(path) * (changed ? 1 : 1000);
    const QString before = IniFilePath;
    IniFilePath = path;
    const int reports = g_reports;
    qsizetype count = 0;
    for (auto _ : state) {
        if (changed) {
            state.PauseTiming();
            TouchSettingsFile(path);
            state.ResumeTiming();
        }
        count = OptUserFormatsGet().size();
        benchmark::DoNotOptimize(count);
    }
    IniFilePath = before;
    if (count != kMaxUserFormats)
        state.SkipWithError("did not read every format");
    CheckReports(state, reports);
}

// One colour sent to the recent list: read under the lock, merged and
// written back (temporary file, fsync, rename), as the Copy items do.
void BM_RecentColor(benchmark::State &state, qint64 bytes)
{
    const QString path = MakeLargeSettingsFile(bytes, QStringLiteral("recent.INI"));
    state.counters["target"] = TwiceOneReadMs(path);
    const int reports = g_reports;
    RecentColorStore store(path);
    qint32 color = 0;
    bool ok = true;
    for (auto _ : state)
        ok &= store.Add(color++ % 32);
    if (!ok || RecentColorsRead(path).colors().value(0) != (color - 1) % 32)
        state.SkipWithError("the colour did not land");
    CheckReports(state, reports);
}

// Points over the grid and a margin around it, so that misses are tested too.
std::vector<QPointF> HitPoints(const PaletteGrid &grid)
{
    std::mt19937 rng(20260101);
    std::uniform_real_distribution<double> x(-0.5, grid.columns() + 1.5);
    std::uniform_real_distribution<double> y(-0.5, grid.rows() + 1.5);
    std::vector<QPointF> points(1024);
    for (QPointF &p : points)
        p = QPointF(x(rng), y(rng));
    return points;
}

void HitTest(benchmark::State &state, const PaletteGrid &grid)
{
    const std::vector<QPointF> points = HitPoints(grid);
    size_t i = 0;
    for (auto _ : state) {
        const QPointF &p = points[i++ & 1023];
        std::optional<PaletteCell> cell = grid.hitTest(float(p.x()), float(p.y()));
        benchmark::DoNotOptimize(cell);
    }
    const auto hits = std::count_if(points.begin(), points.end(), [&](const QPointF &p) {
        return grid.hitTest(float(p.x()), float(p.y()));
    });
    if (hits == 0 || size_t(hits) == points.size())
        state.SkipWithError("the points should both hit and miss");
}

void BM_Palette48HitTest(benchmark::State &state)
{
    HitTest(state, Palette48Grid());
}
void BM_Palette125HitTest(benchmark::State &state)
{
    HitTest(state, Palette125Grid());
}

void BM_MarkColor(benchmark::State &state)
{
    std::vector<PaletteColor> cells;
    for (const PaletteTable *t : {&Palette48Table(), &Palette125Table()})
        for (int r = 1; r <= t->rows(); ++r)
            for (int c = 1; c <= t->columns(); ++c)
                cells.push_back(t->at(c, r));
    size_t i = 0;
    for (auto _ : state) {
        PaletteColor mark = MarkColor(cells[i++ % cells.size()]);
        benchmark::DoNotOptimize(mark);
    }
    if (!(MarkColor({128, 128, 128}) == PaletteColor{255, 255, 255}))
        state.SkipWithError("mid grey should get a white tick");
}

// Colour literals: 1024 colours spread over the cube, written in one format.
std::vector<QString> Literals(const char *format)
{
    const ColorFormat *f = FindColorFormat(QLatin1String(format));
    std::vector<QString> texts;
    for (quint32 i = 0; i < 1024; ++i)
        texts.push_back(f->write(qint32((i * 2654435761u) & 0xFFFFFF)));
    return texts;
}

void ParseAll(benchmark::State &state, const std::vector<QString> &texts)
{
    size_t i = 0;
    qint64 sum = 0;
    for (auto _ : state) {
        const ParseResult r = ParseColorLiteral(texts[i++ & 1023]);
        sum += r.color.value;
        benchmark::DoNotOptimize(sum);
    }
    for (size_t k = 0; k < texts.size(); ++k)
        if (ParseColorLiteral(texts[k]).color.value != qint32((k * 2654435761u) & 0xFFFFFF)) {
            state.SkipWithError("a literal read back as another colour");
            break;
        }
    state.SetItemsProcessed(state.iterations());
}

void BM_ParseHex(benchmark::State &state)
{
    ParseAll(state, Literals("html"));
    state.counters["target"] = 200; // nanoseconds: 5 million a second
}

void BM_ParseOklch(benchmark::State &state)
{
    ParseAll(state, Literals("css-oklch"));
    state.counters["target"] = 1000; // nanoseconds: 1 million a second
}

void BM_ParseCssRgb(benchmark::State &state)
{
    ParseAll(state, Literals("css-rgb"));
}

// Beyond sRGB: the gamut mapping's binary search.
void BM_ParseOklchOutOfGamut(benchmark::State &state)
{
    std::vector<QString> texts;
    for (int i = 0; i < 1024; ++i)
        texts.push_back(QStringLiteral("oklch(0.%1 0.3%2 %3)").arg(30 + i % 60).arg(i % 10).arg(i * 7 % 360));
    size_t i = 0;
    int mapped = 0;
    for (auto _ : state) {
        const ParseResult r = ParseColorLiteral(texts[i++ & 1023]);
        mapped += r.color.outOfGamut;
        benchmark::DoNotOptimize(mapped);
    }
    if (mapped < int(state.iterations() / 2))
        state.SkipWithError("most of these colours should need mapping");
}

// The literals of a stylesheet of 1000 rules, as a palette import searches it.
void BM_FindLiteralsStylesheet(benchmark::State &state)
{
    QString sheet;
    for (int i = 0; i < 1000; ++i)
        sheet += QStringLiteral(".c%1 { color: #%2; /* was red */ background: rgb(%3 %4 %5 / 50%); }\n")
                     .arg(i)
                     .arg(i * 2654435761u & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                     .arg(i % 256)
                     .arg(i * 7 % 256)
                     .arg(i * 13 % 256);
    qsizetype found = 0;
    for (auto _ : state) {
        found = FindColorLiterals(sheet).literals.size();
        benchmark::DoNotOptimize(found);
    }
    if (found != 2000)
        state.SkipWithError("each rule holds two literals");
    state.SetBytesProcessed(state.iterations() * sheet.size() * 2);
    state.counters["target"] = 5000; // microseconds for the whole sheet
}

// A swatch import of a 2 MB stylesheet with 10,000 colours, each held by a
// custom property: the search, the names and the duplicates kept once.
void BM_ImportSwatchesCss(benchmark::State &state)
{
    QByteArray sheet(":root {\n");
    for (int i = 0; sheet.size() < 2 * 1000 * 1000; ++i) {
        if (i < 10000)
            sheet += "  --brand-" + QByteArray::number(i) + ": #" +
                     QByteArray::number(i * 2654435761u & 0xFFFFFF, 16).rightJustified(6, '0') + ";\n";
        else
            sheet += "  /* spacing and type of the components, no colour in them at all */ --gap-" +
                     QByteArray::number(i) + ": 4px;\n";
    }
    sheet += "}\n";
    qsizetype taken = 0;
    for (auto _ : state) {
        taken = ImportSwatches(sheet).set.swatches.size();
        benchmark::DoNotOptimize(taken);
    }
    if (taken != 10000)
        state.SkipWithError("each of the 10,000 properties holds a colour of its own");
    state.SetBytesProcessed(state.iterations() * sheet.size());
    state.counters["target"] = 100; // milliseconds
}

// Every built-in format of one colour, as the Copy As menu writes its items.
void BM_FormatAllFormats(benchmark::State &state)
{
    quint32 i = 0;
    qsizetype length = 0;
    for (auto _ : state) {
        const qint32 color = qint32((i++ * 2654435761u) & 0xFFFFFF);
        for (const ColorFormat &f : ColorFormats())
            length += f.write(color).size();
        benchmark::DoNotOptimize(length);
    }
    if (ColorFormats().size() < 16)
        state.SkipWithError("the format table lost formats");
    state.counters["target"] = 2; // microseconds
}

// Text colours for the inspector rows: random, fixed, on white.
std::vector<qint32> InspectColors()
{
    std::mt19937 rng(15);
    std::vector<qint32> colors(64);
    for (qint32 &c : colors)
        c = qint32(rng() & 0xFFFFFF);
    return colors;
}

bool FixPasses(const ContrastSummary &s)
{
    return !s.fix || MeetsLevel(ContrastRatio(*s.fix, s.background), s.fixLevel);
}

// What the inspector works out on every refresh: contrast, APCA, the nearest
// passing colour and the nearest colour of every set.
void BM_Inspect(benchmark::State &state)
{
    const std::vector<qint32> colors = InspectColors();
    Inspect(colors[0], 0xFFFFFF); // the sets' tables are built on first use
    size_t i = 0;
    bool ok = true;
    for (auto _ : state) {
        const Inspection inspection = Inspect(colors[i++ & 63], 0xFFFFFF);
        ok &= FixPasses(inspection.contrast) && inspection.nearest.size() == kColorSets.size();
        benchmark::DoNotOptimize(inspection);
    }
    if (!ok)
        state.SkipWithError("a proposed fix does not pass");
}

// The command line's --contrast: the same without the sets.
void BM_SummarizeContrast(benchmark::State &state)
{
    const std::vector<qint32> colors = InspectColors();
    size_t i = 0;
    bool ok = true;
    for (auto _ : state) {
        const ContrastSummary summary = SummarizeContrast(colors[i++ & 63], 0xFFFFFF);
        ok &= FixPasses(summary);
        benchmark::DoNotOptimize(summary);
    }
    if (!ok)
        state.SkipWithError("a proposed fix does not pass");
}

void BM_NearestInSet(benchmark::State &state, ColorSetId set)
{
    const std::vector<qint32> colors = InspectColors();
    NearestInSet(set, colors[0]);
    size_t i = 0;
    for (auto _ : state) {
        const NearestColor nearest = NearestInSet(set, colors[i++ & 63]);
        benchmark::DoNotOptimize(nearest);
    }
}

double Min(const std::vector<double> &v)
{
    return *std::min_element(v.begin(), v.end());
}
double Max(const std::vector<double> &v)
{
    return *std::max_element(v.begin(), v.end());
}

benchmark::internal::Benchmark *WithRange(benchmark::internal::Benchmark *b)
{
    return b->ComputeStatistics("min", Min)->ComputeStatistics("max", Max);
}

// A failure's text far longer than an answer line holds: the cut must cost
// no more than the text's length.
void BM_EncodeInstanceAnswer(benchmark::State &state)
{
    const InstanceAnswer answer{InstanceAnswer::Kind::Failed, 0, QString(100000, QChar(0x00E9))};
    qsizetype size = 0;
    for (auto _ : state) {
        size = EncodeInstanceAnswer(answer).size();
        benchmark::DoNotOptimize(size);
    }
    if (size <= 0 || size > kMaxInstanceAnswerBytes)
        state.SkipWithError("the answer is not one line");
}

void Register()
{
    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    using benchmark::kNanosecond;
    WithRange(benchmark::RegisterBenchmark("BM_DoColorRGB", BM_DoColorRGB))
        ->UseManualTime()
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_DoColorRGB_WithPaint", BM_DoColorRGB_WithPaint))
        ->UseManualTime()
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_DoColorRGB_WithInspector", BM_DoColorRGB_WithInspector))
        ->UseManualTime()
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_RefreshTurn/main_window", BM_RefreshTurn, false))
        ->UseManualTime()
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_RefreshTurn/with_inspector", BM_RefreshTurn, true))
        ->UseManualTime()
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_InspectorRefresh", BM_InspectorRefresh))
        ->UseManualTime()
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_RampSweep", BM_RampSweep))
        ->UseManualTime()
        ->Unit(kMillisecond);
    WithRange(benchmark::RegisterBenchmark("BM_TypeNumber", BM_TypeNumber))
        ->UseManualTime()
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_IniReadInt/settings_file", BM_IniReadInt, IniSize::Small))
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_IniReadInt/10000_lines", BM_IniReadInt, IniSize::Large))
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_IniWrite/settings_file", BM_IniWrite, IniSize::Small))
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_IniWrite/10000_lines", BM_IniWrite, IniSize::Large))
        ->Unit(kMicrosecond);
    for (const auto &[name, bytes] :
         {std::pair{"1MB", qint64(1000000)}, std::pair{"16MB", qint64(16000000)}}) {
        const std::string size = name;
        WithRange(
            benchmark::RegisterBenchmark(("BM_SettingsOneRead/" + size).c_str(), BM_SettingsOneRead, bytes))
            ->Unit(kMillisecond);
        WithRange(
            benchmark::RegisterBenchmark(("BM_SettingsOneWrite/" + size).c_str(), BM_SettingsOneWrite, bytes))
            ->Unit(kMillisecond);
        WithRange(benchmark::RegisterBenchmark(("BM_EditMenuOpening/" + size).c_str(), BM_EditMenuOpening,
                                               bytes, true))
            ->Unit(kMillisecond);
        WithRange(benchmark::RegisterBenchmark(("BM_EditMenuOpening/" + size + "_unchanged").c_str(),
                                               BM_EditMenuOpening, bytes, false))
            ->Unit(kMicrosecond);
        WithRange(benchmark::RegisterBenchmark(("BM_RecentColor/" + size).c_str(), BM_RecentColor, bytes))
            ->Unit(kMillisecond);
    }
    WithRange(benchmark::RegisterBenchmark("BM_Palette48HitTest", BM_Palette48HitTest))->Unit(kNanosecond);
    WithRange(benchmark::RegisterBenchmark("BM_Palette125HitTest", BM_Palette125HitTest))->Unit(kNanosecond);
    WithRange(benchmark::RegisterBenchmark("BM_MarkColor", BM_MarkColor))->Unit(kNanosecond);
    WithRange(benchmark::RegisterBenchmark("BM_ParseHex", BM_ParseHex))->Unit(kNanosecond);
    WithRange(benchmark::RegisterBenchmark("BM_ParseOklch", BM_ParseOklch))->Unit(kNanosecond);
    WithRange(benchmark::RegisterBenchmark("BM_ParseCssRgb", BM_ParseCssRgb))->Unit(kNanosecond);
    WithRange(benchmark::RegisterBenchmark("BM_ParseOklchOutOfGamut", BM_ParseOklchOutOfGamut))
        ->Unit(kNanosecond);
    WithRange(benchmark::RegisterBenchmark("BM_FindLiteralsStylesheet", BM_FindLiteralsStylesheet))
        ->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_ImportSwatchesCss", BM_ImportSwatchesCss))->Unit(kMillisecond);
    WithRange(benchmark::RegisterBenchmark("BM_FormatAllFormats", BM_FormatAllFormats))->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_Inspect", BM_Inspect))->Unit(kMicrosecond);
    WithRange(benchmark::RegisterBenchmark("BM_SummarizeContrast", BM_SummarizeContrast))->Unit(kMicrosecond);
    WithRange(
        benchmark::RegisterBenchmark("BM_EncodeInstanceAnswer/100000_characters", BM_EncodeInstanceAnswer))
        ->Unit(kMicrosecond);
    for (ColorSetId set : kColorSets) {
        const std::string name = "BM_NearestInSet/" + ColorSetKey(set).toStdString();
        WithRange(benchmark::RegisterBenchmark(name.c_str(), BM_NearestInSet, set))->Unit(kMicrosecond);
    }
}

} // namespace

} // namespace tintora

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tintora::InstallFontSubstitutes();
    tintora::SetAppTitle(QStringLiteral("Tintora"));
    tintora::SetReportPresenter([](const QString &, const QString &prompt) {
        ++tintora::g_reports;
        std::fprintf(stderr, "report: %s\n", qPrintable(prompt));
    });
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    tintora::g_dir = &dir;
    tintora::Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete tintora::g_window;
    return tintora::g_reports == 0 ? 0 : 1;
}

// Every built-in format read back by the parser gives the colour it was
// written from, for every one of the 16,777,216 colours; html, vb and bare
// write exactly what the hex notations write. Built optimised and spread over
// threads; under the sanitizers (far slower) every 37th colour plus
// every grey and every colour with components of 0, 1, 127, 128, 254 or 255.
#include "ColorText.h"
#include "color/HexNotation.h"
#include "formats/Formats.h"
#include "formats/LiteralParser.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

using namespace tintora;

#if defined(__SANITIZE_ADDRESS__)
// The __has_feature test sits in an #if of its own because a preprocessor without that macro could
// not parse the call.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

class tst_ColorFormatsRoundTrip : public QObject
{
    Q_OBJECT
  private slots:
    void roundTrip_data();
    void roundTrip();
};

namespace
{

// The colours checked: all of them, or under the sanitizers a sample.
std::vector<qint32> Colours()
{
    std::vector<qint32> colours;
    if (!kSanitized) {
        // Filled by index rather than push_back: 16,777,216 entries of four bytes are 64 MiB,
        // allocated once.
        colours.resize(0x1000000);
        for (qint32 c = 0; c <= 0xFFFFFF; ++c)
            colours[c] = c;
        return colours;
    }
    // 37 is odd, so the steps run through every value of the low byte; this gives 453,439 colours.
    for (qint32 c = 0; c <= 0xFFFFFF; c += 37)
        colours.push_back(c);
    const int edges[] = {0, 1, 127, 128, 254, 255};
    for (int a : edges)
        for (int b : edges)
            for (int x = 0; x < 256; ++x) {
                // Red is the low byte, blue the third. One channel sweeps 0 to 255 while the
                // others hold edge values; repeats only cost a second check.
                colours.push_back(x | a << 8 | b << 16);
                colours.push_back(a | x << 8 | b << 16);
                colours.push_back(a | b << 8 | x << 16);
            }
    for (int x = 0; x < 256; ++x)
        colours.push_back(x | x << 8 | x << 16);
    return colours;
}

} // namespace

void tst_ColorFormatsRoundTrip::roundTrip_data()
{
    QTest::addColumn<int>("index");
    int i = 0;
    // The row carries a position, so roundTrip() relies on ColorFormats() keeping its order
    // between calls.
    for (const ColorFormat &f : ColorFormats())
        QTest::newRow(f.name) << i++;
}

void tst_ColorFormatsRoundTrip::roundTrip()
{
    QFETCH(int, index);
    const ColorFormat &format = ColorFormats()[index];
    // Static, so built once and shared by all rows; const, so the threads read it without a lock.
    static const std::vector<qint32> colours = Colours();
    const QString name = QString::fromLatin1(format.name);
    const bool notation = name == u"html" || name == u"vb" || name == u"bare";
    const HexNotation hexNotation = name == u"html" ? HexNotation::HTML
                                    : name == u"vb" ? HexNotation::VisualBasic
                                                    : HexNotation::None;

    std::atomic<qint64> failures{0};
    std::mutex mutex;
    QStringList examples;
    // hardware_concurrency() may return 0 when the count is unknown; the clamp then leaves one
    // thread.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        // t is copied because the loop goes on changing it; the locals held by reference live
        // until the joins.
        pool.emplace_back([&, t] {
            // Interleaved shares: of 8 threads, number 3 takes 3, 11, 19 and so on, so no index is
            // checked twice.
            for (size_t i = t; i < colours.size(); i += threads) {
                const qint32 c = colours[i];
                const QString text = format.write(c);
                const ParseResult r = ParseColorLiteral(text);
                const bool ok =
                    r.ok && r.color.value == c && (!notation || text == HexEntryText(c, hexNotation));
                // The counter rises for every failure, but only the first ten get an example.
                if (!ok && failures++ < 10) {
                    const std::lock_guard lock(mutex);
                    examples << QStringLiteral("%1 -> %2 -> %3")
                                    .arg(RrGgBb(c), text, r.ok ? RrGgBb(r.color.value) : r.error);
                }
            }
        });
    }
    // Joining first lets the main thread read examples without the mutex.
    for (std::thread &t : pool)
        t.join();
    QVERIFY2(failures == 0, qPrintable(QString::number(failures.load()) + QStringLiteral(" colours, e.g.\n") +
                                       examples.join(u'\n')));
    if (index == 0)
        qInfo("%zu colours%s", colours.size(), kSanitized ? " (sanitizer build: a sample)" : "");
}

QTEST_APPLESS_MAIN(tst_ColorFormatsRoundTrip)
#include "tst_colorformats_roundtrip.moc"

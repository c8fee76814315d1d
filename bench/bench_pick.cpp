// The loupe's side of picking from the screen: from a pointer motion to the
// loupe showing the new pixels (the session's motion handling, the zoom
// area's pixels and value texts, a synchronous repaint), on a 2560 x 1440
// still image. The goal is half a 60 Hz frame. The zoom area alone is timed
// at each scale too, since a 2x monitor has four times its pixels.
#include "picker/LoupeGeometry.h"
#include "picker/LoupeImage.h"
#include "picker/LoupeWindow.h"
#include "picker/PickSession.h"
#include "windowing/PointerGrab.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace tintora
{

namespace
{

using Clock = std::chrono::steady_clock;

// A grab that is always held and goes where it is told.
class BenchGrab : public PointerGrab
{
  public:
    void begin(int) override { emit grabbed(pos_); }
    void release() override {}
    QPoint position() override { return pos_; }
    void moveTo(QPoint p) override { pos_ = p; }

  private:
    QPoint pos_{100, 100};
};

QRgb Unique(int x, int y)
{
    return qRgb(x & 0xFF, y & 0xFF, (((x + y) & 1) << 7) | ((x >> 8) << 3) | (y >> 8));
}

ScreenFrame BenchFrame()
{
    ScreenFrame frame;
    frame.image = QImage(2560, 1440, QImage::Format_ARGB32);
    for (int y = 0; y < frame.image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(frame.image.scanLine(y));
        for (int x = 0; x < frame.image.width(); ++x)
            line[x] = Unique(x, y);
    }
    frame.monitors.append({QString(), frame.image.rect(), true});
    return frame;
}

double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// The path a pointer motion takes, wherever the pointer goes: small steps
// as a hand moves, now and then a jump across the screen and to its edges,
// where the loupe flips.
QPoint Step(size_t n)
{
    if (n % 97 == 0)
        return QPoint(int(n * 7919 % 2560), int(n * 104729 % 1440));
    const int x = int((n * 3) % 2560), y = int((n * 2 + n / 512) % 1440);
    return QPoint(x, y);
}

void BM_LoupeFollowsPointer(benchmark::State &state)
{
    auto *session = new PickSession(BenchFrame(), std::make_unique<BenchGrab>(), PickSettings());
    // The grab begins on the next turn of the event loop.
    for (int i = 0; i < 10 && !(session->loupe() && session->loupe()->isVisible()); ++i)
        QCoreApplication::processEvents();
    LoupeWindow *loupe = session->loupe();
    if (!loupe || !loupe->isVisible()) {
        state.SkipWithError("the loupe did not show");
        delete session;
        return;
    }
    size_t n = 1;
    QPoint last;
    for (auto _ : state) {
        last = Step(n++);
        const auto t0 = Clock::now();
        session->pointerMoved(last);
        loupe->repaint();
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        if ((n & 31) == 0)
            QCoreApplication::processEvents();
    }
    if (loupe->pointer() != last ||
        loupe->centrePixel() != std::optional<QRgb>(Unique(last.x(), last.y()) | 0xFF000000u))
        state.SkipWithError("the loupe does not show the pointer's pixel");
    state.counters["target"] = 8000; // microseconds: half a 60 Hz frame
    state.counters["scale"] = QGuiApplication::primaryScreen()->devicePixelRatio();
    delete session;
}

// The zoom area at a scale (in hundredths): area and cells as the loupe
// sizes them there.
void BM_LoupeZoomArea(benchmark::State &state)
{
    static const ScreenFrame frame = BenchFrame();
    const qreal scale = qreal(state.range(0)) / 100;
    const int area = int(std::lround(LoupeWindow::kArea * scale));
    const int cell = LoupeCellSize(10, scale);
    const int ring = std::max(1, int(std::lround(scale)));
    QImage target(area + 2, area + 2, QImage::Format_RGB32);
    size_t n = 1;
    for (auto _ : state) {
        const QPoint p = Step(n++);
        RenderLoupe(target, QPoint(1, 1), frame.image, p, area, cell, ring, false);
        benchmark::DoNotOptimize(target.constBits());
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

} // namespace

BENCHMARK(BM_LoupeFollowsPointer)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);
BENCHMARK(BM_LoupeZoomArea)
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min)
    ->ComputeStatistics("max", Max);

} // namespace tintora

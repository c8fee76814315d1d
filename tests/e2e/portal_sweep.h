#pragma once

// The colours the fake portal answers for the sweep, one pick each, and
// the bytes they must come back as: for every byte b, b/255 as a double
// and as a float, floats an ulp or two away, and values just inside half a
// step, in every component position.
#include <QList>
#include <array>
#include <cmath>

struct SweepPick {
    std::array<double, 3> sent;
    std::array<int, 3> expected;
};

inline QList<SweepPick> PortalSweep()
{
    QList<SweepPick> picks;
    for (int b = 0; b <= 255; ++b) {
        const float single = float(b) / 255.0f;
        const double values[] = {b / 255.0,
                                 double(single),
                                 double(std::nextafter(single, 0.0f)),
                                 double(std::nextafter(single, 2.0f)),
                                 double(std::nextafter(std::nextafter(single, 0.0f), 0.0f)),
                                 (b - 0.499) / 255.0,
                                 (b + 0.499) / 255.0};
        int i = 0;
        for (double v : values) {
            // The value goes round the three positions, the others carry
            // neighbours, so that a swapped or shifted component shows.
            const int other1 = (b + 85) % 256, other2 = (b + 170) % 256;
            SweepPick p;
            const int at = i++ % 3;
            for (int c = 0; c < 3; ++c) {
                const int byte = c == at ? b : c == (at + 1) % 3 ? other1 : other2;
                p.sent[size_t(c)] = c == at ? v : byte / 255.0;
                p.expected[size_t(c)] = byte;
            }
            picks.append(p);
        }
    }
    return picks;
}

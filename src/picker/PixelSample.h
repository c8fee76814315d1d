#pragma once

#include <QPoint>
#include <QtGlobal>
#include <optional>

namespace tintora
{

struct ScreenFrame;

// The sizes of a pick's sample: a square of 1, 3 or 5 device pixels
// centred on the pointer's. Anything else reads as 1.
int ValidSampleSize(int size);
// The size `steps` sizes larger (negative: smaller), within 1..5.
int SteppedSampleSize(int size, int steps);

// The colour (0x00BBGGRR) a pick takes at `centre`: the mean, in linear
// light, of the sample's pixels that a monitor shows; none when it shows
// none of them.
std::optional<qint32> SampleColor(const ScreenFrame &frame, QPoint centre, int size);

} // namespace tintora

#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace tintora
{

// The colours the user took on purpose, newest first, at most
// kRecentColorsMax of them, each once. Colours are 0x00BBGGRR values.
constexpr int kRecentColorsMax = 16;

class RecentColorList
{
  public:
    const QList<qint32> &colors() const { return colors_; }
    bool isEmpty() const { return colors_.isEmpty(); }

    // Puts the colour first; one already listed moves up instead of
    // appearing twice, and the oldest falls off beyond the limit. A value
    // outside 0..0xFFFFFF is refused. True when the list changed.
    bool Add(qint32 color);
    // True when there was anything to clear.
    bool Clear();

  private:
    QList<qint32> colors_;
};

// How one entry is stored: "#RRGGBB", upper case.
QString RecentColorStoredText(qint32 color);
// The colour of a stored entry: "#" and six hex digits of either case.
// Anything else (a damaged line, another program's notation) is no colour.
std::optional<qint32> RecentColorFromStored(const QString &text);

} // namespace tintora

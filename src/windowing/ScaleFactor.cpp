/*
 * Raises scale factors between 0 and 1 to 1 in two of Qt's environment variables, with a note on
 * stderr; it has to run before the application object is made, as Qt reads them then.
 */
#include "windowing/ScaleFactor.h"

#include <QList>
#include <QtGlobal>
#include <cstdio>

namespace tintora
{

namespace
{

// Zero, negative and unreadable factors give false, so they stay as they are and Qt deals with
// them.
bool BelowOne(const QByteArray &factor)
{
    bool ok = false;
    const double f = factor.trimmed().toDouble(&ok);
    return ok && f > 0 && f < 1;
}

void Keep(const char *name, std::optional<QByteArray> (*drawable)(const QByteArray &))
{
    if (!qEnvironmentVariableIsSet(name))
        return;
    const QByteArray value = qgetenv(name);
    const std::optional<QByteArray> kept = drawable(value);
    if (!kept)
        return;
    std::fprintf(stderr, "tintora: %s=%s has a factor below 1, at which Qt cannot draw widgets; using %s\n",
                 name, value.constData(), kept->constData());
    qputenv(name, *kept);
}

} // namespace

std::optional<QByteArray> DrawableScaleFactor(const QByteArray &value)
{
    if (!BelowOne(value))
        return std::nullopt;
    return QByteArray("1");
}

std::optional<QByteArray> DrawableScreenScaleFactors(const QByteArray &value)
{
    QList<QByteArray> entries = value.split(';');
    bool changed = false;
    // Entries may be named or bare: "eDP-1=0.5;HDMI-1=2" becomes "eDP-1=1;HDMI-1=2", and "0.5;2"
    // becomes "1;2". Order and count stay, since bare entries go by position.
    for (QByteArray &entry : entries) {
        const qsizetype equals = entry.indexOf('=');
        const QByteArray factor = equals < 0 ? entry : entry.mid(equals + 1);
        if (!BelowOne(factor))
            continue;
        entry = (equals < 0 ? QByteArray() : entry.left(equals + 1)) + "1";
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    return entries.join(';');
}

void KeepScaleFactorsDrawable()
{
    Keep("QT_SCALE_FACTOR", DrawableScaleFactor);
    Keep("QT_SCREEN_SCALE_FACTORS", DrawableScreenScaleFactors);
}

} // namespace tintora

// Picks through the program's own portal client, against whatever portal
// the session bus offers, and checks each answer.
//
//   portal_probe EXPECTATIONS
//
// One line per pick: "rgb R G B" (bytes), "cancelled", "failed", "nobus",
// "noportal", "tooold", "close" (starts a pick and abandons it), or "sweep"
// (the table of portal_sweep.h). Prints each mismatch; exit status 0 when
// every pick matched. Before the first pick the portal module must not be
// loaded, after it it must.
#include "portal_sweep.h"
#include "windowing/ColorPortal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <optional>

using namespace tintora;

namespace
{

bool ModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("tintora-portal.so");
}

QString Describe(const PortalAnswer &a)
{
    switch (a.status) {
    case PortalStatus::Picked:
        return QStringLiteral("rgb %1 %2 %3")
            .arg(a.color & 0xFF)
            .arg((a.color >> 8) & 0xFF)
            .arg((a.color >> 16) & 0xFF);
    case PortalStatus::Cancelled:
        return QStringLiteral("cancelled");
    case PortalStatus::Failed:
        return QStringLiteral("failed");
    case PortalStatus::NoBus:
        return QStringLiteral("nobus");
    case PortalStatus::NoPortal:
        return QStringLiteral("noportal");
    case PortalStatus::TooOld:
        return QStringLiteral("tooold");
    case PortalStatus::NoModule:
        return QStringLiteral("nomodule");
    }
    return QString();
}

std::optional<PortalAnswer> PickOnce(bool abandon)
{
    std::optional<PortalAnswer> answer;
    auto *request = new ColorPortalRequest;
    QEventLoop loop;
    QObject::connect(request, &ColorPortalRequest::finished, &loop, [&](const PortalAnswer &a) {
        answer = a;
        loop.quit();
    });
    QTimer::singleShot(abandon ? 300 : 10000, &loop, &QEventLoop::quit);
    request->start();
    loop.exec();
    delete request;
    if (abandon) {
        // Let the close request reach the portal before anything else does.
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit);
        settle.exec();
    }
    return answer;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QFile file(app.arguments().value(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "portal_probe: cannot read %s\n", qPrintable(file.fileName()));
        return 2;
    }
    QStringList expected;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line == QLatin1String("sweep")) {
            for (const SweepPick &p : PortalSweep())
                expected.append(
                    QStringLiteral("rgb %1 %2 %3").arg(p.expected[0]).arg(p.expected[1]).arg(p.expected[2]));
        } else if (!line.isEmpty()) {
            expected.append(line);
        }
    }
    if (ModuleLoaded()) {
        std::printf("the portal module was loaded before the first pick\n");
        return 1;
    }
    int mismatches = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const bool abandon = expected[i] == QLatin1String("close");
        const std::optional<PortalAnswer> answer = PickOnce(abandon);
        const QString got = abandon ? (answer ? Describe(*answer) : QStringLiteral("close"))
                                    : (answer ? Describe(*answer) : QStringLiteral("no answer"));
        if (got != expected[i]) {
            ++mismatches;
            std::printf(
                "pick %d: expected %s, got %s (%s)\n", i + 1, qPrintable(expected[i]), qPrintable(got),
                answer ? qPrintable(PortalMessage(*answer).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                       : "");
        }
        if (i == 0 && !ModuleLoaded()) {
            std::printf("the portal module is not loaded after a pick\n");
            ++mismatches;
        }
    }
    std::printf("%d picks, %d mismatches\n", int(expected.size()), mismatches);
    return mismatches == 0 ? 0 : 1;
}

#pragma once

// A grab that the test drives: it hands out the position the test set and
// records where the session asked the pointer to go.
#include "windowing/PointerGrab.h"

#include <QList>
#include <QTimer>

namespace tintora::test
{

class FakePointerGrab : public PointerGrab
{
  public:
    explicit FakePointerGrab(QPoint start, QString refusal = QString())
        : pos(start), refusal(std::move(refusal))
    {
    }

    void begin(int patienceMs) override
    {
        patience = patienceMs;
        ++begins;
        if (refusal.isEmpty()) {
            held = true;
            emit grabbed(pos);
        } else {
            emit refused(refusal);
        }
    }
    void release() override
    {
        ++releases;
        if (releasesOutside)
            ++*releasesOutside;
        held = false;
    }
    QPoint position() override { return pos; }
    void moveTo(QPoint p) override
    {
        moves.append(p);
        pos = p;
    }

    // The user's actions, as the X server reports them.
    void motion(QPoint p)
    {
        pos = p;
        emit moved(p);
    }
    void key(PickKey k, bool shift = false) { emit keyPressed(k, shift); }
    void click(Qt::MouseButton button, QPoint p)
    {
        pos = p;
        emit pressed(button, p);
        emit released(button, p);
    }

    QPoint pos;
    QString refusal;
    QList<QPoint> moves;
    int patience = -1;
    int begins = 0;
    int releases = 0;
    // Counts releases where the test can still read them once the grab has
    // gone with its session.
    int *releasesOutside = nullptr;
    bool held = false;
};

} // namespace tintora::test

#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace tintora
{

// What a key does while the pointer is grabbed for a pick.
enum class PickKey { None, Left, Right, Up, Down, Take, Cancel, Sample1, Sample3, Sample5 };

// Arrows (main block and keypad) move, Return, keypad Enter and Space take,
// Escape cancels, 1, 3 and 5 (main row and keypad) choose the sample's
// size; every other key does nothing.
PickKey PickKeyFromKeysym(quint32 keysym);

// The pointer and the keyboard, held for the picker: every motion, button
// and key of the whole screen comes here while the grab lasts, and the
// pointer shows a crosshair. Positions are device pixels of the root window.
// Releasing (or destroying the object) gives both back and restores the
// cursor, whatever state the grab had reached.
class PointerGrab : public QObject
{
    Q_OBJECT
  public:
    explicit PointerGrab(QObject *parent = nullptr) : QObject(parent) {}
    ~PointerGrab() override = default;

    // Tries to take both; while another program holds either, tries again
    // until `patienceMs` have passed. Ends in grabbed() or refused().
    virtual void begin(int patienceMs) = 0;
    virtual void release() = 0;
    // Where the pointer is now, asked of the server.
    virtual QPoint position() = 0;
    virtual void moveTo(QPoint position) = 0;

  signals:
    void grabbed(QPoint position);
    void refused(const QString &reason);
    void moved(QPoint position);
    void pressed(Qt::MouseButton button, QPoint position, bool shift = false);
    void released(Qt::MouseButton button, QPoint position);
    void wheeled(int steps, bool ctrl = false);
    void keyPressed(tintora::PickKey key, bool shift);
    // The display went away under the grab.
    void broken();
};

// The grab of the windowing system the program runs on; none off X11.
std::unique_ptr<PointerGrab> CreatePointerGrab();

} // namespace tintora

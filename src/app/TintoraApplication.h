#pragma once

#include <QApplication>

namespace tintora
{

// The application object. It catches whatever failure escapes an event
// handler that has no guard of its own, reports it, and lets the program go
// on: nothing is ever thrown through Qt's event loop.
class TintoraApplication : public QApplication
{
    Q_OBJECT
  public:
    TintoraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace tintora

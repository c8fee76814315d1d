#pragma once

// The main window's tests: a real main window on a temporary settings file,
// with failure reports recorded instead of shown, the exit path recorded
// instead of taken and the display facts of the real (offscreen) screen.
#include "mainwindow/frmMain.h"
#include "support/ReportRecorder.h"
#include "windowing/Display.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QObject>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace tintora::test
{

class MainWindowFixture
{
  public:
    MainWindowFixture();
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    void writeIni(const QByteArray &bytes);
    QByteArray readIni() const;

    // Creates, loads and shows the window and waits for its first paint;
    // the test fails when the paint does not come. Never null.
    frmMain *open();

    QTemporaryDir dir;
    QString iniPath;
    ReportRecorder reports;
    std::unique_ptr<frmMain> window;
    int exits = 0;

  private:
    DisplayCapsSource previousCaps_;
};

// The base of the main window's test classes: a fresh fixture for every test
// function, its window open unless the class asks to open it itself. A test
// function ends with no report left that it did not take (clear() them).
class MainWindowTest : public QObject
{
    Q_OBJECT
  protected:
    enum class Open { AtInit, ByTest };
    explicit MainWindowTest(Open open = Open::AtInit) : open_(open) {}

    // Runs once the window of a test function is open, before the test.
    virtual void windowOpened() {}

    std::unique_ptr<MainWindowFixture> fx;
    frmMain *w = nullptr;

  private slots:
    void init();
    void cleanup();

  private:
    Open open_;
};

// A control or menu item of the window by its object name, as qtbase's own
// dialog tests find theirs. A name the window lacks ends the test program:
// no test of it can go on.
template <class T> T *Find(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("the window has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

inline QAction *Item(const QObject *window, const char *name)
{
    return Find<QAction>(window, name);
}

// Options > Hex Notation by the name a data table gives it: "HTML", "VB" or
// "None".
inline void ChooseNotation(const QObject *window, const QString &notation)
{
    if (notation == QStringLiteral("HTML"))
        Item(window, "mnuOptionsHexNotationHTML")->trigger();
    else if (notation == QStringLiteral("VB"))
        Item(window, "mnuOptionsHexNotationVisualBasic")->trigger();
    else if (notation == QStringLiteral("None"))
        Item(window, "mnuOptionsHexNotationNone")->trigger();
    else
        qFatal("no notation named %s", qPrintable(notation));
}

// The clipboard's plain text, or none.
inline QString ClipText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? data->text() : QString();
}

// The access key a menu caption marks ("&&" is a literal "&"), upper-case;
// none when it marks none.
inline QChar AccessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return QChar();
}

inline void SetColor(frmMain *w, int r, int g, int b)
{
    w->hsbRGB(1)->setValue(r);
    w->hsbRGB(2)->setValue(g);
    w->hsbRGB(3)->setValue(b);
}

// Runs `inside` on the modal dialog once it is up, from the event loop its
// exec() runs.
inline void WhenDialogOpens(std::function<void(QDialog *)> inside)
{
    QTimer::singleShot(0, [inside] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            WhenDialogOpens(inside);
            return;
        }
        inside(dialog);
    });
}

} // namespace tintora::test

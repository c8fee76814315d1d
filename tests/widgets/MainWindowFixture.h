#pragma once

// A real main window on a temporary settings file, with failure reports
// recorded instead of shown and the exit path recorded instead of taken.
#include "errors/ErrHandler.h"
#include "mainwindow/frmMain.h"
#include "settings/Options.h"
#include "windowutil/FRMS.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace tintora::test
{

struct Report {
    QString caption;
    QString prompt;
};

class MainWindowFixture
{
  public:
    MainWindowFixture()
    {
        iniPath = dir.path() + QStringLiteral("/tintora.INI");
        IniFilePath = iniPath;
        ResetOptionCaches();
        oldPresenter = SetReportPresenter([this](const QString &c, const QString &p) {
            reports.append({c, p});
        });
        frmMain::SetExitHandler([this] { ++exits; });
    }
    ~MainWindowFixture()
    {
        window.reset();
        SetReportPresenter(oldPresenter);
        frmMain::SetExitHandler({});
    }

    void writeIni(const QByteArray &bytes)
    {
        QFile f(iniPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readIni() const
    {
        QFile f(iniPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Creates, loads and shows the window and waits for its first paint.
    // Tests check FirstPaintDone() afterwards.
    frmMain *open()
    {
        window = std::make_unique<frmMain>();
        window->Show();
        if (QTest::qWaitForWindowExposed(window.get()))
            (void)QTest::qWaitFor([this] { return window->FirstPaintDone(); }, 5000);
        return window.get();
    }

    QTemporaryDir dir;
    QString iniPath;
    std::unique_ptr<frmMain> window;
    QList<Report> reports;
    int exits = 0;
    ReportPresenter oldPresenter;
};

inline QString DisplayText(const QLabel *label)
{
    return label->text();
}

inline void SetColor(frmMain *w, int r, int g, int b)
{
    w->hsbRGB(1)->setValue(r);
    w->hsbRGB(2)->setValue(g);
    w->hsbRGB(3)->setValue(b);
}

} // namespace tintora::test

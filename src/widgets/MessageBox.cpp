#include "widgets/MessageBox.h"

#include "errors/ErrHandler.h"

#include <QApplication>
#include <QMessageBox>

namespace tintora
{

void ShowCriticalBox(const QString &caption, const QString &prompt)
{
    QMessageBox box(QMessageBox::Critical, caption, prompt, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorReportBox"));
    // Reports use CR LF; a plain LF keeps the box's own text layout tidy.
    box.setText(QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.exec();
}

void InstallMessageBoxPresenter()
{
    SetReportPresenter([](const QString &caption, const QString &prompt) {
        StderrReportPresenter(caption, prompt);
        ShowCriticalBox(caption, prompt);
    });
}

} // namespace tintora

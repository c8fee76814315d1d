/*
 * Sends warnings through one replaceable presenter held for the whole process, which starts out as
 * a modal message box.
 */
#include "widgets/WarningBox.h"

#include "widgets/FRMS.h"

#include <QMessageBox>

namespace tintora
{

namespace
{

void ShowWarningBox(QWidget *parent, const QString &text, const QString &detail)
{
    QMessageBox box(QMessageBox::Warning, AppTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("WarningBox"));
    box.setInformativeText(detail);
    box.exec();
}

WarningPresenter &Presenter()
{
    // Made on first use, so it is ready even for a warning raised during static initialization.
    static WarningPresenter presenter = ShowWarningBox;
    return presenter;
}

} // namespace

void ShowWarning(QWidget *parent, const QString &text, const QString &detail)
{
    Presenter()(parent, text, detail);
}

WarningPresenter SetWarningPresenter(WarningPresenter presenter)
{
    // The old presenter is taken out before the new one goes in, so the caller can hand it back
    // later to restore it.
    WarningPresenter old = std::move(Presenter());
    Presenter() = presenter ? std::move(presenter) : WarningPresenter(ShowWarningBox);
    return old;
}

} // namespace tintora

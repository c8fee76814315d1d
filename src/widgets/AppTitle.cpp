// The application title, kept for the whole process.
#include "widgets/AppTitle.h"

#include "errors/ErrHandler.h"

namespace tintora
{

namespace
{

QString &Title()
{
    static QString title = QStringLiteral("Tintora");
    return title;
}

} // namespace

QString AppTitle()
{
    return Title();
}

void SetAppTitle(const QString &title)
{
    Title() = title;
    SetReportCaption(title);
}

} // namespace tintora

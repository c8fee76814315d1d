// The window's side of the single instance; the instance itself is below.
#include "widgets/FormPreviousInstance.h"

#include "errors/Guard.h"
#include "instance/AppInstance.h"
#include "instance/SingleInstance.h"
#include "widgets/AppTitle.h"

#include <QWidget>

namespace tintora
{

bool FormPreviousInstance(QWidget *window, bool activate)
{
    // Stays false when becomePrimary succeeds, meaning this process is now the single instance and
    // no title is touched.
    bool result = false;
    Guard("FRMS", "FormPreviousInstance", [&] {
        if (AppInstance().becomePrimary())
            return;
        result = true;
        if (!activate)
            return;
        // Must be read before the title is overwritten, because the running instance is asked for
        // by this original title.
        const QString saved = AppTitle();
        SetAppTitle(QStringLiteral("...duplicate"));
        if (window)
            window->setWindowTitle(QStringLiteral("...duplicate"));
        AskRunningInstance(saved);
    });
    return result;
}

} // namespace tintora

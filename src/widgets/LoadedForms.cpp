// The loaded windows, in the order they were loaded.
#include "widgets/LoadedForms.h"

#include "errors/Guard.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace tintora
{

namespace
{

// The mark lives on the window as a dynamic property, so it goes away with the window; a window
// never marked reads as false.
constexpr char kUnloadingProperty[] = "unloading";

// QPointer entries turn null when their window is destroyed, so no window has to be removed from
// the list by hand.
std::vector<QPointer<QWidget>> &LoadedForms()
{
    static std::vector<QPointer<QWidget>> forms;
    return forms;
}

void PruneLoadedForms()
{
    auto &forms = LoadedForms();
    std::erase_if(forms, [](const QPointer<QWidget> &w) { return w.isNull(); });
}

} // namespace

void FormUnload(qint16 mode)
{
    Guard("FRMS", "FormUnload", [&] {
        if (mode != 1 && mode != 3)
            return; // mode 2 closes MDI children only, and there are none
        PruneLoadedForms();
        // A copy, since closing a window can run code that changes the list while the loop is
        // going.
        const auto forms = LoadedForms();
        // An empty list gives -1, so the loop does not run.
        for (qint16 i = qint16(forms.size() - 1); i >= 0; --i) {
            QWidget *form = forms[size_t(i)];
            // Closing one window may have destroyed another further down the copy, whose entry is
            // then null.
            if (!form || FormUnloading(form))
                continue;
            form->close();
        }
    });
}

void RegisterLoadedForm(QWidget *window)
{
    PruneLoadedForms();
    LoadedForms().emplace_back(window);
}

void SetFormUnloading(QWidget *window, bool unloading)
{
    if (window)
        window->setProperty(kUnloadingProperty, unloading);
}

bool FormUnloading(const QWidget *window)
{
    return window && window->property(kUnloadingProperty).toBool();
}

} // namespace tintora

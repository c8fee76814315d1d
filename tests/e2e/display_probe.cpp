// Builds the display properties dialog on the real display and prints what
// its value labels say, one "name=text" a line, for display_properties.sh.
// With --show it also shows the dialog until it is closed.
#include "dialogs/frmPropertiesDisplay.h"

#include <QApplication>
#include <QLabel>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tintora::frmPropertiesDisplay dialog(nullptr);
    for (const char *name : {"lblResolution", "lblColors", "lblHorizontalDPI", "lblVerticalDPI"}) {
        const QLabel *label = dialog.findChild<QLabel *>(QLatin1String(name));
        std::printf("%s=%s\n", name, label ? qPrintable(label->text()) : "(missing)");
    }
    std::fflush(stdout);
    if (app.arguments().contains(QStringLiteral("--show")))
        return dialog.exec() >= 0 ? 0 : 1;
    return 0;
}

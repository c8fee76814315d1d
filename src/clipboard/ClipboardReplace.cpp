#include "clipboard/ClipboardReplace.h"

#include <QClipboard>
#include <QGuiApplication>
#include <exception>

namespace tintora
{

void ReplaceClipboard(std::unique_ptr<QMimeData> data)
{
    try {
        // Without an application object there is no clipboard to write.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return;
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            return;
        // One mime data object drops the old owner's formats as it takes the
        // selection, so "clear, then set" cannot leave a stale format behind.
        clipboard->setMimeData(data.release(), QClipboard::Clipboard);
    } catch (const std::exception &) {
        // A copy that could not be made changes nothing and shows nothing.
    }
}

} // namespace tintora

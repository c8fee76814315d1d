/*
 * Puts a copy text on the clipboard as plain text, with a label's escaped ampersand undone first.
 */
#include "clipboard/ClipboardText.h"

#include "clipboard/ClipboardReplace.h"

#include <QMimeData>
#include <memory>

namespace tintora
{

QString ClipboardExportText(const QString &copyText)
{
    // "&&HD57B3A" becomes "&HD57B3A"; a single leading "&" stays.
    if (copyText.startsWith(QStringLiteral("&&")))
        return copyText.mid(1);
    return copyText;
}

void ClipboardCopyText(const QString &copyText)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(ClipboardExportText(copyText));
    ReplaceClipboard(std::move(data));
}

} // namespace tintora

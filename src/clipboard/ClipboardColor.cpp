/*
 * Reads the clipboard text once, turns blank text away before any parsing, and ends either failure
 * in a warning and an empty optional, so a caller only has to test for a value.
 */
#include "clipboard/ClipboardColor.h"

#include "settings/UserFormatOptions.h"
#include "widgets/WarningBox.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tintora
{

QString NoClipboardColorText(bool hasText)
{
    return hasText ? QStringLiteral("The clipboard holds no color Tintora can read.")
                   : QStringLiteral("The clipboard holds no text.");
}

std::optional<PastedColor> PasteClipboardColor(QWidget *parent)
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        ShowWarning(parent, NoClipboardColorText(false));
        return std::nullopt;
    }
    // The parser gets the untrimmed text; the trim above only decides whether there is any.
    const PastedColor pasted = ReadPastedColor(text, OptUserFormatsGet());
    if (!pasted.ok) {
        ShowWarning(parent, NoClipboardColorText(true), pasted.error);
        return std::nullopt;
    }
    return pasted;
}

} // namespace tintora

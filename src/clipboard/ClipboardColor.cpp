#include "clipboard/ClipboardColor.h"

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

std::optional<ParsedColor> PasteClipboardColor(QWidget *parent)
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        ShowWarning(parent, NoClipboardColorText(false));
        return std::nullopt;
    }
    const ParseResult result = ParseColorLiteral(text);
    if (!result.ok) {
        ShowWarning(parent, NoClipboardColorText(true), ParseErrorMessage(text, result));
        return std::nullopt;
    }
    return result.color;
}

} // namespace tintora

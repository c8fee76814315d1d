// Edit > Copy As and Edit > Paste Color, made as the Edit menu first opens.
#include "mainwindow/LiteralMenu.h"

#include "mainwindow/frmMain.h"

#include "clipboard/ClipboardColor.h"
#include "clipboard/ClipboardReplace.h"
#include "color/HexNotation.h"
#include "formats/Formats.h"
#include "formats/PastedColor.h"
#include "settings/UserFormatOptions.h"
#include "widgets/SubmenuPlacement.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QSet>

namespace tintora
{

namespace
{

const QKeySequence &CopyHexShortcut()
{
    static const QKeySequence shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    return shortcut;
}

// Between a Copy As item's caption and its value: an em space.
constexpr QChar kCopyAsGap(0x2003);

// The Copy As format that writes what the hex label of the notation shows.
const char *NotationFormatName(HexNotation notation)
{
    switch (notation) {
    case HexNotation::HTML:
        return "html";
    case HexNotation::VisualBasic:
        return "vb";
    case HexNotation::None:
        break;
    }
    return "bare";
}

// A written colour shown in a menu caption: "&" stands for itself.
QString MenuText(const QString &text)
{
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The caption's access key, upper case; none for a caption without one.
QChar AccessKeyOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return QChar();
}

// A user format's name as a caption, its access key on the first letter or
// digit still free in the menu (none when every one is taken).
QString UserFormatCaption(const QString &name, QSet<QChar> &taken)
{
    QString caption;
    bool keyed = false;
    for (QChar c : name) {
        if (!keyed && c.isLetterOrNumber() && !taken.contains(c.toUpper())) {
            caption += QLatin1Char('&');
            taken.insert(c.toUpper());
            keyed = true;
        }
        caption += c == QLatin1Char('&') ? QStringLiteral("&&") : QString(c);
    }
    return caption;
}

// "css-rgb-legacy" -> "CssRgbLegacy", for the item's object name.
QString FormatObjectName(const char *formatName)
{
    QString out;
    for (const QString &part : QString::fromLatin1(formatName).split(QLatin1Char('-'), Qt::SkipEmptyParts))
        out += part.left(1).toUpper() + part.mid(1);
    return QStringLiteral("mnuEditCopyAs") + out;
}

void CopyExactText(const QString &text)
{
    // Not ClipboardCopyText: a written colour goes out as written, a leading
    // "&&" of a user's template included.
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    ReplaceClipboard(std::move(data));
}

} // namespace

LiteralMenu::LiteralMenu(frmMain &window, QMenu *edit) : QObject(&window), window_(window), mnuEdit(edit)
{
    mnuEditCopyAs = mnuEdit->addMenu(QStringLiteral("Copy &As"));
    mnuEditCopyAs->setObjectName(QStringLiteral("mnuEditCopyAs"));
    mnuEditCopyAs->menuAction()->setObjectName(QStringLiteral("mnuEditCopyAs"));
    mnuEditPasteColor = mnuEdit->addAction(QStringLiteral("&Paste Color"));
    mnuEditPasteColor->setObjectName(QStringLiteral("mnuEditPasteColor"));
    mnuEditPasteColor->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    mnuEditPasteColor->setShortcutContext(Qt::WindowShortcut);
    connect(mnuEditPasteColor, &QAction::triggered, this, &LiteralMenu::mnuEditPasteColor_Click);
    // Made when the Edit menu first opens, and written each time Copy As
    // opens: nothing of it costs the start or the refresh.
    connect(mnuEdit, &QMenu::aboutToShow, this, &LiteralMenu::buildCopyAsItems);
    connect(mnuEditCopyAs, &QMenu::aboutToShow, this, &LiteralMenu::showCopyAsCaptions);
    KeepSubmenuBesideParent(mnuEditCopyAs, mnuEdit);
    // The window holds the shortcut, so it works before the Edit menu was
    // ever opened; Copy As shows it beside the format that copies the same
    // text.
    QAction *copyHex = new QAction(&window);
    copyHex->setObjectName(QStringLiteral("actCopyHexValue"));
    copyHex->setShortcut(CopyHexShortcut());
    copyHex->setShortcutContext(Qt::WindowShortcut);
    window.addAction(copyHex);
    connect(copyHex, &QAction::triggered, this, &LiteralMenu::copyHexRequested);
}

void LiteralMenu::buildCopyAsItems()
{
    if (copyAsItems_.empty()) {
        for (const ColorFormat &format : ColorFormats()) {
            QAction *item = mnuEditCopyAs->addAction(QString::fromUtf8(format.caption));
            item->setObjectName(FormatObjectName(format.name));
            connect(item, &QAction::triggered, this, [this, write = format.write] {
                CopyExactText(write(window_.SelectedColor()));
                window_.AddRecentColor(window_.SelectedColor());
            });
            copyAsItems_.emplace_back(item, &format);
        }
    }
    // The user's formats are read afresh: the settings file may have been
    // edited meanwhile.
    for (auto &[item, tmpl] : copyAsUserItems_)
        delete item;
    copyAsUserItems_.clear();
    delete mnuEditCopyAs->findChild<QAction *>(QStringLiteral("mnuEditCopyAsSep1"),
                                               Qt::FindDirectChildrenOnly);
    const QList<UserColorFormat> formats = OptUserFormatsGet();
    if (formats.isEmpty())
        return;
    QAction *separator = mnuEditCopyAs->addSeparator();
    separator->setObjectName(QStringLiteral("mnuEditCopyAsSep1"));
    QSet<QChar> taken;
    for (const auto &[item, format] : copyAsItems_)
        taken.insert(AccessKeyOf(QString::fromUtf8(format->caption)));
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const QString caption = UserFormatCaption(formats[i].name, taken);
        QAction *item = mnuEditCopyAs->addAction(caption);
        item->setData(caption); // the caption without the value ShowCopyAsCaptions adds
        item->setObjectName(QStringLiteral("mnuEditCopyAsUser") + QString::number(i + 1));
        const QString tmpl = formats[i].tmpl;
        connect(item, &QAction::triggered, this, [this, tmpl] {
            CopyExactText(ApplyColorTemplate(tmpl, window_.SelectedColor()));
            window_.AddRecentColor(window_.SelectedColor());
        });
        copyAsUserItems_.emplace_back(item, tmpl);
    }
}

void LiteralMenu::showCopyAsCaptions()
{
    // The caption, then what the item copies beside it: not in the
    // shortcut's column, which would make the menu as wide as the longest
    // caption and the longest value side by side.
    const qint32 color = window_.SelectedColor();
    const QLatin1String notationFormat(NotationFormatName(window_.CurrentNotation()));
    for (const auto &[item, format] : copyAsItems_) {
        QString text = QString::fromUtf8(format->caption) + kCopyAsGap + MenuText(format->write(color));
        if (notationFormat == QLatin1String(format->name))
            text += u'\t' + CopyHexShortcut().toString(QKeySequence::NativeText);
        item->setText(text);
    }
    for (const auto &[item, tmpl] : copyAsUserItems_)
        item->setText(item->data().toString() + kCopyAsGap + MenuText(ApplyColorTemplate(tmpl, color)));
}

void LiteralMenu::mnuEditPasteColor_Click()
{
    if (const std::optional<PastedColor> pasted = PasteClipboardColor(&window_))
        emit colorPasted(*pasted);
}

} // namespace tintora

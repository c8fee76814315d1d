/*
 * Gives widgets the role, name and description that assistive technology reads. Roles wait in one
 * shared table, by class name, until Qt asks the factory here for an interface; names and
 * descriptions are set on the widget itself.
 */
#include "widgets/AccessibleText.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QWidget>

namespace tintora
{

namespace
{

QHash<QString, QAccessible::Role> &Roles()
{
    static QHash<QString, QAccessible::Role> roles;
    return roles;
}

// Null, for a class not in the table or an object that is no widget, leaves the choice to Qt.
QAccessibleInterface *RoleFactory(const QString &className, QObject *object)
{
    const auto found = Roles().constFind(className);
    auto *widget = qobject_cast<QWidget *>(object);
    if (found == Roles().cend() || !widget)
        return nullptr;
    return new QAccessibleWidget(widget, *found);
}

} // namespace

void SetAccessibleRole(const char *className, QAccessible::Role role)
{
    // Tested before the insert: the table is empty only on the first call, so the factory is
    // installed once.
    if (Roles().isEmpty())
        QAccessible::installFactory(RoleFactory);
    Roles().insert(QString::fromLatin1(className), role);
}

QString CaptionName(const QString &caption)
{
    QString name;
    name.reserve(caption.size());
    // "&Black && White" becomes "Black & White"; an "&" at the very end has nothing to mark and
    // stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a literal ampersand; a lone "&" marks the access key.
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != u'&') {
                name += caption[i];
                continue;
            }
        }
        name += caption[i];
    }
    // Trimmed before the colon test and again after it: "Size : " becomes "Size :", then "Size ",
    // then "Size".
    name = name.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name.trimmed();
}

void SetAccessibleName(QWidget *control, const QString &name)
{
    if (control && control->accessibleName() != name)
        control->setAccessibleName(name);
}

void SetAccessibleDescription(QWidget *control, const QString &description)
{
    if (control && control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

void NameAfterCaption(QWidget *control, const QLabel *caption, const QString &value)
{
    const QString name = caption ? CaptionName(caption->text()) : QString();
    SetAccessibleName(control, value.isEmpty() ? name : name + QStringLiteral(": ") + value);
}

} // namespace tintora

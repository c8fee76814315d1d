#include "os/OwnEnvironment.h"

#include <QHash>
#include <QtGlobal>

namespace tintora
{

namespace
{

// What was set here, by name.
QHash<QByteArray, QByteArray> &Own()
{
    static QHash<QByteArray, QByteArray> own;
    return own;
}

} // namespace

bool SetOwnEnvironmentDefault(const char *name, const QByteArray &value)
{
    if (qEnvironmentVariableIsSet(name))
        return false;
    qputenv(name, value);
    Own().insert(name, value);
    return true;
}

QProcessEnvironment GivenEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = Own().constBegin(); it != Own().constEnd(); ++it) {
        // Whoever changed the variable since has made it theirs.
        if (qEnvironmentVariableIsSet(it.key().constData()) && qgetenv(it.key().constData()) == it.value())
            environment.remove(QString::fromLatin1(it.key()));
    }
    return environment;
}

} // namespace tintora

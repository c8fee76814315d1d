/*
 * Keeps the process's instance guard and request exchange in function-local statics, each built on
 * first use.
 */
#include "widgets/AppInstance.h"

#include "os/SingleInstance.h"

#include <QCoreApplication>
#include <QPointer>

namespace tintora
{

namespace
{

QString &Key()
{
    static QString key = QStringLiteral("tintora");
    return key;
}

} // namespace

SingleInstance &AppInstance()
{
    // The guard is a child of the application object; once that deletes it, the QPointer reads
    // null instead of dangling.
    static QPointer<SingleInstance> instance;
    if (!instance)
        instance = new SingleInstance(Key(), QString(), QCoreApplication::instance());
    return *instance;
}

void SetAppInstanceKey(const QString &key)
{
    Key() = key;
}

AppInstanceExchange &AppInstanceExchanged()
{
    static AppInstanceExchange exchange;
    return exchange;
}

void SetAppInstanceRequest(const InstanceRequest &request)
{
    AppInstanceExchanged().request = request;
}

} // namespace tintora

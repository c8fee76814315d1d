/*
 * Holds the process's one guard, its key and its one exchange record in function-local statics
 * made on first use. The key is read when a guard is built, so it has to be set earlier. A start
 * stores its request, then asks, and the answer lands in the same record.
 */
#include "instance/AppInstance.h"

#include "instance/SingleInstance.h"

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

QPointer<SingleInstance> &Held()
{
    static QPointer<SingleInstance> instance;
    return instance;
}

} // namespace

SingleInstance &AppInstance()
{
    QPointer<SingleInstance> &instance = Held();
    // The QPointer turns null once the guard is deleted, so a later call builds a new one.
    if (!instance)
        instance = new SingleInstance(Key(), QString(), QCoreApplication::instance());
    return *instance;
}

void DropAppInstance()
{
    delete Held().data();
}

void SetAppInstanceKey(const QString &key)
{
    Key() = key;
}

bool AppInstanceRunsAlready()
{
    return SingleInstance(Key()).otherInstanceListens();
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

void AskRunningInstance(const QString &caption)
{
    // A report box here would keep this start from ending: a silent
    // instance gets a warning at most.
    AppInstanceExchange &exchange = AppInstanceExchanged();
    const bool pick = exchange.request.kind == InstanceRequest::Kind::Pick;
    exchange.asked = true;
    // A pick passes -1 since the user sets its pace.
    exchange.answer = AppInstance().askPrimary(exchange.request, 1500, pick ? -1 : 1500);
    if (!exchange.answer && exchange.request.kind == InstanceRequest::Kind::Activate)
        qWarning("%s: the running instance did not answer", qPrintable(caption));
}

} // namespace tintora

#pragma once

// A file's whole content read or written in one go, for tests that set up
// and inspect files byte for byte.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace tintora::test
{

// The file's bytes; "<unreadable>" when it cannot be read, which no test
// expects.
inline QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Makes `bytes` the file's whole content; a test that cannot set up its file
// stops.
inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace tintora::test

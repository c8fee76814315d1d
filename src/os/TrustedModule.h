#pragma once

#include <QByteArray>
#include <QString>

namespace tintora
{

// A shared module opened by OpenTrustedModule, or why none was.
struct TrustedModule {
    void *handle = nullptr; // for ModuleSymbol; never closed
    bool missing = false;   // no file by that name: nothing was refused
    QString error;          // in plain words, when handle is null
};

// Opens the module at `path` (absolute, the file system's own bytes) only
// when nobody but root and this process's user could have put it there: the
// file, and every folder from `topFolder` down to it, are owned by one of
// them and writable by no one else. The file is opened without following a
// link and must be a regular file (a FIFO would block the loader forever);
// `topFolder` must hold `path`.
TrustedModule OpenTrustedModule(const QByteArray &path, const QByteArray &topFolder);

// The address of `symbol` in a module opened above, or null with `error`
// naming the symbol that is missing.
void *ModuleSymbol(const TrustedModule &module, const char *symbol, QString *error);

} // namespace tintora

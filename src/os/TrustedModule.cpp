/*
 * Loads a shared module after checking owner and mode on the way to it. OpenTrustedModule first
 * judges the path by its text, then tells a missing file apart from a refused one, then walks down
 * folder by folder through open descriptors and hands the path to dlopen. The first check that
 * fails ends the call with its reason in the result. ModuleSymbol then looks names up through the
 * handle.
 */
#include "os/TrustedModule.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora
{

namespace
{

QString Shown(const QByteArray &path)
{
    return QFile::decodeName(path);
}

QString SystemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why a file or folder that others could have changed is refused, or empty.
QString Untrusted(const struct stat &info, const QByteArray &path, const char *what)
{
    if (info.st_uid != 0 && info.st_uid != ::geteuid())
        return QStringLiteral("%1 %2 belongs to another user").arg(QLatin1String(what), Shown(path));
    // Mode 0755 passes and 0775 does not. The sticky bit makes no difference: a folder with mode
    // 1777 is refused too.
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("%1 %2 can be written by other users").arg(QLatin1String(what), Shown(path));
    return QString();
}

// Owns one descriptor and closes it when replaced or destroyed, so the early returns below need no
// cleanup. Copying is off because two owners would close the same number twice.
class Descriptor
{
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    void reset(int fd)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

TrustedModule Refused(const QByteArray &path, const QString &why)
{
    TrustedModule module;
    module.error = QStringLiteral("%1 is not loaded: %2").arg(Shown(path), why);
    return module;
}

} // namespace

TrustedModule OpenTrustedModule(const QByteArray &path, const QByteArray &topFolder)
{
    QByteArray top = topFolder;
    while (top.size() > 1 && top.endsWith('/'))
        top.chop(1);
    // The closing slash keeps "/usr/library/x.so" from counting as inside "/usr/lib". The root
    // already ends in one and gets no second.
    const QByteArray prefix = top == "/" ? top : top + '/';
    if (!path.startsWith('/') || !path.startsWith(prefix) || path.size() == prefix.size())
        return Refused(path, QStringLiteral("it is not in %1").arg(Shown(top)));
    // With the top "/usr/lib", the path "/usr/lib/a/b.so" gives the names "a" and "b.so". A
    // doubled or trailing slash would give an empty name, and ".." would lead back out of the
    // folder.
    const QList<QByteArray> names = path.mid(prefix.size()).split('/');
    for (const QByteArray &name : names) {
        if (name.isEmpty() || name == "." || name == "..")
            return Refused(path, QStringLiteral("its name is not plain"));
    }

    struct stat info = {};
    // lstat does not follow a final link, so a dangling one is not reported as missing but goes on
    // to be refused below. Errors other than ENOENT also go on, to the step that can say what
    // failed.
    if (::lstat(path.constData(), &info) != 0 && errno == ENOENT) {
        TrustedModule module;
        module.missing = true;
        module.error = QStringLiteral("%1 does not exist").arg(Shown(path));
        return module;
    }

    // Each folder is opened from the one above it, never through a link, so
    // that what is checked is what the next step goes through.
    Descriptor folder(::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return Refused(
            path, QStringLiteral("the folder %1 cannot be opened (%2)").arg(Shown(top), SystemWords(errno)));
    QByteArray reached = top;
    // Each round checks the folder now open, then opens the next one inside it. For "a" and "b.so"
    // that means the top, then "a"; the loop stops before the last name, leaving the file's own
    // folder open.
    for (qsizetype i = 0;; ++i) {
        if (::fstat(folder.get(), &info) != 0)
            return Refused(path, SystemWords(errno));
        const QString why = Untrusted(info, reached, "the folder");
        if (!why.isEmpty())
            return Refused(path, why);
        if (i == names.size() - 1)
            break;
        reached = (reached == "/" ? reached : reached + '/') + names[i];
        const int next =
            ::openat(folder.get(), names[i].constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // With O_NOFOLLOW and O_DIRECTORY together a link may fail with either code, so both get
        // the same words.
        if (next < 0) {
            return Refused(path, errno == ENOTDIR || errno == ELOOP
                                     ? QStringLiteral("%1 is not a folder").arg(Shown(reached))
                                     : QStringLiteral("the folder %1 cannot be opened (%2)")
                                           .arg(Shown(reached), SystemWords(errno)));
        }
        folder.reset(next);
    }

    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    Descriptor file(
        ::openat(folder.get(), names.last().constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        return Refused(path, errno == ELOOP
                                 ? QStringLiteral("it is a link")
                                 : QStringLiteral("it cannot be opened (%1)").arg(SystemWords(errno)));
    }
    if (::fstat(file.get(), &info) != 0)
        return Refused(path, SystemWords(errno));
    if (!S_ISREG(info.st_mode))
        return Refused(path, QStringLiteral("it is not a regular file"));
    const QString why = Untrusted(info, path, "the file");
    if (!why.isEmpty())
        return Refused(path, why);

    // By its name: only root and this user can change what the name stands
    // for, as checked above. (A /proc/self/fd name would be taken by the
    // loader for a module it loaded earlier through the same number.)
    TrustedModule module;
    // RTLD_NOW makes unresolved functions fail here, not at their first call. RTLD_LOCAL keeps the
    // module's symbols from resolving those of modules loaded later.
    module.handle = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module.handle) {
        const char *words = ::dlerror();
        module.error =
            QStringLiteral("%1 cannot be loaded: %2")
                .arg(Shown(path), words ? QString::fromLocal8Bit(words) : QStringLiteral("unknown error"));
    }
    return module;
}

void *ModuleSymbol(const TrustedModule &module, const char *symbol, QString *error)
{
    // Here `error` stays as it was: for a module that failed to open, the reason is already in its
    // own `error` field.
    if (!module.handle)
        return nullptr;
    ::dlerror();
    void *address = ::dlsym(module.handle, symbol);
    if (!address && error)
        *error = QStringLiteral("the module has no symbol %1").arg(QLatin1String(symbol));
    return address;
}

} // namespace tintora

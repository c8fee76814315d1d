#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The swatch folder's lock, held while a set file is read, changed and
// written, so that two programs never write over each other's change. A
// lock left by a program that died is taken over.
namespace tintora
{

class StoreLock
{
  public:
    explicit StoreLock(const QString &folder);
    ~StoreLock();
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;

    bool Held() const { return held_; }
    QString Error() const { return error_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
    QString error_;
};

} // namespace tintora

#pragma once

#include <QString>
#include <QtGlobal>

namespace tintora
{

// A window as the position record sees it; all values in twips.
class PositionedWindow
{
  public:
    // The border styles BorderStyle() tells apart.
    static constexpr qint16 kFixedSingle = 1;
    static constexpr qint16 kSizable = 2;

    virtual ~PositionedWindow() = default;
    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;       // outer width
    virtual double Height() const = 0;      // outer height
    virtual qint16 BorderStyle() const = 0; // may throw
    virtual double ScreenWidth() const = 0;
    virtual double ScreenHeight() const = 0;
    virtual void Move(double left, double top, double width, double height) = 0;
};

// The stored value, or the default when the file, section or key is missing or
// the value is empty. Values longer than 191 characters are cut. Values are
// read and written as SectionValueEncoding() says (SectionEncoding.h); section
// and key names are Latin-1.
QString IniPrivateReadStr(const QString &fileName, const QString &section, const QString &key,
                          QString defaultValue);
// The stored value as a 16-bit integer (IniTextToInt), or the default when
// absent or empty; 0 after a reported failure.
qint16 IniPrivateReadInt(const QString &fileName, const QString &section, const QString &key,
                         qint16 defaultValue);
// True when the value was stored. A refused write is no reported failure;
// a text that the section's encoding cannot hold is refused.
bool IniPrivateWrite(const QString &fileName, const QString &section, const QString &key,
                     const QString &value);
// Applies the stored "Left, Top, Width, Height" record (size only for a
// sizable window); centres the window and returns false when nothing usable
// is stored.
bool IniFormPositionLoad(PositionedWindow &window, const QString &fileName, const QString &section,
                         const QString &key);
// Stores the window's record; true when it was written.
bool IniFormPositionSave(PositionedWindow &window, const QString &fileName, const QString &section,
                         const QString &key);

// The writes of one save, landing together. While a batch lives,
// IniPrivateWrite to its file is judged at once, as ever (a write refused is
// refused alone), and reads of the file see the writes made; the file itself
// is written once, with all of them, when the batch lands or ends. A kill in
// the middle of a save thus leaves the old settings or the new, never a mix.
// One batch at a time: a second one made while another lives does nothing.
class IniSaveBatch
{
  public:
    explicit IniSaveBatch(const QString &fileName);
    ~IniSaveBatch();
    IniSaveBatch(const IniSaveBatch &) = delete;
    IniSaveBatch &operator=(const IniSaveBatch &) = delete;

    // Writes the file now; true when the writes made reached it, false also
    // for a batch that does nothing.
    bool Land();

  private:
    bool open_ = false;
};

// The reads of one action, from one read of the file: while it lives, the
// IniPrivateRead* calls for fileName on this thread see the file as the
// first of them found it, and agree with each other. One file at a time: one
// made for another file while one lives does nothing.
class IniReadSnapshot
{
  public:
    explicit IniReadSnapshot(const QString &fileName);
    ~IniReadSnapshot();
    IniReadSnapshot(const IniReadSnapshot &) = delete;
    IniReadSnapshot &operator=(const IniReadSnapshot &) = delete;

  private:
    bool open_ = false;
};

// Removes the temporaries that a writer killed while it replaced fileName
// left in its folder. Every write does it too.
void IniRemoveStaleTemporaries(const QString &fileName);

// Where a file name without a directory is looked up (default "/etc"); tests
// point it at a temporary folder.
void SetIniSystemDirectory(const QString &dir);
QString IniSystemDirectory();

// The text-to-integer conversion of stored values: blanks around the number
// ignored, decimal, a fraction rounded half to even, 16-bit result. Throws
// Failure 13 "Type mismatch" for a text that is no number, 6 "Overflow" for
// one out of range.
qint16 IniTextToInt(const QString &text);

} // namespace tintora

#pragma once

#include <QLabel>
#include <QString>

namespace tintora
{

// A note that sits in a window's own free space, one line high: a result's
// side effect the user should know of ("the alpha was dropped") without a
// box to answer. It stays until cleared and never covers another window.
// A text wider than the line is cut with "…"; the whole of it is the
// tool tip and what assistive technology reads.
class NoteLine : public QLabel
{
  public:
    explicit NoteLine(QWidget *parent);

    // Lines of the text are shown one after another on the line.
    void setNote(const QString &text);
    void clearNote();
    // The whole text, empty while no note is shown.
    QString note() const { return note_; }

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    void showNote();

    QString note_;
};

} // namespace tintora

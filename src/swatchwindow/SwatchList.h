#pragma once

#include <QList>
#include <QTreeWidget>
#include <QUrl>

namespace tintora
{

// The swatches of one set, a row each: a chip of the colour with the
// swatch's name, and its value. It edits nothing itself: every key and drag
// becomes a request that the window carries out on the set's file, and the
// list is then filled again from what the file holds.
//
// Keys: F2 renames (so does a double click on the name), Delete removes,
// Alt+Up and Alt+Down move, Enter chooses, Ctrl+C copies. A drag within the
// list moves a swatch; files dropped on it are imported.
class SwatchList : public QTreeWidget
{
    Q_OBJECT
  public:
    explicit SwatchList(QWidget *parent);

    int currentRow() const;
    bool editing() const { return state() == QAbstractItemView::EditingState; }

  signals:
    void chooseRequested(int row);
    void removeRequested(int row);
    void moveRequested(int from, int to);
    void copyRequested(int row);
    void filesDropped(const QList<QUrl> &files);

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace tintora

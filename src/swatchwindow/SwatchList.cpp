/*
 * Turns keys, double clicks and drops on a two-column list into signals, without moving or
 * removing a row itself. Swatches are named by row number, dropped files by URL; the receiver
 * makes the change and refills the list. Drops are told apart by their source: one from the list
 * itself is a move, one from elsewhere counts when it brings local files.
 */
#include "swatchwindow/SwatchList.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

namespace tintora
{

namespace
{

bool HasFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    // One local file is enough; the receiver of filesDropped() sorts out the other URLs.
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

} // namespace

SwatchList::SwatchList(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts through editItem() alone, with column 0, so the value column cannot be typed
    // into.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item, int column) {
        if (column == 0)
            editItem(item, 0);
    });
}

int SwatchList::currentRow() const
{
    const QTreeWidgetItem *item = currentItem();
    return item ? indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
}

void SwatchList::keyPressEvent(QKeyEvent *event)
{
    const int row = currentRow();
    // The Enter and arrow keys of the keypad carry this modifier; without the mask they would
    // match none of the cases below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // While a name is being edited, Enter and Delete belong to the editor.
    if (row >= 0 && state() != QAbstractItemView::EditingState) {
        if (event->key() == Qt::Key_F2 && mods == Qt::NoModifier) {
            editItem(currentItem(), 0);
            return;
        }
        if (event->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
            emit removeRequested(row);
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            emit chooseRequested(row);
            return;
        }
        if (event->matches(QKeySequence::Copy)) {
            emit copyRequested(row);
            return;
        }
        if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && mods == Qt::AltModifier) {
            const int to = row + (event->key() == Qt::Key_Up ? -1 : 1);
            // Alt+Up on the first row and Alt+Down on the last are used up without a request.
            if (to >= 0 && to < topLevelItemCount())
                emit moveRequested(row, to);
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

void SwatchList::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() != this && HasFiles(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QTreeWidget::dragEnterEvent(event);
}

void SwatchList::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->source() != this && HasFiles(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QTreeWidget::dragMoveEvent(event);
}

void SwatchList::dropEvent(QDropEvent *event)
{
    if (event->source() != this) {
        if (HasFiles(event->mimeData())) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
            emit filesDropped(event->mimeData()->urls());
        } else {
            event->ignore();
        }
        return;
    }
    // A move within the list: where the indicator shows, as a request. The
    // view itself moves nothing (a copy action leaves the source alone).
    const int from = currentRow();
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    // A drop below the last row means the end of the list.
    int to = target ? indexOfTopLevelItem(target) : topLevelItemCount();
    if (target && dropIndicatorPosition() == QAbstractItemView::BelowItem)
        ++to;
    // Taking the row out shifts those after it up by one. Row 1 dropped below row 3 gives 4, then
    // 3, its final place; row 3 dropped above row 1 stays at 1.
    if (to > from)
        --to;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The base class does not see this drop, so its drag state is ended here.
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    viewport()->update();
    if (from >= 0 && to != from)
        emit moveRequested(from, qBound(0, to, topLevelItemCount() - 1));
}

} // namespace tintora

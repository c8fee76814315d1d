#pragma once

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QtGlobal>

class QPainter;
class QWidget;

namespace tintora
{

// The window utilities. Positions are in twips.

// Gives the window the picture BACKGRND.BMP from the program's folder as its
// background, when there is one; anything that fails is skipped silently.
void FormBackground(QWidget *window);

// The picture FormBackground gave the window, for its paint handling; a null
// picture when it has none.
QPixmap FormBackgroundPicture(const QWidget *window);

// Centres a window in its normal state on the whole primary screen.
void FormCenterOnScreen(QWidget *window);

// Where a window of the given size goes on a screen of the given size, all in
// twips: each difference rounded to whole twips (ties to even), then halved
// toward zero, so a window larger than the screen gets a negative place.
QPoint CenteredPositionTwips(double screenWidth, double screenHeight, double windowWidth,
                             double windowHeight);

// Puts the window into the topmost band, or takes it out.
void FormFloatOnDesktop(QWidget *window, bool on);

// True when another instance already runs; with `activate` the running
// instance is brought to the front and this one's titles become "...duplicate".
bool FormPreviousInstance(QWidget *window, bool activate);

// Closes the loaded windows, most recently loaded first: mode 1 every
// window, 2 only MDI children (we have none), 3 all but MDI children.
void FormUnload(qint16 mode);

// Draws the 3-D border just outside `control` on `window` (style 1 sunken,
// any other raised) with the given painter.
void FormControl3d(QWidget *window, QWidget *control, qint16 style, QPainter &painter);

// Adds a window to the list of loaded windows FormUnload closes, in the
// order they were loaded. A window stays in it until it is destroyed.
void RegisterLoadedForm(QWidget *window);

// Marks a window whose closing is under way, which FormUnload then leaves
// alone, or clears the mark.
void SetFormUnloading(QWidget *window, bool unloading);
bool FormUnloading(const QWidget *window);

// The application title: "Tintora", or "...duplicate" in a second instance.
QString AppTitle();
void SetAppTitle(const QString &title);

} // namespace tintora

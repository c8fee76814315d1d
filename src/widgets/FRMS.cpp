/*
 * Window utilities: background picture, centring, topmost state, previous-instance check, closing
 * of loaded windows, 3-D borders and the application title. The title and the list of loaded
 * windows are process-wide statics, while the picture and the unloading flag are dynamic
 * properties on each window. A window must be registered before FormUnload can reach it, and one
 * flagged as unloading is passed over there. Work that throws Failure runs inside Guard, which is
 * given the module and function name.
 */
#include "widgets/FRMS.h"

#include "errors/ErrHandler.h"
#include "errors/Failure.h"
#include "errors/Guard.h"
#include "instance/AppInstance.h"
#include "instance/SingleInstance.h"
#include "widgets/Twips.h"
#include "windowing/WindowManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <limits>
#include <vector>

namespace tintora
{

namespace
{

// The window's own properties that FRMS keeps for it.
constexpr char kBackgroundPictureProperty[] = "backgroundPicture";
constexpr char kUnloadingProperty[] = "unloading";

std::vector<QPointer<QWidget>> &LoadedForms()
{
    static std::vector<QPointer<QWidget>> forms;
    return forms;
}

void PruneLoadedForms()
{
    auto &forms = LoadedForms();
    // A QPointer turns null when its widget is destroyed, so dead entries can be recognised
    // without the windows unregistering themselves.
    std::erase_if(forms, [](const QPointer<QWidget> &w) { return w.isNull(); });
}

// Rounds to nearest, ties to even, into 16 bits; out of range is an overflow.
qint16 ToInt16(double value)
{
    // Rounding comes before the range check: 32767.4 becomes 32767 and passes, 32767.5 becomes
    // 32768 and overflows.
    const double r = std::nearbyint(value);
    if (r < std::numeric_limits<qint16>::min() || r > std::numeric_limits<qint16>::max())
        throw Failure::overflow();
    return static_cast<qint16>(r);
}

QString &Title()
{
    static QString title = QStringLiteral("Tintora");
    return title;
}

} // namespace

QString AppTitle()
{
    return Title();
}

void SetAppTitle(const QString &title)
{
    Title() = title;
    SetReportCaption(title);
}

void FormBackground(QWidget *window)
{
    if (!window)
        return;
    // The list serves only as a count: one event pass per descendant widget, with no pointer in it
    // followed.
    const auto controls = window->findChildren<QWidget *>();
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCoreApplication::processEvents();
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    const QString path = dir + QStringLiteral("BACKGRND.BMP");
    if (!QFileInfo(path).isFile())
        return;
    QPixmap picture;
    if (!picture.load(path, "BMP"))
        return;
    window->setProperty(kBackgroundPictureProperty, picture);
    window->update();
}

QPixmap FormBackgroundPicture(const QWidget *window)
{
    return window ? window->property(kBackgroundPictureProperty).value<QPixmap>() : QPixmap();
}

void FormCenterOnScreen(QWidget *window)
{
    if (!window || window->isMinimized() || window->isMaximized() || window->isFullScreen())
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is centred; before the window is mapped its size comes from
    // the window manager's estimate.
    const QSize frame = window->size().grownBy(FrameMargins(window));
    const QPoint at = CenteredPositionTwips(PixelsToTwipsX(screen->geometry().width()),
                                            PixelsToTwipsY(screen->geometry().height()),
                                            PixelsToTwipsX(frame.width()), PixelsToTwipsY(frame.height()));
    // The computed place is relative to the screen, so the screen's own origin is added; it need
    // not be (0, 0) with several monitors.
    PlaceFrame(window, screen->geometry().topLeft() + QPoint(TwipsToPixelsX(at.x()), TwipsToPixelsY(at.y())));
}

QPoint CenteredPositionTwips(double screenWidth, double screenHeight, double windowWidth, double windowHeight)
{
    // Screen 28800 and window 6001 differ by 22799; half is 11399.5, cut to 11399. A window 5
    // twips too wide gives -2.5, cut to -2.
    const double left = std::trunc(std::nearbyint(screenWidth - windowWidth) / 2);
    const double top = std::trunc(std::nearbyint(screenHeight - windowHeight) / 2);
    return QPoint(int(left), int(top));
}

void FormFloatOnDesktop(QWidget *window, bool on)
{
    Guard("FRMS", "FormFloatOnDesktop", [&] {
        if (!window)
            throw Failure::invalidCall();
        SetWindowTopmost(window, on);
    });
}

bool FormPreviousInstance(QWidget *window, bool activate)
{
    bool result = false;
    Guard("FRMS", "FormPreviousInstance", [&] {
        // The returns in here leave only the lambda, so the outcome travels through result, which
        // stays false when this process becomes the primary.
        if (AppInstance().becomePrimary())
            return;
        result = true;
        if (!activate)
            return;
        // Read before the next line overwrites it, so the running instance is asked with the real
        // title and not "...duplicate".
        const QString saved = AppTitle();
        SetAppTitle(QStringLiteral("...duplicate"));
        if (window)
            window->setWindowTitle(QStringLiteral("...duplicate"));
        AskRunningInstance(saved);
    });
    return result;
}

void FormUnload(qint16 mode)
{
    Guard("FRMS", "FormUnload", [&] {
        if (mode != 1 && mode != 3)
            return; // mode 2 closes MDI children only, and there are none
        PruneLoadedForms();
        // A copy, because closing a window can run code that registers or prunes forms and would
        // shift the shared list under the loop.
        const auto forms = LoadedForms();
        // Goes from the newest window to the oldest. With an empty list the cast turns the wrapped
        // size into -1, so the loop does not run.
        for (qint16 i = qint16(forms.size() - 1); i >= 0; --i) {
            QWidget *form = forms[size_t(i)];
            // An earlier close may have destroyed this window, which nulls the copied pointer too;
            // one already unloading must not be closed again from within its own unload.
            if (!form || FormUnloading(form))
                continue;
            form->close();
        }
    });
}

void FormControl3d(QWidget *window, QWidget *control, qint16 style, QPainter &painter)
{
    Guard("FRMS", "FormControl3d", [&] {
        if (!window || !control)
            throw Failure::invalidCall();
        if (!control->isVisible() || !window->isVisible())
            return;
        const double tppX = TwipsPerPixelX();
        const double tppY = TwipsPerPixelY();
        const QRect g = control->geometry();
        const double left = PixelsToTwipsX(g.x()), top = PixelsToTwipsY(g.y());
        const double width = PixelsToTwipsX(g.width()), height = PixelsToTwipsY(g.height());
        // The border lies just outside the control. At 15 twips a pixel, x 10 and width 50 give
        // 135 and 900, pixels 9 and 60, while the control covers 10 to 59.
        const qint16 lx = ToInt16(left - tppX);
        const qint16 ty = ToInt16(top - tppY);
        const qint16 rx = ToInt16(left + width);
        const qint16 by = ToInt16(top + height);
        const QColor grey(128, 128, 128), white(255, 255, 255);
        // Style 1 looks sunken, dark at the top and left; other values look raised.
        const QColor first = style == 1 ? grey : white;
        const QColor second = style == 1 ? white : grey;
        // Each line is one pixel wide and covers both its end points; drawn
        // as a filled rectangle it stays sharp at any device pixel ratio.
        auto line = [&](qint16 x1, qint16 y1, qint16 x2, qint16 y2, const QColor &c) {
            // The added 1 makes the end point inclusive and gives a line with equal x or y its
            // one-pixel thickness.
            const QPointF a(x1 / tppX, y1 / tppY), b(x2 / tppX, y2 / tppY);
            painter.fillRect(QRectF(a, QSizeF(b.x() - a.x() + 1, b.y() - a.y() + 1)), c);
        };
        line(lx, ty, lx, by, first);
        line(lx, ty, rx, ty, first);
        // Drawn after the first pair, so the second colour wins at the shared top-right and
        // bottom-left corners.
        line(rx, ty, rx, by, second);
        line(lx, by, rx, by, second);
    });
}

void RegisterLoadedForm(QWidget *window)
{
    PruneLoadedForms();
    LoadedForms().emplace_back(window);
}

void SetFormUnloading(QWidget *window, bool unloading)
{
    if (window)
        window->setProperty(kUnloadingProperty, unloading);
}

bool FormUnloading(const QWidget *window)
{
    // A window never flagged has no such property; the invalid QVariant reads as false.
    return window && window->property(kUnloadingProperty).toBool();
}

} // namespace tintora

/*
 * Builds the main window from a fixed layout in twips and connects its controls to their handlers.
 * The constructor fixes the frame and size, has the controls laid out on a MainSurface as the
 * central widget, then adds the menu and makes room for its bar. Signals are connected only after
 * every control exists and has its start value, so building runs no change handler. The bars and
 * number boxes sit in arrays counted from 0, while their object names and handlers count from 1.
 * When the surface paints, it draws the background picture and then calls back into Form_Paint().
 */
#include "mainwindow/frmMain.h"

#include "mainwindow/MainSurface.h"
#include "os/StartupTrace.h"
#include "widgets/AddControl.h"
#include "widgets/CaptionLabel.h"
#include "widgets/ClickLabel.h"
#include "widgets/FRMS.h"
#include "widgets/FocusScrollBar.h"
#include "widgets/Fonts.h"
#include "widgets/GrowToText.h"
#include "widgets/NoteLine.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"
#include "windowing/WindowManager.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace tintora
{

namespace
{

// A caption on the surface. It fills no background of its own, so that the picture behind shows
// through, and GrowToText() comes last, after the font and the caption are set.
CaptionLabel *MakeLabel(QWidget *parent, const char *name, const QString &caption, int l, int t, int w, int h)
{
    auto *label = AddControl<CaptionLabel>(parent, QLatin1String(name), l, t, w, h);
    label->setFont(ClassicFont(8.25, false));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setCaption(caption);
    GrowToText(label);
    return label;
}

// A line of text that can be clicked. Unlike a caption it is not passed to GrowToText().
ClickLabel *MakeValueLabel(QWidget *parent, const char *name, const QString &caption, int l, int t, int w,
                           int h)
{
    auto *label = AddControl<ClickLabel>(parent, QLatin1String(name), l, t, w, h);
    label->setFont(ClassicFont(8.25, false));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setCaption(caption);
    return label;
}

// A horizontal bar from 0 to max. Paging goes by 16 and stops at the end: on a 0 to 255 bar, 15
// pages from 0 reach 240 and the next one stops at 255.
QScrollBar *MakeScrollBar(QWidget *parent, const QString &name, int max, int l, int t, int w, int h)
{
    auto *bar = AddControl<FocusScrollBar>(parent, name, l, t, w, h, Qt::Horizontal);
    bar->setRange(0, max);
    bar->setSingleStep(1);
    bar->setPageStep(16);
    // The tab order set in BuildControls() needs bars that accept the Tab key.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

template <class Box> Box *MakeTextBox(QWidget *parent, const QString &name, int l, int t, int w, int h)
{
    auto *box = AddControl<Box>(parent, name, l, t, w, h);
    box->setFont(ClassicFont(8.25, true));
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

} // namespace

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(AppTitle());
    // CustomizeWindowHint turns the default frame buttons off, so only those listed appear; there
    // is no maximize button, as the size is fixed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The load centres the frame; the window manager's estimate of it comes
    // in while the controls are built. The size is fixed already, since the
    // window manager frames a fixed window differently; the menu bar's
    // height is added once the menu exists.
    const QSize client = TwipsSize(4695, 3495);
    setFixedSize(client);
    AskFrameMarginsAhead(this);
    setFont(ClassicFont(8.25, true));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    setPalette(pal);
    BuildControls();
    BuildMenu();
    // A fixed border: the client area is exactly the designed size.
    surface_->setFixedSize(client);
    // The menu bar takes its height from inside the window, so it is added on top: a client 233
    // pixels high with a bar of 22 makes a window of 255. This must follow BuildMenu(), or the
    // hint would be that of an empty bar.
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    RegisterLoadedForm(this);
    StartupMark("window");
}

// The controls are plain pointers owned by their Qt parents, so none is deleted by hand.
frmMain::~frmMain() = default;

void frmMain::BuildControls()
{
    surface_ = new MainSurface(this, [this](QPainter &painter) { Form_Paint(painter); });
    surface_->setObjectName(QStringLiteral("surface"));
    setCentralWidget(surface_);
    QWidget *s = surface_;

    lblRed = MakeLabel(s, "lblRed", QStringLiteral("Red:"), 240, 270, 495, 255);
    lblGrn = MakeLabel(s, "lblGrn", QStringLiteral("Green:"), 240, 630, 495, 255);
    lblBlu = MakeLabel(s, "lblBlu", QStringLiteral("Blue:"), 240, 960, 495, 255);
    // Changes the text colour alone, in a copy of the label's own palette.
    auto tint = [](QLabel *label, const QColor &c) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, c);
        label->setPalette(pal);
    };
    tint(lblRed, QColor(255, 0, 0));
    tint(lblGrn, QColor(0, 255, 0));
    tint(lblBlu, QColor(0, 0, 255));

    // In twips. The bars are 245 high and the boxes 285, so a bar starts 20 lower to share its
    // box's centre line: 260 + 122.5 = 240 + 142.5.
    const int rows[3] = {260, 620, 980};
    const int boxRows[3] = {240, 600, 960};
    // Digits only, by any route: typing is filtered key by key, and the
    // validator refuses pasted, dropped and middle-click text.
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (int i = 0; i < 3; ++i) {
        hsbRGB_[size_t(i)] =
            MakeScrollBar(s, QStringLiteral("hsbRGB%1").arg(i + 1), 255, 840, rows[i], 3015, 245);
        hsbRGB_[size_t(i)]->installEventFilter(this);
        auto *box =
            MakeTextBox<NumberBox>(s, QStringLiteral("txtRGB%1").arg(i + 1), 3960, boxRows[i], 495, 285);
        // Matches the bar's start value of 0; nothing is connected yet, so no handler runs.
        box->setText(QStringLiteral("0"));
        // The pattern also matches an empty box and sets no upper bound, so txtRGB_Change() has to
        // expect both.
        box->setValidator(digits);
        box->installEventFilter(this);
        txtRGB_[size_t(i)] = box;
    }
    lblHex = MakeLabel(s, "lblHex", QStringLiteral("Hex:"), 240, 1440, 495, 255);
    hsbHex = MakeScrollBar(s, QStringLiteral("hsbHex"), 768, 840, 1460, 2415, 245);
    hsbHex->installEventFilter(this);
    // The hex box gets no validator and no textChanged connection here; its events reach the
    // window through the event filter.
    txtHex = MakeTextBox<QLineEdit>(s, QStringLiteral("txtHex"), 3360, 1440, 1095, 285);
    QPalette hexColors = txtHex->palette();
    hexColors.setColor(QPalette::Base, Qt::white);
    txtHex->setPalette(hexColors);
    txtHex->installEventFilter(this);

    // The free band between the hex box's line and the swatches' captions.
    lblNote = AddControl<NoteLine>(s, QStringLiteral("lblNote"), 240, 1725, 4215, 195);
    // The note fills its band exactly: the hex box ends at 1440 + 285 = 1725 and the captions
    // start at 1920, which leaves 195.
    lblNote->setFont(ClassicFont(7.5, false));

    lblSelectedColor =
        MakeLabel(s, "lblSelectedColor", QStringLiteral("Selected Color:"), 240, 1920, 1095, 255);
    lblNearestSolidColor =
        MakeLabel(s, "lblNearestSolidColor", QStringLiteral("Nearest Solid Color:"), 2520, 1920, 1455, 240);
    // Two columns 1935 wide. The right one ends at 2520 + 1935 = 4455, as the number boxes and the
    // hex box do, leaving the same margin of 240 as on the left of the 4695 wide client.
    picSelectedColor = AddControl<PictureBox>(s, QStringLiteral("picSelectedColor"), 240, 2160, 1935, 615);
    picSelectedColor->setToolTip(QStringLiteral("Selected Color Swatch (click to copy)"));
    picNearestSolidColor =
        AddControl<PictureBox>(s, QStringLiteral("picNearestSolidColor"), 2520, 2160, 1935, 615);
    picNearestSolidColor->setToolTip(QStringLiteral("Nearest Solid Color Swatch (click to copy)"));
    lblSelectedColorHex =
        MakeValueLabel(s, "lblSelectedColorHex", QStringLiteral("Hex"), 240, 2880, 1935, 255);
    lblSelectedColorRGB =
        MakeValueLabel(s, "lblSelectedColorRGB", QStringLiteral("RGB"), 240, 3120, 1935, 255);
    lblNearestSolidColorHex =
        MakeValueLabel(s, "lblNearestSolidColorHex", QStringLiteral("Hex"), 2520, 2880, 1935, 255);
    lblNearestSolidColorRGB =
        MakeValueLabel(s, "lblNearestSolidColorRGB", QStringLiteral("RGB"), 2520, 3120, 1935, 255);

    // Keyboard focus runs through the scroll bars first, then the boxes.
    QWidget *order[] = {hsbRGB_[0], hsbRGB_[1], hsbRGB_[2], hsbHex,
                        txtRGB_[0], txtRGB_[1], txtRGB_[2], txtHex};
    // Each call links one pair, so eight controls take seven calls, made from front to back to
    // form one chain.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    for (int i = 0; i < 3; ++i) {
        // Captured by value, since the lambdas outlive the loop; 1 is red, as in hsbRGB() and
        // txtRGB().
        const int index = i + 1;
        connect(hsbRGB_[size_t(i)], &QScrollBar::valueChanged, this, [this, index] { hsbRGB_Change(index); });
        connect(txtRGB_[size_t(i)], &QLineEdit::textChanged, this, [this, index] { txtRGB_Change(index); });
    }
    connect(hsbHex, &QScrollBar::valueChanged, this, &frmMain::hsbHex_Change);
    connect(picSelectedColor, &PictureBox::clicked, this, &frmMain::picSelectedColor_Click);
    connect(picNearestSolidColor, &PictureBox::clicked, this, &frmMain::picNearestSolidColor_Click);
    connect(lblSelectedColorHex, &ClickLabel::clicked, this, &frmMain::lblSelectedColorHex_Click);
    connect(lblSelectedColorRGB, &ClickLabel::clicked, this, &frmMain::lblSelectedColorRGB_Click);
    connect(lblNearestSolidColorHex, &ClickLabel::clicked, this, &frmMain::lblNearestSolidColorHex_Click);
    connect(lblNearestSolidColorRGB, &ClickLabel::clicked, this, &frmMain::lblNearestSolidColorRGB_Click);
    // Comes last, when all the controls exist.
    NameControls();
}

// The owner is both the Qt parent and the window whose background picture is drawn.
MainSurface::MainSurface(QWidget *owner, PaintHandler paint)
    : QWidget(owner), owner_(owner), paint_(std::move(paint))
{
}

// The picture goes first, so that the handler's drawing lies over it. The painter lives only for
// this call; the handler must not keep it.
void MainSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap picture = FormBackgroundPicture(owner_);
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture);
    if (paint_)
        paint_(painter);
}

} // namespace tintora

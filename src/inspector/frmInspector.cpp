/*
 * Builds the inspector window and keeps its controls in step with one pair of colours, text and
 * background. The setters store a colour, clear current_ and post at most one delayed refresh,
 * while RefreshNow inspects the pair and fills the controls unless current_ says that they already
 * match. While the window is hidden nothing is posted, and showEvent catches up. The background
 * belongs to this window and is kept in the settings, whereas a button that wants another text
 * colour only emits colorChosen. The controls must exist before any refresh or size query, which
 * is why the constructor builds them.
 */
#include "inspector/frmInspector.h"

#include "clipboard/ClipboardColor.h"
#include "clipboard/ClipboardReplace.h"
#include "color/ColorValue.h"
#include "contrast/Apca.h"
#include "contrast/ContrastReport.h"
#include "formats/ParsedColorNote.h"
#include "formats/PastedColor.h"
#include "inspector/ContrastSample.h"
#include "inspector/VerdictText.h"
#include "settings/InspectorOptions.h"
#include "widgets/FRMS.h"
#include "widgets/FocusScrollBar.h"
#include "widgets/Fonts.h"
#include "widgets/NoteTip.h"
#include "widgets/PackedColor.h"
#include "widgets/PictureBox.h"
#include "widgets/Twips.h"
#include "windowing/WindowManager.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

namespace tintora
{

namespace
{

QEvent::Type RefreshEventType()
{
    // Registered once and then remembered. A new number on each call would keep event() from
    // recognising the event that ScheduleRefresh posted.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QString Hex(qint32 color)
{
    return QLatin1Char('#') + PairSwap(SixDigitHex(color));
}

// The object name matters beyond styling: DescribeControls looks the captions up by it, so a name
// changed here has to change there too. Plain text keeps a label from reading its content as
// markup.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

PictureBox *MakeSwatch(QWidget *parent, const QString &name)
{
    auto *box = new PictureBox(parent);
    box->setObjectName(name);
    // At 96 dpi a pixel is 15 twips, which makes the swatch 32 by 16 pixels.
    box->setFixedSize(TwipsSize(480, 240));
    return box;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Enter belongs to no button: a tool window has no default answer.
    button->setAutoDefault(false);
    return button;
}

// Room for the widest text a label will hold, so that the window keeps its
// size as the colour changes rather than following its texts.
void ReserveWidth(QLabel *label, std::initializer_list<const char *> widest)
{
    // Measured in the font the label has at this moment; a font set later would not widen the
    // reserved room.
    int width = 0;
    for (const char *text : widest)
        width = qMax(width, label->fontMetrics().horizontalAdvance(QString::fromUtf8(text)));
    label->setMinimumWidth(width);
}

QFrame *MakeRule(QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

} // namespace

frmInspector::frmInspector(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmInspector"));
    setWindowTitle(QStringLiteral("Inspector"));
    // Set before the controls are built, because they inherit it and several widths are measured
    // from it during the build.
    setFont(ClassicFont(8.25, false));
    // Stored straight into the member: setBackground would write the value just read back to the
    // settings and ask for a refresh.
    background_ = OptInspectorBackgroundGet();
    BuildControls();
    RegisterLoadedForm(this);
}

frmInspector::~frmInspector() = default;

// Runs once, from the constructor. Labels that depend on the colours are left empty for RefreshNow
// to fill, and the signals are connected last, when every control they concern exists.
void frmInspector::BuildControls()
{
    // Everything in a scroll area, so that a screen too small for the whole
    // window gets a smaller one that scrolls rather than one that runs off it.
    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    scrContents = new QScrollArea(this);
    scrContents->setObjectName(QStringLiteral("scrContents"));
    scrContents->setFrameShape(QFrame::NoFrame);
    // Contents follow the width and height of the view as long as they fit; below their minimum
    // size the scroll bars appear instead.
    scrContents->setWidgetResizable(true);
    // Scroll bars whose thumbs stand out from their grooves, as the main window's.
    scrContents->setHorizontalScrollBar(new FocusScrollBar(Qt::Horizontal, scrContents));
    scrContents->setVerticalScrollBar(new FocusScrollBar(Qt::Vertical, scrContents));
    window->addWidget(scrContents);
    auto *contents = new QWidget(scrContents);
    contents->setObjectName(QStringLiteral("contents"));
    auto *outer = new QVBoxLayout(contents);

    // This control and those below are created with the dialog as parent, and the layout of
    // contents then moves them under contents. Lookups by name from the dialog still find them,
    // since findChild searches all levels.
    picSample = new ContrastSample(this);
    picSample->setObjectName(QStringLiteral("picSample"));
    outer->addWidget(picSample);

    auto *results = new QGridLayout;
    results->setHorizontalSpacing(12);
    results->setVerticalSpacing(1);
    // The row number moves on only with the last cell of a row, so a caption and its value share
    // one number.
    int row = 0;
    results->addWidget(MakeLabel(this, QStringLiteral("lblRatioCaption"), QStringLiteral("Contrast ratio:")),
                       row, 0);
    lblRatio = MakeLabel(this, QStringLiteral("lblRatio"));
    results->addWidget(lblRatio, row++, 1);
    for (std::size_t i = 0; i < kContrastLevels.size(); ++i) {
        const ContrastLevel level = kContrastLevels[i];
        // Names count from 1 while the arrays count from 0: the label at index 0 is lblResult1,
        // beside lblLevel1. DescribeControls relies on the same shift.
        const QString n = QString::number(i + 1);
        results->addWidget(
            MakeLabel(this, QStringLiteral("lblLevel") + n,
                      QStringLiteral("%1 (%2):").arg(ContrastLevelName(level), RequiredRatioText(level))),
            row, 0);
        lblResult[i] = MakeLabel(this, QStringLiteral("lblResult") + n);
        results->addWidget(lblResult[i], row++, 1);
    }
    results->addWidget(
        MakeLabel(this, QStringLiteral("lblApcaCaption"), QStringLiteral("APCA (informational):")), row, 0);
    lblApca = MakeLabel(this, QStringLiteral("lblApca"));
    results->addWidget(lblApca, row++, 1);
    results->setColumnStretch(2, 1);
    outer->addLayout(results);
    outer->addWidget(MakeRule(this));
    BuildVisionRows(outer);
    outer->addWidget(MakeRule(this));

    auto *colors = new QGridLayout;
    colors->setHorizontalSpacing(6);
    colors->setVerticalSpacing(3);
    row = 0;
    colors->addWidget(MakeLabel(this, QStringLiteral("lblTextCaption"), QStringLiteral("Text:")), row, 0);
    picText = MakeSwatch(this, QStringLiteral("picText"));
    colors->addWidget(picText, row, 1);
    lblTextColor = MakeLabel(this, QStringLiteral("lblTextColor"));
    colors->addWidget(lblTextColor, row++, 2);

    colors->addWidget(MakeLabel(this, QStringLiteral("lblBackgroundCaption"), QStringLiteral("Background:")),
                      row, 0);
    picBackground = MakeSwatch(this, QStringLiteral("picBackground"));
    colors->addWidget(picBackground, row, 1);
    // Any colour literal typed or pasted here; Enter takes it.
    txtBackground = new QLineEdit(this);
    txtBackground->setObjectName(QStringLiteral("txtBackground"));
    txtBackground->setMinimumWidth(
        txtBackground->fontMetrics().horizontalAdvance(QStringLiteral("rgb(255, 255, 255)")));
    txtBackground->setToolTip(QStringLiteral("Type or paste a color; Enter takes it"));
    colors->addWidget(txtBackground, row++, 2, 1, 2);
    auto *backgroundButtons = new QHBoxLayout;
    backgroundButtons->setSpacing(4);
    cmdBackgroundFromSelected =
        MakeButton(this, QStringLiteral("cmdBackgroundFromSelected"), QStringLiteral("From &Selected"));
    cmdBackgroundFromSelected->setToolTip(QStringLiteral("Make the selected color the background"));
    cmdSwap = MakeButton(this, QStringLiteral("cmdSwap"), QStringLiteral("S&wap"));
    cmdSwap->setToolTip(QStringLiteral("Swap the selected color and the background"));
    cmdPasteBackground = MakeButton(this, QStringLiteral("cmdPasteBackground"), QStringLiteral("&Paste"));
    cmdPasteBackground->setToolTip(QStringLiteral("Take the background from a color on the clipboard"));
    for (QPushButton *b : {cmdBackgroundFromSelected, cmdSwap, cmdPasteBackground})
        backgroundButtons->addWidget(b);
    backgroundButtons->addStretch(1);
    colors->addLayout(backgroundButtons, row++, 1, 1, 3);

    // No colour has been inspected yet, so the level comes from the default state of inspection_.
    // RefreshNow does not rewrite this caption.
    lblFixCaption = MakeLabel(
        this, QStringLiteral("lblFixCaption"),
        QStringLiteral("Nearest passing color (%1):").arg(ContrastLevelName(inspection_.contrast.fixLevel)));
    colors->addWidget(lblFixCaption, row++, 0, 1, 4);
    picFix = MakeSwatch(this, QStringLiteral("picFix"));
    colors->addWidget(picFix, row, 1);
    lblFix = MakeLabel(this, QStringLiteral("lblFix"));
    // These texts are only measured, not shown. They stand for the forms the label can take: a
    // colour with its distance, a colour that already passes, and no colour at all.
    ReserveWidth(lblFix, {"#DDDDDD, ΔE2000 88.88", "#DDDDDD, passes as it is", "none of this hue"});
    colors->addWidget(lblFix, row, 2);
    cmdUse = MakeButton(this, QStringLiteral("cmdUse"), QStringLiteral("&Use"));
    cmdUse->setToolTip(QStringLiteral("Select the nearest passing color"));
    colors->addWidget(cmdUse, row++, 3);
    // The sets in the same grid, so that every swatch stands in one column.
    colors->addWidget(MakeRule(this), row++, 0, 1, 4);
    colors->addWidget(
        MakeLabel(this, QStringLiteral("lblSetsCaption"), QStringLiteral("Nearest in each color set:")),
        row++, 0, 1, 4);
    for (std::size_t i = 0; i < kColorSets.size(); ++i) {
        const QString n = QString::number(i + 1);
        colors->addWidget(
            MakeLabel(this, QStringLiteral("lblSetTitle") + n, ColorSetTitle(kColorSets[i]) + u':'), row, 0);
        picSet[i] = MakeSwatch(this, QStringLiteral("picSet") + n);
        colors->addWidget(picSet[i], row, 1);
        lblSet[i] = MakeLabel(this, QStringLiteral("lblSet") + n);
        ReserveWidth(lblSet[i],
                     {"lightgoldenrodyellow (#DDDDDD), ΔE2000 88.88",
                      "column 25, row 5 (#DDDDDD), ΔE2000 88.88", "0xDDDD (#DDDDDD), ΔE2000 88.88"});
        colors->addWidget(lblSet[i], row++, 2, 1, 2);
    }
    colors->setColumnStretch(2, 1);
    outer->addLayout(colors);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    cmdCopyReport = MakeButton(this, QStringLiteral("cmdCopyReport"), QStringLiteral("&Copy Report"));
    cmdCopyReport->setToolTip(QStringLiteral("Put all of this on the clipboard as plain text"));
    bottom->addWidget(cmdCopyReport);
    outer->addLayout(bottom);

    // The layout has to be in place before the scroll area takes over contents, and fullSize below
    // reads the widget set here. Labels with reserved room count at that width in the size
    // although they are still empty.
    scrContents->setWidget(contents);
    // No larger than the whole, except by the sideways scroll bar of a
    // narrowed window.
    setMaximumSize(fullSize() + QSize(0, style()->pixelMetric(QStyle::PM_ScrollBarExtent)));

    connect(cmdBackgroundFromSelected, &QPushButton::clicked, this,
            &frmInspector::cmdBackgroundFromSelected_Click);
    connect(cmdSwap, &QPushButton::clicked, this, &frmInspector::cmdSwap_Click);
    connect(cmdPasteBackground, &QPushButton::clicked, this, &frmInspector::cmdPasteBackground_Click);
    connect(cmdUse, &QPushButton::clicked, this, &frmInspector::cmdUse_Click);
    connect(cmdCopyReport, &QPushButton::clicked, this, &frmInspector::cmdCopyReport_Click);
    connect(txtBackground, &QLineEdit::returnPressed, this, &frmInspector::txtBackground_Enter);
}

// Takes the typed colour when it can be read. Otherwise the text stays as typed, still marked as
// modified, so that the user can correct it and a refresh does not overwrite it.
void frmInspector::txtBackground_Enter()
{
    const PastedColor typed = ReadPastedColor(txtBackground->text());
    if (!typed.ok) {
        ShowNote(txtBackground, typed.error.isEmpty() ? QStringLiteral("This is not a color.") : typed.error);
        return;
    }
    setBackground(typed.color.value);
    // Cleared before the refresh, which leaves a modified field alone.
    txtBackground->setModified(false);
    RefreshNow();
    // Needed when the colour itself did not change. With a white background and "white" typed,
    // setBackground returns early, RefreshNow finds nothing to do, and only this line turns the
    // text into #FFFFFF.
    txtBackground->setText(Hex(background_));
    const QString note = PastedColorNote(typed);
    if (!note.isEmpty())
        ShowNote(txtBackground, note);
}

// The size at which nothing scrolls, taken from the contents and not from the window, so it does
// not depend on how far the window has been narrowed. Valid only once BuildControls has handed
// contents to the scroll area.
QSize frmInspector::fullSize() const
{
    return scrContents->widget()->sizeHint();
}

int frmInspector::narrowestWidth() const
{
    // Narrowed this far it still shows its labels' column, and beside a main
    // window at twice the scale on a 1024-pixel screen it leaves the main
    // window's controls clear; the rest scrolls sideways.
    return fullSize().width() / 4;
}

// Unlike the background, the text colour is not saved here. Setting the same colour again leaves
// current_ alone and costs no refresh.
void frmInspector::setTextColor(qint32 color)
{
    if (color == text_)
        return;
    text_ = color;
    current_ = false;
    ScheduleRefresh();
}

void frmInspector::setBackground(qint32 color)
{
    if (color == background_)
        return;
    background_ = color;
    current_ = false;
    // Saved on every real change, whichever control it came from, and even while the window is
    // hidden.
    OptInspectorBackgroundSet(color);
    ScheduleRefresh();
}

void frmInspector::ScheduleRefresh()
{
    // One update for any number of changes, once the events at hand are
    // done; at low priority, so that the main window's repaint, asked for
    // by the same refresh, comes first. A hidden inspector catches up when
    // shown.
    if (pending_ || !isVisible())
        return;
    // Stays set until event() receives the posted event, so three changes in a row post one event.
    // If RefreshNow is called directly in the meantime, the event still arrives but finds current_
    // set and does no work.
    pending_ = true;
    QCoreApplication::postEvent(this, new QEvent(RefreshEventType()), Qt::LowEventPriority);
}

void frmInspector::RefreshNow()
{
    if (current_)
        return;
    // Raised before the work, not after it: a colour set while the controls are being filled
    // clears the flag again, and that change is not lost.
    current_ = true;
    inspection_ = Inspect(text_, background_);
    const ContrastSummary &s = inspection_.contrast;

    picSample->setColors(ToQColor(text_), ToQColor(background_));
    lblRatio->setText(ContrastRatioText(s.ratio));
    for (std::size_t i = 0; i < kContrastLevels.size(); ++i)
        lblResult[i]->setText(VerdictText(s.Meets(kContrastLevels[i])));
    lblApca->setText(ApcaContrastText(s.apcaLc));

    picText->setBackColor(ToQColor(text_));
    lblTextColor->setText(Hex(text_));
    picBackground->setBackColor(ToQColor(background_));
    // What the user is typing stays until Enter takes it.
    if (!txtBackground->isModified())
        txtBackground->setText(Hex(background_));

    lblFix->setText(FixText(s));
    // With no passing colour there is nothing to paint, so the swatch goes and the text beside it
    // says why.
    picFix->setVisible(s.fix.has_value());
    if (s.fix)
        picFix->setBackColor(ToQColor(*s.fix));
    // Off when there is no such colour, and also when the text colour already is that colour,
    // since choosing it would change nothing.
    cmdUse->setEnabled(s.fix && *s.fix != text_);

    // Results and labels are separate lists, so the loop stops at the shorter one.
    for (std::size_t i = 0; i < inspection_.nearest.size() && i < lblSet.size(); ++i) {
        const NearestColor &n = inspection_.nearest[i].nearest;
        picSet[i]->setBackColor(ToQColor(n.entry.color));
        lblSet[i]->setText(NearestColorText(n));
    }
    RefreshVisions();
    // Last, because the accessible names are put together from the label texts and swatch colours
    // set above.
    DescribeControls();
}

// Works for a hidden window too: RefreshNow does not ask about visibility, so the report matches
// the latest colours even when no refresh was posted.
QString frmInspector::reportText()
{
    RefreshNow();
    return InspectorReportText(inspection_);
}

void frmInspector::setAlwaysOnTop(bool on)
{
    alwaysOnTop_ = on;
    ApplyTopmost();
}

// The user's wish and the block by a modal dialog are kept apart. With the wish on, a dialog takes
// the window out of the topmost band and its closing puts it back, without alwaysOnTop_ changing.
// The window is touched only when its state differs from the one wanted.
void frmInspector::ApplyTopmost()
{
    const bool on = alwaysOnTop_ && !blocked_;
    if (IsWindowTopmost(this) != on)
        FormFloatOnDesktop(this, on);
}

bool frmInspector::event(QEvent *event)
{
    if (event->type() == RefreshEventType()) {
        // Cleared before the refresh, so that a change made during it can post the next event.
        pending_ = false;
        RefreshNow();
        return true;
    }
    // A modal dialog of the main window's is open: out of the topmost band
    // until it closes, so that nothing of ours covers it.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
        blocked_ = event->type() == QEvent::WindowBlocked;
        ApplyTopmost();
    }
    // The blocking events go on to the base class as well; only the refresh event ends here.
    return QDialog::event(event);
}

void frmInspector::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Only a show asked for by the program counts as a change for shownChanged, and
    // hideEvent draws the same line.
    if (event->spontaneous())
        return;
    // Makes up for the changes that ScheduleRefresh passed over while the window was hidden.
    RefreshNow();
    ApplyTopmost();
    emit shownChanged(true);
}

void frmInspector::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        emit shownChanged(false);
}

// The buttons' results show at once: the user is looking here.
void frmInspector::cmdBackgroundFromSelected_Click()
{
    setBackground(text_);
    RefreshNow();
}

void frmInspector::cmdSwap_Click()
{
    // Kept aside because the next line overwrites it. With black text on white, the background
    // becomes black and colorChosen carries white.
    const qint32 oldBackground = background_;
    setBackground(text_);
    emit colorChosen(oldBackground);
    // After the signal, so that a receiver which sets the new text colour before returning gets
    // both halves of the swap shown in one refresh.
    RefreshNow();
}

void frmInspector::cmdPasteBackground_Click()
{
    const std::optional<PastedColor> pasted = PasteClipboardColor(this);
    // Without a colour from the clipboard the background and the controls stay as they are.
    if (!pasted)
        return;
    setBackground(pasted->color.value);
    RefreshNow();
    const QString note = PastedColorNote(*pasted);
    if (!note.isEmpty())
        ShowNote(txtBackground, note);
}

void frmInspector::cmdUse_Click()
{
    // A posted refresh may still be waiting, in which case inspection_ would offer the fix for an
    // earlier pair.
    RefreshNow();
    const ContrastSummary &s = inspection_.contrast;
    // Checked again although the button is disabled in these cases, since the refresh just made
    // can have changed the answer after the click.
    if (s.fix && *s.fix != text_)
        emit colorChosen(*s.fix);
}

void frmInspector::cmdCopyReport_Click()
{
    auto data = std::make_unique<QMimeData>();
    // The report is brought up to date by reportText before it is copied, and the data object is
    // then handed over whole, with its ownership.
    data->setText(reportText());
    ReplaceClipboard(std::move(data));
}

} // namespace tintora

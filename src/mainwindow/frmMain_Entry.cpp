// The entry controls: number boxes, hex entry box, ramp, Reset and the
// complement.
#include "mainwindow/BoxText.h"
#include "mainwindow/frmMain.h"

#include "color/ColorValue.h"
#include "color/ComponentText.h"
#include "color/HexEntry.h"
#include "color/HexRamp.h"
#include "formats/PastedColor.h"
#include "settings/UserFormatOptions.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace tintora
{

namespace
{

bool IsCtrlZ(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Z && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

void frmMain::hsbHex_Change()
{
    if (RefreshEnabled)
        DoColorHex();
}

void frmMain::DoColorHex()
{
    const qint16 position = qint16(hsbHex->value());
    const RampComponents c = RampColor(position);
    WriteNumberBox(1, QString::number(c.red));
    WriteNumberBox(2, QString::number(c.green));
    WriteNumberBox(3, QString::number(c.blue));
    // The refreshes of the writes above placed the thumb for the colours on
    // the way; the last one puts it back where it was sent when that shows
    // the colour (End reaches 768, not 767).
    rampSent_ = position;
    DoColorRGB();
    rampSent_ = -1;
}

void frmMain::WriteNumberBox(int index, const QString &text)
{
    if (txtRGB(index)->text() == text)
        txtRGB_Change(index);
    else
        txtRGB(index)->setText(text);
}

void frmMain::txtRGB_Change(int index)
{
    QLineEdit *box = txtRGB(index);
    const QString text = box->text();
    if (text.isEmpty()) {
        hsbRGB(index)->setValue(0);
        return;
    }
    if (BoxNumber(text) > 255) {
        // Runs this handling again, nested, with "255".
        box->setText(QStringLiteral("255"));
        if (box->text() != QStringLiteral("255"))
            return;
    }
    hsbRGB(index)->setValue(BoxNumber(box->text()));
}

void frmMain::txtRGB_GotFocus(int index)
{
    QLineEdit *box = txtRGB(index);
    box->setSelection(0, int(box->text().size()));
}

void frmMain::txtRGB_LostFocus(int index)
{
    if (txtRGB(index)->text().isEmpty())
        txtRGB(index)->setText(QStringLiteral("0"));
}

void frmMain::txtHex_GotFocus()
{
    txtHex->setSelection(0, int(txtHex->text().size()));
}

void frmMain::txtHex_Enter()
{
    const QString text = txtHex->text();
    QString six;
    const auto pairs = ParseHexEntry(text, CurrentNotation(), &six);
    // Hex digits as the box writes them are read as it always read them;
    // any other colour literal (a CSS function, a name, code, hex behind the
    // other notation's prefix, CSS's #abc, a pasted line of code) as the
    // literal says.
    if (!pairs || !HexEntryPrefixFits(text, CurrentNotation()) || IsCssShortHex(text)) {
        const PastedColor literal = ReadPastedColor(text, OptUserFormatsGet());
        if (literal.ok) {
            TakeLiteralColor(literal, ColorSource::HexBox);
            return;
        }
    }
    if (!pairs) {
        // Not a colour: the colour stays, the box shows it again.
        DoColorRGB();
        return;
    }
    SetBoxText(txtHex, six);
    hsbRGB(1)->setValue(pairs->red);
    hsbRGB(2)->setValue(pairs->green);
    hsbRGB(3)->setValue(pairs->blue);
    ColorTaken(ComposeColor(pairs->red, pairs->green, pairs->blue), ColorSource::HexBox);
}

void frmMain::mnuEditReset_Click()
{
    for (int i = 1; i <= 3; ++i)
        WriteNumberBox(i, QStringLiteral("0"));
    DoColorRGB();
    txtRGB(1)->setFocus(Qt::OtherFocusReason);
    txtRGB_GotFocus(1);
}

void frmMain::mnuViewComplementaryColors_Click()
{
    for (int i = 1; i <= 3; ++i) {
        const int current = BoxNumber(txtRGB(i)->text());
        WriteNumberBox(i, QString::number(ComplementComponent(qint16(qMin(current, 255)))));
    }
    DoColorRGB();
}

bool frmMain::FilterNumberBoxKey(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false; // arrows, Delete, Home and the like are no typed characters
    const char16_t code = text.at(0).unicode();
    if (code == '\t' || event->key() == Qt::Key_Backtab)
        return false; // focus navigation
    if (code == 8 || (code >= '0' && code <= '9'))
        return false;
    return true;
}

bool frmMain::FilterHexBoxKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        txtHex_Enter();
        return true;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const char16_t code = text.at(0).unicode();
    if (code == '\t' || event->key() == Qt::Key_Backtab)
        return false;
    if (code >= 'a' && code <= 'f') {
        txtHex->insert(QString(QChar(code - 32)));
        return true;
    }
    if (code == 8 || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'F'))
        return false;
    return true;
}

// The keys of a horizontal scroll bar as desktop users know them: Right and
// Down one step on, Page Down a large step on, Home and End to the ends.
// QScrollBar inverts its controls for the wheel's sake, which would turn
// Right into a step back.
static bool ScrollBarKey(QScrollBar *bar, const QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    bar->triggerAction(action);
    return true;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *bar = qobject_cast<QScrollBar *>(watched)) {
        if (event->type() == QEvent::KeyPress && ScrollBarKey(bar, static_cast<QKeyEvent *>(event)))
            return true;
        return QMainWindow::eventFilter(watched, event);
    }
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Ctrl+Z is the main window's Reset, not the box's own undo.
        if (IsCtrlZ(static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (IsCtrlZ(key)) {
            // Reached only when no shortcut took the key.
            mnuEditReset_Click();
            return true;
        }
        return box == txtHex ? FilterHexBoxKey(key) : FilterNumberBoxKey(key);
    }
    case QEvent::FocusIn: {
        // Select after the box's own focus handling, which places the caret.
        QTimer::singleShot(0, box, [this, box] {
            if (!box->hasFocus())
                return;
            for (int i = 1; i <= 3; ++i)
                if (box == txtRGB(i))
                    txtRGB_GotFocus(i);
            if (box == txtHex)
                txtHex_GotFocus();
        });
        break;
    }
    case QEvent::FocusOut:
        for (int i = 1; i <= 3; ++i)
            if (box == txtRGB(i))
                txtRGB_LostFocus(i);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace tintora

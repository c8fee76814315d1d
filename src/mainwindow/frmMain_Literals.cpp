// Colour literals in the window: Edit > Copy As and Edit > Paste Color
// (LiteralMenu), Enter in the hex box (frmMain_Entry.cpp), and the one way
// every colour is set.
#include "mainwindow/LiteralMenu.h"
#include "mainwindow/frmMain.h"

#include "color/ColorValue.h"
#include "formats/ParsedColorNote.h"
#include "formats/PastedColor.h"
#include "widgets/NoteLine.h"
#include "widgets/PackedColor.h"
#include "widgets/PictureBox.h"

#include <QLineEdit>
#include <QScrollBar>

namespace tintora
{

void frmMain::BuildLiteralMenu()
{
    literals_ = new LiteralMenu(*this, mnuEdit);
    connect(literals_, &LiteralMenu::colorPasted, this,
            [this](const PastedColor &pasted) { TakeLiteralColor(pasted, ColorSource::Paste); });
    connect(literals_, &LiteralMenu::copyHexRequested, this,
            &frmMain::mnuEditCopySelectedColorHexValue_Click);
}

qint32 frmMain::SelectedColor() const
{
    return FromQColor(picSelectedColor->backColor());
}

void frmMain::TakeLiteralColor(const PastedColor &pasted, ColorSource source)
{
    const ParsedColor &color = pasted.color;
    EnterColor(color.value);
    const QString note = PastedColorNote(pasted);
    lblNote->setNote(note);
    noteColor_ = note.isEmpty() ? -1 : color.value;
    ColorTaken(color.value, source);
}

QString frmMain::NoteText() const
{
    return lblNote->note();
}

void frmMain::ClearNoteUnlessAbout(qint32 color)
{
    if (noteColor_ == color)
        return;
    noteColor_ = -1;
    lblNote->clearNote();
}

void frmMain::EnterColor(qint32 color)
{
    const qint32 before = ComposeColor(hsbRGB(1)->value(), hsbRGB(2)->value(), hsbRGB(3)->value());
    for (qint16 i = 1; i <= 3; ++i)
        WriteNumberBox(i, QString::number(ColorComponent(color, i)));
    // The same colour as before: no scroll bar moved, so the window is
    // refreshed here, to show the colour in the notation again.
    if (before == color)
        DoColorRGB();
}

void frmMain::ColorTaken(qint32 color, ColorSource source)
{
    AddRecentColor(color);
    emit colorTaken(color, source);
}

} // namespace tintora

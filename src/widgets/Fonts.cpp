/*
 * Maps the classic caption typeface to installed substitutes and builds fonts that ask for it by
 * name.
 */
#include "widgets/Fonts.h"

#include <QStringList>

namespace tintora
{

void InstallFontSubstitutes()
{
    const QStringList substitutes{QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                  QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                  QStringLiteral("DejaVu Sans")};
    // Registered for the whole application; Qt tries the names in list order, so their sequence
    // decides the look.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), substitutes);
}

QFont ClassicFont(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace tintora

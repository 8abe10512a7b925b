#include "platform/Fonts.h"

#include <QFont>

void installFontSubstitutes()
{
    // Qt tries a family itself before its substitutes, so a machine that
    // has the former keeps them. Asking which families are installed would
    // read the whole font configuration before the first window.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
}

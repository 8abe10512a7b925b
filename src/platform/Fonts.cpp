#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void InstallFontSubstitutes()
{
    const QStringList installed = QFontDatabase::families();
    const struct {
        const char* wanted;
        const char* standIn;
    } pairs[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
    };
    for (const auto& p : pairs) {
        const QString wanted = QString::fromUtf8(p.wanted);
        if (!installed.contains(wanted))
            QFont::insertSubstitution(wanted, QString::fromUtf8(p.standIn));
    }
}

// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/SystemFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QStringList>

#include "files/GameFolder.h"

namespace darken {

// Which fonts stand in, under the display's category.
Q_LOGGING_CATEGORY(fontLog, "samurai-darken.display", QtWarningMsg)

namespace {

// What every Windows 10 and 11 has, whatever its language. It has no serif
// for these in every copy (SimSun's Traditional and Korean kin come with
// optional features), so the story line is drawn in the same family.
constexpr OwnFonts kOwnFonts[] = {
    {"zh_CN", "Microsoft YaHei", "Microsoft YaHei"},
    {"zh_TW", "Microsoft JhengHei", "Microsoft JhengHei"},
    {"ko", "Malgun Gothic", "Malgun Gothic"},
};

// Draws `family` in the font file from the game folder's fonts/, unless
// Windows has `family` itself. Without the file, an installed `standIn`
// does (a player's own IPA fonts, or the host's under Wine).
void provide(const QString& family, const char* file, const QString& standIn)
{
    if (QFontDatabase::hasFamily(family))
        return;
    const QString path =
        QString::fromStdString(GameFolder::ofExecutable().root()) + QStringLiteral("/fonts/") + QLatin1String(file);
    QStringList loaded = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (loaded.isEmpty() && QFontDatabase::hasFamily(standIn))
        loaded << standIn;
    if (loaded.isEmpty()) {
        qCInfo(fontLog) << "no" << family << ", no font at" << path << "and no" << standIn;
        return;
    }
    qCInfo(fontLog) << family << "drawn in" << loaded.first();
    QFont::insertSubstitution(family, loaded.first());
}

} // namespace

std::span<const OwnFonts> ownFontsHere()
{
    return kOwnFonts;
}

// Without Japanese, Windows 10 and 11 have the MS fonts only with the
// optional Japanese Supplemental Fonts. The game brings IPA P Gothic and
// IPA P Mincho for the rest.
void substituteJapaneseFonts(const QString& gothic, const QString& mincho)
{
    provide(gothic, "ipagp.ttf", QStringLiteral("IPAPGothic"));
    provide(mincho, "ipamp.ttf", QStringLiteral("IPAPMincho"));
}

} // namespace darken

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

// Loads a font file from the game folder's fonts/ and draws `family` in
// it, unless Windows has `family` itself.
void provide(const QString& family, const char* file)
{
    if (QFontDatabase::hasFamily(family))
        return;
    const QString path =
        QString::fromStdString(GameFolder::ofExecutable().root()) + QStringLiteral("/fonts/") + QLatin1String(file);
    const QStringList loaded = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (loaded.isEmpty()) {
        qCInfo(fontLog) << "no" << family << "and no font at" << path;
        return;
    }
    qCInfo(fontLog) << family << "drawn in" << loaded.first() << "from" << path;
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
    provide(gothic, "ipagp.ttf");
    provide(mincho, "ipamp.ttf");
}

} // namespace darken

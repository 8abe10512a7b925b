// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontMetrics>
#include <algorithm>

#include "desktop/SystemFonts.h"

namespace darken {

namespace {

const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");

const OwnFonts* ownFontsOf(const QString& language)
{
    for (const OwnFonts& f : ownFontsHere())
        if (language == QLatin1String(f.language))
            return &f;
    return nullptr;
}

QString& languageInUse()
{
    static QString language = QStringLiteral("ja");
    return language;
}

} // namespace

void installFontSubstitutes()
{
    substituteJapaneseFonts(kGothic, kMincho);
}

QString familyFor(const QString& language, Typeface typeface)
{
    if (const OwnFonts* own = ownFontsOf(language))
        return QString::fromUtf8(typeface == Typeface::Gothic ? own->gothic : own->mincho);
    return typeface == Typeface::Gothic ? kGothic : kMincho;
}

bool hasFontsFor(const QString& language)
{
    // Only a language with fonts of its own asks. The others start without
    // reading the font configuration.
    if (!ownFontsOf(language))
        return true;
    return QFontDatabase::hasFamily(familyFor(language, Typeface::Gothic)) &&
           QFontDatabase::hasFamily(familyFor(language, Typeface::Mincho));
}

void useFontsFor(const QString& language)
{
    const bool hadOwnFonts = ownFontsOf(languageInUse()) != nullptr;
    languageInUse() = language;
    // The message boxes draw in the application's font. It is the
    // language's own family, or else the desktop's font as it was.
    static const QFont desktopFont = QGuiApplication::font();
    if (ownFontsOf(language) || hadOwnFonts) {
        QFont font = desktopFont;
        if (ownFontsOf(language))
            font.setFamily(familyFor(language, Typeface::Gothic));
        QGuiApplication::setFont(font);
    }
}

QFont screenFont(Typeface typeface, int pixelSize, bool bold)
{
    QFont font(familyFor(languageInUse(), typeface));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

int lineHeight(const QFont& font, int given)
{
    // Measuring loads the font, and the Japanese fonts need not be loaded
    // before the first window.
    if (!ownFontsOf(languageInUse()))
        return given;
    // Measured as a label lays out one line.
    const QRect line = QFontMetrics(font).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop,
                                                       QStringLiteral("X"));
    return std::max(given, line.height());
}

} // namespace darken

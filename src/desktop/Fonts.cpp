// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontMetrics>
#include <algorithm>

namespace darken {

namespace {

const QString kGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kMincho = QStringLiteral("ＭＳ Ｐ明朝");

struct OwnFonts {
    const char* language;
    const char* gothic;
    const char* mincho;
};

constexpr OwnFonts kOwnFonts[] = {
    {"zh_CN", "Noto Sans CJK SC", "Noto Serif CJK SC"},
    {"zh_TW", "Noto Sans CJK TC", "Noto Serif CJK TC"},
    {"ko", "Noto Sans CJK KR", "Noto Serif CJK KR"},
};

const OwnFonts* ownFontsOf(const QString& language)
{
    for (const OwnFonts& f : kOwnFonts)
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
    // Qt tries a family before its substitutes, so a machine that has the
    // MS fonts still draws in them. Asking which families are installed
    // would read the whole font configuration before the first window.
    QFont::insertSubstitution(kGothic, QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(kMincho, QStringLiteral("IPAPMincho"));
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

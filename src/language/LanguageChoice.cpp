#include "language/LanguageChoice.h"

namespace {

const QString kFallbackLanguage = QStringLiteral("en");

// "de-Latn-DE" and "de_DE" -> "de".
QString languageOf(const QString& uiLanguage)
{
    qsizetype end = 0;
    while (end < uiLanguage.size() && uiLanguage[end] != u'-' && uiLanguage[end] != u'_')
        ++end;
    return uiLanguage.first(end).toLower();
}

} // namespace

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& translations)
{
    bool askedForOne = false;
    for (const QString& name : uiLanguages) {
        const QString language = languageOf(name);
        if (language.isEmpty() || language == u"c" || language == u"posix")
            continue;
        askedForOne = true;
        if (language == kSourceLanguage || translations.contains(language))
            return language;
    }
    if (askedForOne && translations.contains(kFallbackLanguage))
        return kFallbackLanguage;
    return kSourceLanguage;
}

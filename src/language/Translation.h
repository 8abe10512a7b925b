#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

class QTranslator;

// The player's texts in the language chosen for them, from the translations
// built into the game. Made before any application object exists, because
// the command line answers before one does.
class Translation {
public:
    // The language of the player's desktop (QLocale::system().uiLanguages(),
    // which follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG), chosen by
    // chooseLanguage.
    static Translation forPlayer();
    // One of builtInLanguages(); any other language, Japanese included,
    // leaves every text as written.
    explicit Translation(const QString& language);
    ~Translation();
    Translation(Translation&&) noexcept;
    Translation& operator=(Translation&&) noexcept;

    // The languages the game has translations for, besides Japanese.
    static QStringList builtInLanguages();

    // The language the texts are in: Japanese when no translation is loaded.
    QString language() const;

    // `source`, a text marked in `context`, in the chosen language. Works
    // before the application exists, where QCoreApplication::translate
    // would give back the source.
    QString text(const char* context, const char* source) const;
    std::string utf8Text(const char* context, const char* source) const;

    // From here on tr() and QCoreApplication::translate speak the language
    // too. Needs the application object; the translation must outlive it
    // or be destroyed while it exists.
    void install() const;

private:
    std::unique_ptr<QTranslator> translator_;
};

// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTranslator;

namespace darken {

// The player's texts in the languages chosen for them, from the
// translations built into the game. The most wanted language gives a text;
// where it has none, the next one does. It works without an application
// object, because the command line answers before one exists.
class Translation {
public:
    // Whether the screens can draw a language's texts (its fonts are
    // installed).
    using Drawable = std::function<bool(const std::string& language)>;

    // The translations for the player's languages (playerLanguages on
    // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, else the system's own list
    // of languages), as chooseTranslations
    // chooses them. Without `drawable`, every language counts as drawable:
    // a terminal draws the command line's texts, not the game.
    static Translation forPlayer(const Drawable& drawable = {});
    // The translations of `languages`, most wanted first. A language the
    // game has no translation for, Japanese included, is left out, so an
    // empty list leaves every text as written. `folder` holds the compiled
    // translations; by default it is the game's own.
    explicit Translation(const QStringList& languages, const QString& folder = builtInFolder());
    ~Translation();
    Translation(Translation&&) noexcept;
    Translation& operator=(Translation&&) noexcept;

    // The languages the game has translations for, besides Japanese, in
    // `folder`.
    static QStringList builtInLanguages(const QString& folder = builtInFolder());
    // Those that have every text.
    static QStringList completeLanguages(const QString& folder = builtInFolder());
    // The resource folder the game's translations are built into.
    static QString builtInFolder();

    // The most wanted language loaded, or Japanese when none is.
    QString language() const;
    // Those loaded, most wanted first.
    QStringList languages() const;

    // `source`, a text marked in `context`, in the chosen languages. It
    // works before the application exists, when QCoreApplication::translate
    // would give back the source.
    QString text(const char* context, const char* source) const;
    std::string utf8Text(const char* context, const char* source) const;

    // Makes tr() and QCoreApplication::translate use these translations
    // from now on. Needs the application object. The translation must
    // outlive it, or be destroyed while it still exists.
    void install() const;

private:
    std::vector<std::unique_ptr<QTranslator>> translators_; // most wanted first
};

} // namespace darken

#pragma once

#include <QString>
#include <QStringList>

// The game's own language: its texts are written in it, and it needs no
// translation.
inline const QString kSourceLanguage = QStringLiteral("ja");

// The language the game speaks to a player whose languages, most wanted
// first, are `uiLanguages` (as QLocale::uiLanguages() gives them: "C", or
// names such as "de", "de-Latn-DE", "en-US"), when `translations` are the
// languages it has besides Japanese ("en").
//
// "C" alone (nothing chosen, C, C.UTF-8, POSIX) keeps Japanese. Otherwise
// the first listed language the game has, Japanese counted; failing that,
// English where the game has it, since such a player more likely reads
// English than Japanese.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& translations);

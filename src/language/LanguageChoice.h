// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace darken {

// The game's own language: its texts are written in it, and it needs no
// translation.
inline constexpr const char* kSourceLanguage = "ja";

// A language the game has a translation for, besides Japanese.
struct BuiltInTranslation {
    std::string language; // "en", "pt_BR"
    // It has every text of the game.
    bool complete;
};

// The player's languages, most wanted first, from the environment as
// `variable` reads it (null or empty for a variable not set). First come
// the entries of LANGUAGE ("de:en_GB"), then the locale of LC_ALL, else
// LC_MESSAGES, else LANG. Each language comes once, as "de" or "pt_BR",
// without codeset or modifier. C, POSIX and entries that name no language
// ("english") are left out, as gettext passes over what it has no
// catalogue for. Where none of the four variables is set, as on Windows,
// the languages come from `systemLanguages`: the system's own list, in
// names such as "ja-JP" or "zh-Hant-TW", read into the same form. A
// script tells Chinese apart ("zh-Hant" is "zh_TW", "zh-Hans" "zh_CN") and
// is dropped elsewhere.
std::vector<std::string> playerLanguages(const std::function<const char*(const char*)>& variable,
                                         const std::function<std::vector<std::string>()>& systemLanguages = {});

// The translations to load for a player who wants `wanted`, most wanted
// first. Each wanted language adds the game's translation of it, up to the
// first complete one or the first wanted language that is Japanese. A
// language that `drawable` refuses (its fonts are missing) is passed over.
// If neither ends the list, English follows, since such a player more
// likely reads English than Japanese. An empty result means Japanese, as
// for a player who wants nothing.
std::vector<std::string> chooseTranslations(const std::vector<std::string>& wanted,
                                            const std::vector<BuiltInTranslation>& builtIn,
                                            const std::function<bool(const std::string&)>& drawable);

} // namespace darken

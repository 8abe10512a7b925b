// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "language/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <unordered_set>

namespace darken {

namespace {

// Turns the player's locale variables into the list of translations to load. playerLanguages
// brings each entry into one form, such as "de" or "pt_BR", and chooseTranslations matches these
// names against the built-in translations, by way of aliases where needed. The environment and the
// font check come in as functions, and nothing is kept between calls.
const std::string kFallbackLanguage = "en";

// The <cctype> tests are undefined for negative values, hence the cast. Empty text passes, so
// callers check the length as well.
bool allOf(std::string_view text, int (*test)(int))
{
    return std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// "de_DE.UTF-8@euro" -> "de_DE", "EN" -> "en"; empty for what names no
// language: "C", "POSIX", "english", "de_".
std::string languageOf(std::string_view entry)
{
    entry = entry.substr(0, entry.find_first_of(".@"));
    const std::size_t bar = entry.find('_');
    const std::string_view language = entry.substr(0, bar);
    if (language.size() < 2 || language.size() > 3 || !allOf(language, std::isalpha))
        return {};
    std::string name;
    for (char c : language)
        name += char(std::tolower(static_cast<unsigned char>(c)));
    if (bar == std::string_view::npos)
        return name;
    // Two letters, or three digits as in "es_419". Any other territory rejects the whole entry
    // instead of leaving the language alone.
    const std::string_view territory = entry.substr(bar + 1);
    const bool letters = territory.size() == 2 && allOf(territory, std::isalpha);
    const bool digits = territory.size() == 3 && allOf(territory, std::isdigit);
    if (!letters && !digits)
        return {};
    name += '_';
    for (char c : territory)
        name += char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// For a territory without a translation of its own, the one its readers
// read. For a language alone, its usual form.
struct Alias {
    const char* wanted;
    const char* read;
};
// Both columns are compared as exact text, so they must be written as languageOf writes names.
constexpr Alias kAliases[] = {
    {"zh_HK", "zh_TW"},
    {"zh_MO", "zh_TW"},
    {"zh", "zh_CN"},
    {"pt", "pt_BR"},
};

std::string aliasOf(const std::string& language)
{
    for (const Alias& a : kAliases)
        if (language == a.wanted)
            return a.read;
    return {};
}

// An empty name, which aliasOf gives for "no alias", matches nothing. The result points into
// builtIn.
const BuiltInTranslation* find(const std::vector<BuiltInTranslation>& builtIn, const std::string& language)
{
    for (const BuiltInTranslation& t : builtIn)
        if (!language.empty() && t.language == language)
            return &t;
    return nullptr;
}

// The game's translation for a wanted language: the same language and
// territory, else the territory's alias, else the language alone, else
// that language's usual form.
const BuiltInTranslation* translationOf(const std::vector<BuiltInTranslation>& builtIn, const std::string& wanted)
{
    const std::string alone = wanted.substr(0, wanted.find('_'));
    // "zh_HK" tries zh_HK, zh_TW, zh, zh_CN. "pt_PT" has no alias of its own and gets to pt_BR
    // through "pt".
    for (const std::string& name : {wanted, aliasOf(wanted), alone, aliasOf(alone)})
        if (const BuiltInTranslation* t = find(builtIn, name))
            return t;
    return nullptr;
}

} // namespace

std::vector<std::string> playerLanguages(const std::function<const char*(const char*)>& variable)
{
    // The view does not copy, so the text behind LANGUAGE must stay in place until the loop below
    // has read it.
    auto value = [&variable](const char* name) {
        const char* v = variable(name);
        return std::string_view(v ? v : "");
    };
    std::vector<std::string> languages;
    // A set, so that a LANGUAGE of many thousand entries is still read in
    // one pass.
    std::unordered_set<std::string> seen;
    auto add = [&languages, &seen](std::string_view entry) {
        std::string language = languageOf(entry);
        if (!language.empty() && seen.insert(language).second)
            languages.push_back(std::move(language));
    };
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        add(list.substr(0, colon));
        // An empty piece, as in "de::en", reaches add() and is dropped there, since languageOf
        // finds no language in it.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // The first variable that is not empty decides, even if it names no language: LC_ALL=C hides
    // LANG=de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!value(name).empty()) {
            add(value(name));
            break;
        }
    }
    return languages;
}

std::vector<std::string> chooseTranslations(const std::vector<std::string>& wanted,
                                            const std::vector<BuiltInTranslation>& builtIn,
                                            const std::function<bool(const std::string&)>& drawable)
{
    std::vector<std::string> chosen;
    // Returns true only when a complete translation was added, which ends the list. An incomplete
    // one is added too, but the search goes on.
    auto take = [&](const BuiltInTranslation* t) {
        if (!t || std::find(chosen.begin(), chosen.end(), t->language) != chosen.end() || !drawable(t->language))
            return false;
        chosen.push_back(t->language);
        return t->complete;
    };
    for (const std::string& language : wanted) {
        // Japanese ends the list without being added. With "fr" incomplete, a wish for fr, then ja
        // gives just "fr", and English is not added.
        if (language.substr(0, language.find('_')) == kSourceLanguage || take(translationOf(builtIn, language)))
            return chosen;
    }
    // Reached only when nothing ended the list. take() still leaves English out if it is already
    // chosen or cannot be drawn.
    if (!wanted.empty())
        take(find(builtIn, kFallbackLanguage));
    return chosen;
}

} // namespace darken

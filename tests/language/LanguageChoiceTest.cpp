// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Which languages the game speaks: the desktop's settings read as gettext
// reads them, the rule that chooses the translations, the fallback from
// one to the next, and the built game under the desktop's settings.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSysInfo>
#include <gtest/gtest.h>
#include <map>

#include "app/CommandLine.h"
#include "language/LanguageChoice.h"
#include "language/Translation.h"

using namespace darken;

namespace {

using Languages = std::vector<std::string>;

std::string joined(const Languages& languages)
{
    std::string text;
    for (const std::string& l : languages)
        text += (text.empty() ? "" : ":") + l;
    return text;
}

TEST(PlayerLanguages, languageEntriesThatNameALanguageThenTheMessagesLocale)
{
    const struct {
        std::map<std::string, std::string> settings;
        Languages languages;
    } cases[] = {
        {{}, {}},
        {{{"LANG", "C"}}, {}},
        {{{"LANG", "C.UTF-8"}}, {}},
        {{{"LANG", "POSIX"}}, {}},
        {{{"LANG", "en_GB.UTF-8"}}, {"en_GB"}},
        // Qt gives only "C" for these: an entry it cannot read spoils the list.
        {{{"LANGUAGE", "english"}, {"LANG", "en_GB.UTF-8"}}, {"en_GB"}},
        {{{"LANGUAGE", "EN:de_:x1:C:POSIX:de::en"}, {"LANG", "de_DE"}}, {"en", "de", "de_DE"}},
        {{{"LANGUAGE", "de:en"}, {"LANG", "C.UTF-8"}}, {"de", "en"}},
        {{{"LANGUAGE", "zh_TW.UTF-8:pt_BR@abc"}, {"LANG", "fr_FR.UTF-8"}}, {"zh_TW", "pt_BR", "fr_FR"}},
        {{{"LANG", "es_419.UTF-8"}}, {"es_419"}},
        // LC_ALL over LC_MESSAGES over LANG; empty counts as not set.
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, {"de_DE"}},
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, {"ja_JP"}},
    };
    for (const auto& c : cases) {
        const auto languages = playerLanguages([&c](const char* name) {
            const auto found = c.settings.find(name);
            return found == c.settings.end() ? nullptr : found->second.c_str();
        });
        std::string settings;
        for (const auto& [name, value] : c.settings)
            settings += name + "=" + value + " ";
        EXPECT_EQ(joined(languages), joined(c.languages)) << settings;
    }
}

TEST(PlayerLanguages, theSystemsListWhereNoVariableIsSetReadIntoTheSameForm)
{
    const struct {
        std::map<std::string, std::string> settings;
        Languages system;
        Languages languages;
    } cases[] = {
        // As Qt gives them on Windows: the likely script and territory too.
        {{}, {"ja-JP", "ja-Jpan-JP", "ja"}, {"ja_JP", "ja"}},
        {{}, {"zh-Hant-TW", "zh-TW", "zh-Hant"}, {"zh_TW"}},
        {{}, {"zh-Hant-HK", "zh-HK"}, {"zh_TW", "zh_HK"}},
        {{}, {"zh-Hans-CN", "zh-CN", "zh-SG", "zh-Hans-SG"}, {"zh_CN", "zh_SG"}},
        {{}, {"pt-BR", "en-Latn-US", "es-419", "sr-Cyrl-RS", "DE-at"}, {"pt_BR", "en_US", "es_419", "sr_RS", "de_AT"}},
        // What names no language is passed over.
        {{}, {"C", "und", "x-private", "", "-", "ja-", "en-toolong"}, {"ja", "en"}},
        // Linux: Qt's list follows these variables, which come first anyway.
        {{{"LANG", "C.UTF-8"}}, {"de-DE"}, {}},
        {{{"LANGUAGE", "fr"}}, {"de-DE"}, {"fr"}},
        {{{"LC_MESSAGES", "", }}, {"de-DE"}, {"de_DE"}},
    };
    for (const auto& c : cases) {
        const auto languages = playerLanguages(
            [&c](const char* name) {
                const auto found = c.settings.find(name);
                return found == c.settings.end() ? nullptr : found->second.c_str();
            },
            [&c] { return c.system; });
        EXPECT_EQ(joined(languages), joined(c.languages)) << joined(c.system);
    }
    // The chooser then takes them as it takes the variables' names.
    const std::vector<BuiltInTranslation> game{{"en", true}, {"pt_BR", true}, {"zh_CN", true}, {"zh_TW", true}};
    const auto all = [](const std::string&) { return true; };
    const auto chosen = [&](const Languages& system) {
        return joined(chooseTranslations(playerLanguages([](const char*) { return nullptr; }, [&] { return system; }),
                                         game, all));
    };
    EXPECT_EQ(chosen({"zh-Hant-HK", "zh-HK"}), "zh_TW");
    EXPECT_EQ(chosen({"zh-SG"}), "zh_CN");
    EXPECT_EQ(chosen({"pt-PT", "pt"}), "pt_BR");
    EXPECT_EQ(chosen({"ja-JP", "en-US"}), "");
    EXPECT_EQ(chosen({"C"}), "");
}

TEST(ChooseTranslations, eachWantedLanguageDownToACompleteOneOrJapaneseElseEnglish)
{
    std::vector<BuiltInTranslation> game;
    for (const char* language : {"en", "de", "fr", "es", "pt_BR", "ko", "zh_CN", "zh_TW"})
        game.push_back({language, true});
    auto partialGerman = game;
    partialGerman[1].complete = false;
    const std::vector<BuiltInTranslation> onlyGerman{{"de", true}};
    const auto all = [](const std::string&) { return true; };
    const auto noChineseFonts = [](const std::string& l) { return l.rfind("zh", 0) != 0; };
    const struct {
        Languages wanted;
        const std::vector<BuiltInTranslation>& builtIn;
        std::function<bool(const std::string&)> drawable;
        Languages chosen;
    } cases[] = {
        // Nothing wanted, or Japanese first: the texts as written.
        {{}, game, all, {}},
        {{"ja_JP"}, game, all, {}},
        {{"ja", "de"}, game, all, {}},
        {{"de", "ja", "en"}, game, all, {"de"}},
        {{"en_GB"}, game, all, {"en"}},
        {{"de_AT"}, game, all, {"de"}},
        {{"ko_KR"}, game, all, {"ko"}},
        {{"it", "fr_CA"}, game, all, {"fr"}},
        {{"es_419"}, game, all, {"es"}},
        // A territory without a translation of its own reads its neighbour's.
        {{"zh_HK"}, game, all, {"zh_TW"}},
        {{"zh_SG"}, game, all, {"zh_CN"}},
        {{"zh"}, game, all, {"zh_CN"}},
        {{"pt_PT"}, game, all, {"pt_BR"}},
        // None of them: English, which such a player more likely reads.
        {{"it"}, game, all, {"en"}},
        {{"it"}, onlyGerman, all, {}},
        // A partial translation leaves its missing texts to the next.
        {{"de", "en"}, partialGerman, all, {"de", "en"}},
        {{"de", "fr"}, partialGerman, all, {"de", "fr"}},
        {{"de"}, partialGerman, all, {"de", "en"}},
        {{"de", "ja", "en"}, partialGerman, all, {"de"}},
        {{"de", "de_CH", "en"}, partialGerman, all, {"de", "en"}},
        // A language whose fonts are missing is passed over.
        {{"zh_CN", "de"}, game, noChineseFonts, {"de"}},
        {{"zh_TW"}, game, noChineseFonts, {"en"}},
        {{"zh_CN", "ja"}, game, noChineseFonts, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(chooseTranslations(c.wanted, c.builtIn, c.drawable)), joined(c.chosen))
            << joined(c.wanted);
}

TEST(Translation, everyFileIsBuiltInWhole)
{
    QStringList languages;
    for (const QString& file : QDir(qEnvironmentVariable("DARKEN_SOURCE_DIR") + "/translations")
                                   .entryList({"samurai-darken_*.ts"}, QDir::Files, QDir::Name))
        languages << file.sliced(15, file.size() - 18);
    ASSERT_TRUE(languages.contains("zh_TW"));
    EXPECT_EQ(Translation::builtInLanguages().join(u' ').toStdString(), languages.join(u' ').toStdString());
    EXPECT_EQ(Translation::completeLanguages().join(u' ').toStdString(), languages.join(u' ').toStdString());
    EXPECT_EQ(Translation({"en"}).language(), "en");
    EXPECT_EQ(Translation({"ja"}).language(), "ja");
    // A language the game does not have, and a name that is none.
    EXPECT_EQ(Translation({"it"}).language(), "ja");
    EXPECT_EQ(Translation({"../en", "zh_CN"}).languages().join(u' ').toStdString(), "zh_CN");
}

// The German leaves a guess unfinished, which the build leaves out, and a
// text empty: both come from the English.
TEST(Translation, aTextMissingFromOneLanguageComesFromTheNext)
{
    const QString folder = qEnvironmentVariable("DARKEN_PARTIAL_TRANSLATIONS");
    EXPECT_EQ(Translation::completeLanguages(folder).join(u' ').toStdString(), "en");
    const Translation translation({"de", "en"}, folder);
    int argc = 1;
    char name[] = "language_choice_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    translation.install();
    const struct {
        const char* source;
        const char* shown;
    } cases[] = {
        {"説明１ｐ", "Geschichte 1"},
        {"説明２ｐ", "Tale 2"},
        {"初期化", "Reset"},
        {"修行する", "修行する"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translation.utf8Text("TitleScreen", c.source), c.shown);
        EXPECT_EQ(QCoreApplication::translate("TitleScreen", c.source).toStdString(), c.shown);
    }
}

// The usage of the built game, which answers --help in the chosen language
// before Qt starts, under the locale settings of a desktop.
QString usageUnder(const QStringList& settings)
{
    // The rest of the environment stays: Windows finds the game's
    // libraries through it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(name);
    for (const QString& setting : settings)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(qEnvironmentVariable("DARKEN_GAME_DIR") + "/samurai-darken", {"--help"});
    if (!game.waitForFinished(10000) || game.exitCode() != 0)
        return "(did not answer)";
    // Windows ends the lines of a program's output with CR LF.
    return QString::fromUtf8(game.readAllStandardOutput()).replace("\r\n", "\n");
}

TEST(LanguageChoice, theDesktopsSettingsChooseTheLanguageOfTheBuiltGame)
{
    const std::string usage(usageText());
    auto in = [&usage](const QString& language) {
        return Translation({language}).text("CommandLine", usage.c_str()).toStdString();
    };
    const std::string japanese = usage;
    const std::string english = in("en");
    ASSERT_NE(english, japanese);
    // With nothing set, Linux names no language, and the game speaks its
    // own. Windows names the player's display languages in its own
    // settings, which the variables do not change.
    std::string nothingSet = japanese;
    if (QSysInfo::kernelType() == "winnt") {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            qunsetenv(name);
        nothingSet = Translation::forPlayer().text("CommandLine", usage.c_str()).toStdString();
    }
    const struct {
        QStringList settings;
        std::string usage;
    } cases[] = {
        {{}, nothingSet},
        {{"LANG=C"}, japanese},
        {{"LANG=C.UTF-8"}, japanese},
        {{"LANG=POSIX"}, japanese},
        {{"LANG=ja_JP.UTF-8"}, japanese},
        {{"LANG=en_US.UTF-8"}, english},
        {{"LANG=it_IT.UTF-8"}, english},
        {{"LANG=en_US.UTF-8", "LANGUAGE=it:en"}, english},
        {{"LANG=en_US.UTF-8", "LANGUAGE=ja"}, japanese},
        {{"LANG=C.UTF-8", "LANGUAGE=en"}, english},
        {{"LANG=en_GB.UTF-8", "LANGUAGE=english"}, english},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=ja:de:en"}, japanese},
        {{"LANG=de_DE.UTF-8"}, in("de")},
        {{"LANG=C.UTF-8", "LANGUAGE=fr"}, in("fr")},
        {{"LANG=es_MX.UTF-8"}, in("es")},
        {{"LANG=pt_BR.UTF-8"}, in("pt_BR")},
        {{"LANG=ko_KR.UTF-8"}, in("ko")},
        {{"LANG=zh_CN.UTF-8"}, in("zh_CN")},
        {{"LANG=en_US.UTF-8", "LANGUAGE=zh_TW:en"}, in("zh_TW")},
        {{"LANG=zh_HK.UTF-8"}, in("zh_TW")},
        // LC_ALL over LC_MESSAGES over LANG.
        {{"LANG=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, english},
        {{"LC_ALL=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, japanese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usageUnder(c.settings).toStdString(), c.usage) << c.settings.join(' ').toStdString();
}

} // namespace

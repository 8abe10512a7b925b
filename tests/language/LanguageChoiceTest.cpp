// Which language the game speaks: the rule on the lists Qt gives, and the
// built game under the desktop's settings.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "language/LanguageChoice.h"
#include "language/Translation.h"

namespace {

TEST(LanguageChoice, theFirstListedLanguageTheGameHasElseEnglishAndCKeepsJapanese)
{
    const QStringList english{"en"};
    const struct {
        QStringList uiLanguages;
        QStringList translations;
        QString chosen;
    } cases[] = {
        // What Qt gives for nothing set, C, C.UTF-8 and POSIX.
        {{"C"}, english, "ja"},
        {{}, english, "ja"},
        {{"ja", "ja-Jpan-JP", "ja-JP"}, english, "ja"},
        {{"en-US", "en-Latn-US"}, english, "en"},
        {{"en_GB"}, english, "en"},
        {{"EN"}, english, "en"},
        // Japanese counts as a language the game has.
        {{"de", "de-Latn-DE", "de-DE", "ja", "en"}, english, "ja"},
        {{"fr", "fr-Latn-FR", "en", "en-Latn-US"}, english, "en"},
        // None of them: English, which such a player more likely reads.
        {{"de", "de-Latn-DE", "de-DE"}, english, "en"},
        {{"de-DE", "fr"}, {"en", "fr"}, "fr"},
        // A game built without English keeps Japanese.
        {{"de"}, {}, "ja"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseLanguage(c.uiLanguages, c.translations), c.chosen) << c.uiLanguages.join(u':').toStdString();
}

TEST(LanguageChoice, englishIsBuiltIn)
{
    EXPECT_TRUE(Translation::builtInLanguages().contains("en"));
    EXPECT_EQ(Translation("en").language(), "en");
    EXPECT_EQ(Translation("ja").language(), "ja");
    // A language the game does not have, and a name that is none.
    EXPECT_EQ(Translation("de").language(), "ja");
    EXPECT_EQ(Translation("../en").language(), "ja");
}

// The usage of the built game, which answers --help in the chosen language
// before Qt starts, under the locale settings of a desktop.
QString usageUnder(const QStringList& settings)
{
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    for (const QString& setting : settings)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(qEnvironmentVariable("DARKEN_GAME_DIR") + "/samurai-darken", {"--help"});
    if (!game.waitForFinished(10000) || game.exitCode() != 0)
        return "(did not answer)";
    return QString::fromUtf8(game.readAllStandardOutput());
}

TEST(LanguageChoice, theDesktopsSettingsChooseTheLanguageOfTheBuiltGame)
{
    const QString japanese = QString::fromUtf8(usageText().data(), qsizetype(usageText().size()));
    const QString english = Translation("en").text("CommandLine", std::string(usageText()).c_str());
    ASSERT_NE(english.toStdString(), japanese.toStdString());
    const struct {
        QStringList settings;
        const QString& usage;
    } cases[] = {
        {{}, japanese},
        {{"LANG=C"}, japanese},
        {{"LANG=C.UTF-8"}, japanese},
        {{"LANG=POSIX"}, japanese},
        {{"LANG=ja_JP.UTF-8"}, japanese},
        {{"LANG=en_US.UTF-8"}, english},
        {{"LANG=de_DE.UTF-8"}, english},
        {{"LANG=en_US.UTF-8", "LANGUAGE=fr:en"}, english},
        {{"LANG=en_US.UTF-8", "LANGUAGE=ja"}, japanese},
        {{"LANG=C.UTF-8", "LANGUAGE=en"}, english},
        {{"LANG=de_DE.UTF-8", "LANGUAGE=de:ja:en"}, japanese},
        // LC_ALL over LC_MESSAGES over LANG.
        {{"LANG=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, english},
        {{"LC_ALL=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, japanese},
    };
    for (const auto& c : cases)
        EXPECT_EQ(usageUnder(c.settings).toStdString(), c.usage.toStdString()) << c.settings.join(' ').toStdString();
}

} // namespace

// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "language/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include "language/LanguageChoice.h"
#include "session/SessionEnvironment.h"

namespace darken {

namespace {

// A folder of compiled translations holds one "samurai-darken_<language>.qm"
// per language, and the list of the complete ones (CompleteLanguages.cmake).
const QString kPrefix = QStringLiteral("samurai-darken_");
const QString kSuffix = QStringLiteral(".qm");
const QString kCompleteList = QStringLiteral("complete_languages");

// Pairs each language that has a .qm file with whether the list of complete ones names it. A
// listed language without a file never appears.
std::vector<BuiltInTranslation> builtInTranslations()
{
    const QStringList complete = Translation::completeLanguages();
    std::vector<BuiltInTranslation> translations;
    for (const QString& language : Translation::builtInLanguages())
        translations.push_back({language.toStdString(), complete.contains(language)});
    return translations;
}

} // namespace

Translation Translation::forPlayer(const Drawable& drawable)
{
    const auto wanted = playerLanguages(languageSetting, [] {
        std::vector<std::string> names;
        for (const QString& name : QLocale::system().uiLanguages())
            names.push_back(name.toStdString());
        return names;
    });
    // Calling an empty std::function throws, so a missing `drawable` is replaced by one that
    // accepts every language.
    const auto chosen = chooseTranslations(wanted, builtInTranslations(),
                                           drawable ? drawable : [](const std::string&) { return true; });
    QStringList languages;
    for (const std::string& language : chosen)
        languages << QString::fromStdString(language);
    return Translation(languages);
}

Translation::Translation(const QStringList& languages, const QString& folder)
{
    const QStringList builtIn = builtInLanguages(folder);
    for (const QString& language : languages) {
        // QTranslator::load falls back to shorter names when a file is missing:
        // "samurai-darken_de_AT.qm" could end up loading "samurai-darken_de.qm". Only exact
        // matches go on to load, so a language never stands in for another.
        if (!builtIn.contains(language))
            continue;
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load is dropped like a missing one, and the order of the rest still
        // follows `languages`.
        if (translator->load(kPrefix + language + kSuffix, folder))
            translators_.push_back(std::move(translator));
    }
}

// These are defined here because the header only declares QTranslator, and unique_ptr needs the
// complete type to delete it.
Translation::~Translation() = default;
Translation::Translation(Translation&&) noexcept = default;
Translation& Translation::operator=(Translation&&) noexcept = default;

QString Translation::builtInFolder()
{
    // The PREFIX of qt_add_resources in src/language/CMakeLists.txt.
    return QStringLiteral(":/i18n");
}

QStringList Translation::completeLanguages(const QString& folder)
{
    QFile list(folder + u'/' + kCompleteList);
    // Without the list, no language counts as complete; it is not an error.
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList Translation::builtInLanguages(const QString& folder)
{
    QStringList languages;
    // The name filter guarantees both ends, so the length can't be negative:
    // "samurai-darken_de.qm" has 20 characters, less 15 and 3 leaves "de".
    for (const QString& file : QDir(folder, kPrefix + u'*' + kSuffix).entryList(QDir::Files))
        languages << file.sliced(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return languages;
}

QString Translation::language() const
{
    // The translator reports the language stored inside its .qm file, not the one in the file
    // name.
    return translators_.empty() ? QString::fromLatin1(kSourceLanguage) : translators_.front()->language();
}

QStringList Translation::languages() const
{
    QStringList languages;
    for (const auto& translator : translators_)
        languages << translator->language();
    return languages;
}

QString Translation::text(const char* context, const char* source) const
{
    for (const auto& translator : translators_) {
        const QString translated = translator->translate(context, source);
        // A null string means this translator lacks the text, so the next one is asked.
        if (!translated.isNull())
            return translated;
    }
    return QString::fromUtf8(source);
}

std::string Translation::utf8Text(const char* context, const char* source) const
{
    return text(context, source).toStdString();
}

// Qt keeps plain pointers to the translators. Moving this object afterwards is fine, since they
// stay at their addresses on the heap.
void Translation::install() const
{
    // Qt asks the translator installed last first: the most wanted goes in
    // last.
    for (auto it = translators_.rbegin(); it != translators_.rend(); ++it)
        QCoreApplication::installTranslator(it->get());
}

} // namespace darken

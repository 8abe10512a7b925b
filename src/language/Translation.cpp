#include "language/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include "language/LanguageChoice.h"

namespace {

// Where the build puts the compiled translations (qt_add_translations'
// resource), one "samurai-darken_<language>.qm" each.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("samurai-darken_");
const QString kSuffix = QStringLiteral(".qm");

} // namespace

Translation Translation::forPlayer()
{
    return Translation(chooseLanguage(QLocale::system().uiLanguages(), builtInLanguages()));
}

Translation::Translation(const QString& language)
{
    if (language == kSourceLanguage || !builtInLanguages().contains(language))
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(kPrefix + language + kSuffix, kFolder))
        translator_ = std::move(translator);
}

Translation::~Translation() = default;
Translation::Translation(Translation&&) noexcept = default;
Translation& Translation::operator=(Translation&&) noexcept = default;

QStringList Translation::builtInLanguages()
{
    QStringList languages;
    for (const QString& file : QDir(kFolder, kPrefix + u'*' + kSuffix).entryList(QDir::Files))
        languages << file.sliced(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
    return languages;
}

QString Translation::language() const
{
    return translator_ ? translator_->language() : kSourceLanguage;
}

QString Translation::text(const char* context, const char* source) const
{
    if (translator_) {
        const QString translated = translator_->translate(context, source);
        if (!translated.isNull())
            return translated;
    }
    return QString::fromUtf8(source);
}

std::string Translation::utf8Text(const char* context, const char* source) const
{
    return text(context, source).toStdString();
}

void Translation::install() const
{
    if (translator_)
        QCoreApplication::installTranslator(translator_.get());
}

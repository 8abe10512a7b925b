// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Every text of every translation, and the Japanese, fits where the game
// shows it: in the control's font and rectangle, or, for what sizes itself
// to its text, inside its window or the screen. A text is placed by its
// context and source; kPlacements says where each is shown, so that a
// language added later is held to the same rule.
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameFacts.h"
#include "ModalAnswer.h"
#include "TsFile.h"
#include "base/Translatable.h"
#include "desktop/Fonts.h"
#include "files/GameFolder.h"
#include "sound/EffectPlayer.h"
#include "state/Progress.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"
#include "widgets/Dialogs.h"

using namespace darken;

namespace {

enum class Where {
    // A label or button of the screens, of fixed size: the text must fit
    // with the control's word wrap.
    Control,
    // A label whose height follows its text at its width: it must stay
    // inside its window.
    GrowingLabel,
    // A message box's text, the box named: the box sizes itself and must
    // stay inside the screen.
    Box,
    // A caption or button of the box named, which fits as that box does.
    InBox,
    // Not drawn by the game: a window manager's title bar, standard output
    // or error, a volume control, a screen reader.
    Elsewhere,
};

struct Placement {
    const char* context;
    // Null: every text of the context that no other row names.
    const char* source;
    Where where;
    // The control's or the box's object name; for Elsewhere, where.
    const char* shownBy;
    // What the game puts in for %1, %2, ...
    std::vector<std::string> values = {};
};

const std::string kMadeOn = QDate(kReleaseYear, kReleaseMonth, kReleaseDay).toString(Qt::ISODate).toStdString();

const Placement kPlacements[] = {
    {"CommandLine", nullptr, Where::Elsewhere, "standard output and error"},
    {"PlatformChoice", nullptr, Where::Elsewhere, "standard error"},
    {"Dialogs", nullptr, Where::InBox, "ConfirmBox"},
    {"Dialogs", "ボタン", Where::Elsewhere, "a screen reader: the row of buttons in a box"},
    // The widest error number, EDQUOT's.
    {"FileError", nullptr, Where::Box, "ErrorBox", {"122"}},
    {"Game", "効果音", Where::Elsewhere, "the desktop's volume control"},
    {"Game", "剣上達したぞ！", Where::Box, "ShowMessage"},
    {"Game",
     "またデータを保存できませんでした。\n保存せずに終了すると、今回の修行の成果は失われます。終了しますか？",
     Where::Box, "QuestionBox"},
    {"Game", "cannot save %1: %2", Where::Elsewhere, "standard error"},
    {"Game", "%1 could not be loaded; what it held is kept in %2", Where::Elsewhere, "standard error"},
    {"Game", "cannot keep a copy of %1: %2", Where::Elsewhere, "standard error"},
    {"Game", "侍ダルケン", Where::InBox, "ShowMessage"},
    {"Game", "侍ダルケンはもう起動しています", Where::Elsewhere, "standard error"},
    {"Milestones", nullptr, Where::Control, "storyLine"},
    {"StageRules", nullptr, Where::Control, "storyLine"},
    {"StageRules", "マウスを絵の上で斜めに振り下ろしましょう", Where::Control, "storyLine"},
    {"StageRules", "マウスを絵の上で斜めに振り下ろしましょう", Where::GrowingLabel, "instruction"},
    // The pages: the start page, the profile, the story, the about page
    // with the build's credits.
    {"TitleScreen", nullptr, Where::Control, "pageText",
     {kTeamName, kMaintainers, std::to_string(kReleaseYear), std::to_string(kReleaseMonth),
      std::to_string(kReleaseDay), kContactAddress, kMadeOn}},
    {"TitleScreen", "侍ダルケンの修行 ｂｙ %1", Where::Elsewhere, "the title screen's title bar", {kTeamName}},
    {"TitleScreen", "初期化", Where::Control, "resetButton"},
    {"TitleScreen", "説明１ｐ", Where::Control, "story1Button"},
    {"TitleScreen", "説明２ｐ", Where::Control, "story2Button"},
    {"TitleScreen", "侍・ダルケン", Where::Control, "profileButton"},
    {"TitleScreen", "ＡＢＯＵＴ", Where::Control, "aboutButton"},
    {"TitleScreen", "修行する", Where::Control, "trainButton"},
    {"TitleScreen", "完全初期化", Where::Control, "fullResetButton"},
    {"TitleScreen", "ヒミツモード", Where::Control, "secretModeLabel"},
    {"TitleScreen", "最大距離データも初期値に戻します。", Where::Control, "fullResetLabel"},
    {"TitleScreen", "チャット・イン", Where::Control, "focusStop1"},
    {"TitleScreen", "カードＳＨＯＰ", Where::Control, "focusStop2"},
    {"TitleScreen", "スピーク", Where::Control, "focusStop3"},
    {"TitleScreen", "忘れる", Where::Control, "focusStop4"},
    {"TitleScreen", "チャット・アクセス", Where::Control, "focusStop5"},
    {"TitleScreen", "はじめてする", Where::Control, "focusStop6"},
    {"TitleScreen", "初期化すると全てのデータが初期値に戻ります、よろしいですか？", Where::Box, "ConfirmBox"},
    {"PictureNames", nullptr, Where::Elsewhere, "a screen reader: the pictures' names"},
    {"TrainingScreen", "斬った数：%1／%2", Where::Elsewhere, "a screen reader: the window's description", {"0", "320"}},
    {"TrainingScreen", "「%1」ボタンが出ました。", Where::Elsewhere, "a screen reader: the stage's completion", {"もう一回"}},
    {"TrainingScreen", "修行", Where::Elsewhere, "the training screen's title bar"},
    {"TrainingScreen", "旅に戻る", Where::Control, "backButton"},
    {"TrainingScreen", "奥義・雷鳴剣", Where::Control, "techniqueButton"},
    {"TrainingScreen", "もう一回", Where::Control, "againButton"},
};

// The rows that place a text: those naming it, else its context's.
std::vector<const Placement*> placementsOf(const TsMessage& m)
{
    std::vector<const Placement*> named, context;
    for (const Placement& p : kPlacements) {
        if (m.context != QString::fromUtf8(p.context))
            continue;
        if (!p.source)
            context.push_back(&p);
        else if (m.source == QString::fromUtf8(p.source))
            named.push_back(&p);
    }
    return named.empty() ? context : named;
}

QString filled(const QString& text, const Placement& p)
{
    return QString::fromStdString(withValues(text.toStdString(), p.values));
}

// What the game shows; nothing is played.
class Silence : public EffectPlayer {
public:
    void play(Effect) noexcept override {}
    void expect(Effect) noexcept override {}
};

// Both screens, made as the game makes them in the language installed.
struct Screens {
    Progress progress;
    Silence silence;
    TitleScreen title{progress};
    TrainingScreen training{progress, silence, GameFolder(QDir::tempPath().toStdString())};

    QWidget* control(const char* name)
    {
        for (QWidget* screen : {static_cast<QWidget*>(&title), static_cast<QWidget*>(&training)})
            if (auto* w = screen->findChild<QWidget*>(QString::fromUtf8(name)))
                return w;
        return nullptr;
    }
};

QString describe(const QSize& need, const QSize& room)
{
    return QStringLiteral("needs %1 x %2, has %3 x %4")
        .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
}

// The label as it paints `text` at `width`, its height kept.
QImage paintedAt(const QLabel* label, const QString& text, int width)
{
    QLabel copy(text);
    copy.setFont(label->font());
    copy.setAlignment(label->alignment());
    copy.setWordWrap(label->wordWrap());
    copy.setContentsMargins(label->contentsMargins());
    copy.setMargin(label->margin());
    copy.setIndent(label->indent());
    copy.setPalette(label->palette());
    copy.setAutoFillBackground(true);
    copy.resize(width, label->height());
    return copy.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the letters of a single line end inside the label although the
// text's advance runs past the right edge. Given more room on the right,
// the label then paints the same pixels and nothing beyond its width.
bool inkEndsInside(const QLabel* label, const QString& text)
{
    if (!(label->alignment() & Qt::AlignLeft) || label->wordWrap() || text.contains(u'\n'))
        return false;
    const QImage own = paintedAt(label, text, label->width());
    const QImage wide = paintedAt(label, text, label->width() + 32);
    if (own.size() != label->size() || wide.copy(own.rect()) != own)
        return false;
    const QRgb background = wide.pixel(wide.width() - 1, 0);
    for (int y = 0; y < wide.height(); ++y)
        for (int x = own.width(); x < wide.width(); ++x)
            if (wide.pixel(x, y) != background)
                return false;
    return true;
}

// The lines a wrapping label breaks `text` into at `width`, as it lays
// them out; a line that ends a paragraph keeps its line separator.
QStringList wrappedLines(const QLabel* label, const QString& text, int width)
{
    QString laid = text;
    laid.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(laid, label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << laid.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Whether a line holds one word alone, or one letter alone in a script
// that does not space its words; punctuation is no word.
bool holdsOneWordAlone(const QString& line)
{
    const QString trimmed = line.trimmed();
    // An address too long to share its line may have one to itself.
    if (trimmed.isEmpty() || QString::fromUtf8(kContactAddress).contains(trimmed))
        return false;
    int words = 0, letters = 0;
    bool unspaced = false;
    for (const QString& word : trimmed.split(QRegularExpression(QStringLiteral("\\s+")))) {
        bool hasLetter = false;
        for (const QChar c : word) {
            if (!c.isLetterOrNumber())
                continue;
            hasLetter = true;
            ++letters;
            const QChar::Script script = c.script();
            unspaced |= script == QChar::Script_Han || script == QChar::Script_Hiragana ||
                        script == QChar::Script_Katakana;
        }
        words += hasLetter;
    }
    return unspaced ? letters <= 1 : words <= 1;
}

// The last line of a paragraph of several that holds one word or letter
// alone; nothing when there is none.
std::optional<QString> strandedWord(const QLabel* label, const QString& text, int width)
{
    const QStringList lines = wrappedLines(label, text, width);
    int linesOfParagraph = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ++linesOfParagraph;
        if (!lines[i].endsWith(QChar::LineSeparator) && i + 1 < lines.size())
            continue;
        if (linesOfParagraph > 1 && holdsOneWordAlone(lines[i]))
            return QStringLiteral("leaves \"%1\" alone on the last line of its paragraph, in the lines \"%2\"")
                .arg(lines[i].trimmed(), lines.join(u'|').remove(QChar::LineSeparator));
        linesOfParagraph = 0;
    }
    return std::nullopt;
}

// Why `text` does not fit the fixed-size `control`; nothing when it fits.
std::optional<QString> misfitInControl(QWidget* control, const QString& text)
{
    const QFontMetrics metrics(control->font());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QSize need = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text).size();
        if (need.height() > room.height() || (need.width() > room.width() && !inkEndsInside(label, text)))
            return describe(need, room.size());
        return std::nullopt;
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        // The room the style leaves for the caption, as it paints it.
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        option.text = text;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QSize room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
        const QSize need = metrics.size(Qt::TextShowMnemonic, text);
        if (need.width() > room.width() || need.height() > room.height())
            return describe(need, room);
        return std::nullopt;
    }
    return QStringLiteral("is neither a label nor a button");
}

// The widget beside `label` that the label's painted ground, at `band`,
// would cover in part; what lies under the whole band is its ground. A
// widget hidden now may be shown later, so it counts too.
std::optional<QString> coveredSibling(const QLabel* label, const QRect& band)
{
    if (!label->autoFillBackground())
        return std::nullopt;
    for (const QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != label && band.intersects(other->geometry()) && !other->geometry().contains(band))
            return other->objectName();
    return std::nullopt;
}

std::optional<QString> misfitInGrowingLabel(QWidget* control, const QString& text)
{
    auto* label = qobject_cast<QLabel*>(control);
    if (!label)
        return QStringLiteral("is not a label");
    const int width = label->width();
    const QSize need = QFontMetrics(label->font())
                           .boundingRect(QRect(0, 0, width, 1 << 20), int(label->alignment()) | Qt::TextWordWrap, text)
                           .size();
    // The game sizes the label to its text as its window is shown.
    label->setText(text);
    label->window()->show();
    const QRect grown = label->geometry();
    label->window()->hide();
    if (need.width() > width || !label->window()->rect().contains(grown))
        return QStringLiteral("grows to %1 x %2 at %3, %4 in a window of %5 x %6")
            .arg(need.width()).arg(grown.height()).arg(grown.x()).arg(grown.y())
            .arg(label->window()->width()).arg(label->window()->height());
    if (const auto covered = coveredSibling(label, grown))
        return QStringLiteral("grows to %1 x %2 and its band covers %3").arg(width).arg(grown.height()).arg(*covered);
    return std::nullopt;
}

// The box as the game shows it; why it does not fit the screen.
std::optional<QString> misfitInBox(const char* box, const QString& text)
{
    ModalAnswerer answer;
    std::optional<QString> misfit = QStringLiteral("no box came");
    answer.then([&](QMessageBox& shown) {
        const QRect screen = shown.screen()->availableGeometry();
        const QRect frame = shown.frameGeometry();
        misfit = screen.contains(frame) ? std::nullopt
                                        : std::optional(QStringLiteral("a box of %1 x %2 at %3, %4 on a screen of %5 x %6")
                                                            .arg(frame.width()).arg(frame.height())
                                                            .arg(frame.x()).arg(frame.y())
                                                            .arg(screen.width()).arg(screen.height()));
        shown.close();
    });
    const QString name = QString::fromUtf8(box);
    if (name == u"ShowMessage")
        showMessage(text);
    else if (name == u"ErrorBox")
        showErrorBox(text);
    else if (name == u"QuestionBox")
        askYesNo(text);
    else if (name == u"ConfirmBox")
        confirmYesNo(text);
    else
        return QStringLiteral("names no box");
    return misfit;
}

// A control's text measured in another family than the game asks for says
// nothing of its fit on a player's machine.
std::optional<QString> misfitFamily(QWidget* control)
{
    const QString asked = control->font().family();
    const QString drawn = QFontInfo(control->font()).family();
    if (drawn == asked || QFont::substitutes(asked).contains(drawn, Qt::CaseInsensitive))
        return std::nullopt;
    return QStringLiteral("is drawn in %1, not in %2 as the game asks: install it").arg(drawn, asked);
}

// Why a text does not fit where `p` places it; nothing when it fits. The
// game's own Japanese breaks where it breaks; a translation can choose its
// words, and may not leave one alone on a line.
std::optional<QString> misfit(Screens& screens, const Placement& p, const QString& text, bool japanese)
{
    switch (p.where) {
    case Where::Control:
    case Where::GrowingLabel: {
        QWidget* control = screens.control(p.shownBy);
        if (!control)
            return QStringLiteral("no control is named so");
        if (const auto wrong = misfitFamily(control))
            return wrong;
        if (auto why = p.where == Where::Control ? misfitInControl(control, text) : misfitInGrowingLabel(control, text))
            return why;
        const auto* label = qobject_cast<QLabel*>(control);
        if (japanese || !label || !(label->wordWrap() || p.where == Where::GrowingLabel))
            return std::nullopt;
        return strandedWord(label, text, label->contentsRect().width());
    }
    case Where::Box:
        return misfitInBox(p.shownBy, text);
    case Where::InBox: {
        // Measured with the texts its box shows.
        for (const Placement& row : kPlacements)
            if (row.where == Where::Box && qstrcmp(row.shownBy, p.shownBy) == 0)
                return std::nullopt;
        return QStringLiteral("no text is shown in that box");
    }
    case Where::Elsewhere:
        return std::nullopt;
    }
    return std::nullopt;
}

QStringList translationFiles()
{
    const QDir folder(qEnvironmentVariable("DARKEN_SOURCE_DIR") + "/translations");
    QStringList files;
    for (const QString& name : folder.entryList({"samurai-darken_*.ts"}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

// Checks each message against the rule of every place it is shown in: in
// the language of `file`, or as written when `japanese`, and in the fonts
// the game draws that language in.
void expectEveryTextFits(const TsFile& file, bool japanese)
{
    useFontsFor(japanese ? QStringLiteral("ja") : file.language);
    std::unique_ptr<TsTranslator> translator;
    if (!japanese) {
        translator = std::make_unique<TsTranslator>(file);
        QCoreApplication::installTranslator(translator.get());
    }
    // Every box is captioned with the game's name in that language.
    const QString previousTitle = applicationTitle();
    setApplicationTitle(QCoreApplication::translate("Game", "侍ダルケン"));
    Screens screens;
    for (const TsMessage& m : file.messages) {
        const QString text = japanese ? m.source : m.translation;
        const auto places = placementsOf(m);
        EXPECT_FALSE(places.empty()) << m.context.toStdString() << " \"" << m.source.toStdString()
                                     << "\" has no row in kPlacements: say where it is shown";
        for (const Placement* p : places) {
            const QString shown = filled(text, *p);
            if (const auto why = misfit(screens, *p, shown, japanese))
                ADD_FAILURE() << (japanese ? "ja" : file.language.toStdString()) << ", " << p->shownBy << ": \""
                              << shown.toStdString() << "\" " << why->toStdString();
            // A place the game does not fill would be shown as written.
            if (shown.contains(QRegularExpression("%[1-9]")) && !filled(m.source, *p).contains(u'%'))
                ADD_FAILURE() << file.language.toStdString() << ": \"" << text.toStdString()
                              << "\" has a place the game does not fill";
        }
    }
    setApplicationTitle(previousTitle);
    useFontsFor(QStringLiteral("ja"));
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
}

TEST(TextFit, theJapaneseFitsWhereItIsShown)
{
    const QStringList files = translationFiles();
    ASSERT_FALSE(files.isEmpty());
    // Every file holds every text of the code (lupdateLeavesTheFilesAsTheyAre).
    const TsFile file = readTsFile(files.front());
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    expectEveryTextFits(file, true);
}

TEST(TextFit, everyTranslationFitsWhereItsTextIsShown)
{
    for (const QString& path : translationFiles()) {
        SCOPED_TRACE(path.toStdString());
        const TsFile file = readTsFile(path);
        ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        expectEveryTextFits(file, false);
    }
}

// Letters cut off at the label's right edge are a misfit, however little
// of them is lost.
TEST(TextFit, aLabelThatCutsOffItsLettersIsAMisfit)
{
    Screens screens;
    const auto* shown = qobject_cast<QLabel*>(screens.control("secretModeLabel"));
    ASSERT_TRUE(shown);
    const QString text = shown->text();
    const int advance = QFontMetrics(shown->font()).horizontalAdvance(text);
    for (const int width : {advance - 3, advance / 2}) {
        QLabel label(text);
        label.setFont(shown->font());
        label.setGeometry(0, 0, width, shown->height());
        EXPECT_TRUE(misfitInControl(&label, text)) << "at " << width << " of " << advance << " px";
    }
}

// The last line of a wrapped paragraph may not hold one word, or one
// letter of a script without spaces, when the paragraph has more lines.
TEST(TextFit, aWordLeftAloneOnTheLastLineIsAMisfit)
{
    Screens screens;
    const auto* page = qobject_cast<QLabel*>(screens.control("pageText"));
    ASSERT_TRUE(page);
    const QFontMetrics metrics(page->font());
    const struct {
        const char* text;
        // The line the label is as wide as, with a pixel to spare.
        const char* firstLine;
        bool alone;
    } cases[] = {
        {"aaaa bbbb cccc.", "aaaa bbbb", true},
        {"aaaa bbbb cc dd", "aaaa bbbb", false},
        // Punctuation beside the word does not keep it company.
        {"aaaa bbbb cccc ...", "aaaa bbbb", true},
        {"一二三四命……", "一二三四", true},
        {"一二三四五六……", "一二三四", false},
        // One paragraph of one line, then one that wraps well.
        {"About\n\naaaa bbbb cc dd", "aaaa bbbb", false},
        {"aaaa bbbb cccc\nzz yy", "aaaa bbbb", true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const int width = metrics.horizontalAdvance(QString::fromUtf8(c.firstLine)) + 1;
        EXPECT_EQ(strandedWord(page, text, width).has_value(), c.alone) << c.text << " at " << width << " px";
    }
}

// A label that paints its ground must not grow over a picture beside it.
TEST(TextFit, aBandThatCoversAnotherWidgetIsAMisfit)
{
    QWidget window;
    window.resize(200, 100);
    QLabel ground(&window), band(&window), picture(&window);
    ground.setGeometry(0, 0, 200, 100);
    band.setGeometry(0, 0, 100, 14);
    picture.setObjectName(QStringLiteral("picture"));
    picture.setGeometry(50, 16, 50, 50);
    band.setAutoFillBackground(true);
    EXPECT_EQ(coveredSibling(&band, QRect(0, 0, 100, 14)), std::nullopt);
    EXPECT_EQ(coveredSibling(&band, QRect(0, 0, 100, 28)), QStringLiteral("picture"));
    band.setAutoFillBackground(false);
    EXPECT_EQ(coveredSibling(&band, QRect(0, 0, 100, 28)), std::nullopt);
}

// Where the about page breaks a line inside the contact address, if not
// right after its "@" or before a dot, or a line of it that runs past the
// page's edge; nothing when the address reads whole.
std::optional<QString> addressBrokenInside(Screens& screens)
{
    auto* about = screens.title.findChild<QPushButton*>(QStringLiteral("aboutButton"));
    auto* page = qobject_cast<QLabel*>(screens.control("pageText"));
    if (!about || !page)
        return QStringLiteral("no about button or page");
    about->click();
    if (auto misfit = misfitInControl(page, page->text()))
        return QStringLiteral("shows the page as it is: it ") + *misfit;
    const QString address = QString::fromUtf8(kContactAddress);
    QStringList lines = wrappedLines(page, page->text(), page->contentsRect().width());
    for (QString& line : lines)
        line.remove(QRegularExpression(QStringLiteral("[\\x{200b}\\x{2060}]")));
    const int width = page->contentsRect().width();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (QFontMetrics(page->font()).horizontalAdvance(lines[i].trimmed()) > width)
            return QStringLiteral("runs \"%1\" past the page's edge").arg(lines[i].trimmed());
        if (i + 1 == lines.size() || lines[i].endsWith(QChar::LineSeparator))
            continue;
        const QString before = lines[i].trimmed().section(QRegularExpression(QStringLiteral("\\s")), -1);
        const QString after = lines[i + 1].trimmed().section(QRegularExpression(QStringLiteral("\\s")), 0, 0);
        if (!before.isEmpty() && !after.isEmpty() && address.contains(before + after) && !before.endsWith(u'@') &&
            !after.startsWith(u'.'))
            return QStringLiteral("breaks the address as \"%1|%2\"").arg(before, after);
    }
    return std::nullopt;
}

TEST(TextFit, theAboutPageBreaksTheAddressOnlyAfterItsAtOrBeforeADot)
{
    {
        Screens screens;
        if (const auto why = addressBrokenInside(screens))
            ADD_FAILURE() << "ja: " << why->toStdString();
    }
    for (const QString& path : translationFiles()) {
        const TsFile file = readTsFile(path);
        ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        useFontsFor(file.language);
        TsTranslator translator(file);
        QCoreApplication::installTranslator(&translator);
        {
            Screens screens;
            if (const auto why = addressBrokenInside(screens))
                ADD_FAILURE() << file.language.toStdString() << ": " << why->toStdString();
        }
        QCoreApplication::removeTranslator(&translator);
        useFontsFor(QStringLiteral("ja"));
    }
}

TEST(TextFit, everyRowThatNamesATextNamesOneTheCodeHas)
{
    const QStringList files = translationFiles();
    ASSERT_FALSE(files.isEmpty());
    const TsFile file = readTsFile(files.front());
    for (const Placement& p : kPlacements) {
        if (!p.source)
            continue;
        const bool found = std::any_of(file.messages.begin(), file.messages.end(), [&](const TsMessage& m) {
            return m.context == QString::fromUtf8(p.context) && m.source == QString::fromUtf8(p.source);
        });
        EXPECT_TRUE(found) << p.context << " \"" << p.source << "\" is no text of the game";
    }
}

// No message in a file is unfinished, left over or empty; each file's
// language is the one its name says, and its source language is Japanese.
// Texts missing from a file, or left over against the code, are lupdate's
// to find (Translations.lupdateLeavesTheFilesAsTheyAre).
TEST(TranslationFiles, everyMessageIsTranslated)
{
    for (const QString& path : translationFiles()) {
        SCOPED_TRACE(path.toStdString());
        const TsFile file = readTsFile(path);
        ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        EXPECT_EQ("samurai-darken_" + file.language.toStdString() + ".ts", QFileInfo(path).fileName().toStdString());
        EXPECT_EQ(file.sourceLanguage.toStdString(), "ja");
        EXPECT_FALSE(file.messages.isEmpty());
        for (const TsMessage& m : file.messages)
            EXPECT_TRUE(m.type.isEmpty() && !m.translation.isEmpty())
                << m.context.toStdString() << " \"" << m.source.toStdString() << "\" is "
                << (m.type.isEmpty() ? "empty" : m.type.toStdString());
    }
}

} // namespace

// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "training/TrainingScreen.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTabletEvent>
#include <QTouchEvent>
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "base/Translatable.h"
#include "desktop/Fonts.h"
#include "desktop/WindowFrame.h"
#include "sound/EffectPlayer.h"
#include "widgets/Accessibility.h"
#include "widgets/HitZoneControl.h"
#include "widgets/ImageControl.h"

namespace darken {

namespace {

// The controls come in creation order, which is also stacking order: a
// control made later covers one made earlier, for painting and for the
// pointer. First the target's pictures, then the zones over them, the
// labels, the hero's pictures and the buttons. None of the last overlaps a
// zone.

enum PictureSetting : unsigned {
    Stretched = 1u << 0, // scaled to the control; otherwise at its own size
    Keyed = 1u << 1,     // the colour of its lower-left pixel left out
    Hidden = 1u << 2,    // hidden until a stroke or a stage shows it
    Scenery = 1u << 3,   // left out of a screen reader's view
};

struct PictureRow {
    const char* name;
    QRect rect;
    unsigned settings;
    // Which picture of a stage's set it shows, if any.
    std::optional<StageImage> image;
    // A picture that never changes, loaded once when the screen is made.
    const char* file = nullptr;
};

constexpr PictureRow kTargetPictures[] = {
    {"background", {0, 0, 541, 273}, Stretched | Scenery, std::nullopt, "cg/bak.bmp"},
    {"target", {64, 8, 117, 261}, Stretched, StageImage::Target},
    {"cutDownRight", {64, 8, 117, 261}, Stretched | Hidden, StageImage::CutDownRight},
    {"cutDownLeft", {64, 8, 117, 261}, Stretched | Hidden, StageImage::CutDownLeft},
    {"completedTarget", {64, 8, 117, 261}, Stretched | Hidden, StageImage::CompletedTarget},
};

struct ZoneRow {
    const char* name;
    QRect rect;
    HitZone zone;
};

// Over the target's corners. Where two overlap, the one made later gets
// the pointer.
constexpr ZoneRow kZones[] = {
    {"upperLeftZone", {64, 28, 61, 65}, HitZone::UpperLeft},
    {"lowerRightZone", {116, 172, 69, 65}, HitZone::LowerRight},
    {"lowerLeftZone", {60, 172, 73, 65}, HitZone::LowerLeft},
    {"upperRightZone", {120, 28, 61, 65}, HitZone::UpperRight},
};

struct LabelRow {
    const char* name;
    QRect rect;
    Typeface typeface;
    int pixelSize;
    // What is painted white: the letters over the background (WindowText),
    // or the ground behind the letters (Window).
    QPalette::ColorRole whiteRole;
};

constexpr LabelRow kStoryLine{"storyLine", {216, 180, 229, 93}, Typeface::Mincho, 16, QPalette::WindowText};
// One line high until the screen is shown; prepareToShow sizes it to its
// text. Measuring it here would load the font before the title screen is
// first shown.
constexpr LabelRow kInstruction{"instruction", {284, 0, 252, 14}, Typeface::Gothic, 13, QPalette::Window};

constexpr PictureRow kHeroPictures[] = {
    {"portrait", {376, 16, 160, 160}, Stretched | Keyed, StageImage::Portrait},
    {"sword", {260, 52, 40, 80}, Keyed, StageImage::Sword},
};

// The buttons' table is in createButtons, since it names the screen's own
// handlers.

// A text of the rules in the player's language. With no translation
// loaded, it is the text as the rules hold it.
QString translated(const char* context, std::string_view text)
{
    return QCoreApplication::translate(context, std::string(text).c_str());
}

QLabel* makeLabel(QWidget* parent, const LabelRow& row)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(row.rect);
    label->setFont(screenFont(row.typeface, row.pixelSize, true));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(row.whiteRole == QPalette::Window);
    QPalette pal = label->palette();
    pal.setColor(row.whiteRole, Qt::white);
    label->setPalette(pal);
    return label;
}

// Sizes a label of fixed width to its lines. One line in a font taller
// than `room` gives up the blank over and under its letters, so that its
// white ground ends within the room and covers nothing below it.
void sizeToLines(QLabel* label, int room)
{
    label->setContentsMargins(0, 0, 0, 0);
    const int width = label->width();
    const int height = label->heightForWidth(width);
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    if (height > room && !text.contains(u'\n') && metrics.horizontalAdvance(text) <= width) {
        const QRect ink = metrics.tightBoundingRect(text);
        // Letters may reach beyond the font's ascent or descent: then there
        // is no blank to give up.
        const int over = std::max(0, std::min(height - room, metrics.ascent() + ink.top()));
        const int under = std::max(0, std::min(height - room - over, metrics.descent() - (ink.top() + ink.height())));
        label->setContentsMargins(0, -over, 0, -under);
    }
    label->resize(width, label->heightForWidth(width));
}

std::size_t indexOf(StageImage image)
{
    return static_cast<std::size_t>(image);
}

} // namespace

TrainingScreen::TrainingScreen(Progress& progress, EffectPlayer& effects, GameFolder folder,
                               TickSource* ticks, QWidget* parent)
    : QDialog(parent), progress_(progress), effects_(effects), folder_(std::move(folder)),
      strokes_(ticks, {[this] { return strokesBlocked(); }, [this] { return cutPictureShown(); },
                       [this](StrokeKind kind, const TickResult& result) { judged(kind, result); }}),
      contacts_(*this)
{
    // Qt gives every QDialog this role anyway. Setting it ourselves lets
    // the screen reader's view leave out the zones and the background.
    setAccessibleRole(this, QAccessible::Dialog);
    // A plain window rather than a dialog frame: sizeable, minimizable, no
    // maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("TrainingScreen", "修行"));
    // The client area is the background picture's size. The position
    // holds only until a showing places the screen beside the title
    // screen (prepareToShow), which is what happens in the game.
    resize(541, 273);
    move(250, 136);
    setFont(screenFont(Typeface::Gothic, 12, false));
    placer_ = new FramePlacer(*this);

    createControls();
}

void TrainingScreen::createControls()
{
    auto pictures = [this](const auto& rows) {
        for (const PictureRow& row : rows) {
            auto* picture = new ImageControl(this);
            picture->setObjectName(QString::fromLatin1(row.name));
            picture->setGeometry(row.rect);
            picture->setStretch(row.settings & Stretched);
            picture->setTransparent(row.settings & Keyed);
            if (row.settings & Hidden)
                picture->hide();
            if (row.settings & Scenery)
                markAsDecoration(picture);
            if (row.image)
                stageImages_[indexOf(*row.image)] = picture;
            if (row.file)
                tryLoad(picture, row.file);
        }
    };
    pictures(kTargetPictures);
    for (const ZoneRow& row : kZones) {
        auto* zone = new HitZoneControl(this);
        zone->setObjectName(QString::fromLatin1(row.name));
        zone->setGeometry(row.rect);
        connect(zone, &HitZoneControl::pointerMoved, this, [this, hit = row.zone] { zoneEntered(hit); });
    }
    createLabels();
    pictures(kHeroPictures);
    createButtons();
}

void TrainingScreen::createLabels()
{
    storyLine_ = makeLabel(this, kStoryLine);
    instruction_ = makeLabel(this, kInstruction);
    instruction_->setText(translated(kStageRulesContext, kInstructionText));
    // At the start the story line says the same.
    markAsEchoOf(instruction_, storyLine_);
}

void TrainingScreen::createButtons()
{
    const struct {
        const char* name;
        const char* caption;
        QRect rect;
        void (TrainingScreen::*pressed)();
    } rows[] = {
        {"backButton", QT_TRANSLATE_NOOP("TrainingScreen", "旅に戻る"), {452, 240, 85, 33}, &TrainingScreen::backPressed},
        // Below the client area: reached with Tab, or by enlarging the
        // window.
        {"techniqueButton", QT_TRANSLATE_NOOP("TrainingScreen", "奥義・雷鳴剣"), {0, 276, 145, 53}, &TrainingScreen::techniquePressed},
        {"againButton", QT_TRANSLATE_NOOP("TrainingScreen", "もう一回"), {360, 240, 89, 33}, &TrainingScreen::againPressed},
    };
    // Tab goes through the buttons in the rows' order, as it always has:
    // the technique button can be reached only that way unless the window
    // is enlarged.
    QPushButton* previous = nullptr;
    for (const auto& row : rows) {
        auto* button = new QPushButton(translated("TrainingScreen", row.caption), this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(row.rect);
        connect(button, &QPushButton::clicked, this, row.pressed);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    // Shown when the first stage is complete.
    againButton_ = findChild<QPushButton*>(QStringLiteral("againButton"));
    againButton_->hide();
    // The thunder sounds with the click, as the button is let go. Getting
    // the sound ready as the button goes down keeps it from coming late.
    connect(findChild<QPushButton*>(QStringLiteral("techniqueButton")), &QPushButton::pressed, this,
            [this] { effects_.expect(Effect::Thunder); });
}

int TrainingScreen::showModal()
{
    return exec();
}

// A picture that cannot be loaded is skipped silently: the control keeps
// what it showed, and the game goes on.
bool TrainingScreen::tryLoad(ImageControl* control, std::string_view relative)
{
    try {
        control->loadFromFile(folder_.file(relative));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TrainingScreen::setVisible(bool visible)
{
    // Prepared and placed before it is mapped: once a window is on its way
    // to the screen, the window system places it by its client area rather
    // than by its frame.
    if (visible && !isVisible())
        prepareToShow();
    // A screen reader reads the window as it comes, with its story line and
    // its description, the count. Nothing is announced on top of that.
    QDialog::setVisible(visible);
}

void TrainingScreen::prepareToShow()
{
    // A cut may come as soon as the screen is up.
    effects_.expect(Effect::Cut);
    // The frame goes to the anchor frame's x, 24 pixels higher. The game
    // does not move it back onto the screen.
    if (anchorFrame_) {
        const ScreenPoint anchor = anchorFrame_();
        placer_->placeBeforeShowing({anchor.x, anchor.y - 24});
    }
    // The width stays, the height follows the lines; one line stays above
    // the portrait.
    sizeToLines(instruction_, kHeroPictures[0].rect.top() - kInstruction.rect.top());
    applyScene(prepareShowing(progress_));
}

ImageControl* TrainingScreen::image(StageImage image) const
{
    return stageImages_[indexOf(image)];
}

ImageControl* TrainingScreen::cutPicture(StrokeKind kind) const
{
    return image(kind == StrokeKind::DownRight ? StageImage::CutDownRight : StageImage::CutDownLeft);
}

void TrainingScreen::applyScene(const StageScene& scene)
{
    if (scene.target != TargetShows::AsBefore) {
        const bool completion = scene.target == TargetShows::Completion;
        image(StageImage::Target)->setVisible(!completion);
        image(StageImage::CompletedTarget)->setVisible(completion);
    }
    if (!scene.storyLine.empty())
        storyLine_->setText(translated(kStageRulesContext, scene.storyLine));
    if (scene.pictures)
        loadPictureSet(*scene.pictures);
    describeProgress();
    strokes_.update();
}

void TrainingScreen::loadPictureSet(PictureSet set)
{
    // The first picture that fails ends the load; the controls after it
    // keep what they had.
    for (const StagePicture& picture : kStagePictures)
        if (!loadNamed(picture.image, picture.file(set), picture.name))
            return;
}

// A picture that fails keeps the name of what it still shows.
bool TrainingScreen::loadNamed(StageImage which, std::string_view file, std::string_view name)
{
    if (!tryLoad(image(which), file))
        return false;
    image(which)->setAccessibleName(translated(kPictureNamesContext, name));
    return true;
}

QString TrainingScreen::countText() const
{
    //: What a screen reader says of the window: %1 the cuts made in this
    //: stage, %2 the cuts that complete it.
    const QString text = QCoreApplication::translate("TrainingScreen", "斬った数：%1／%2");
    return QString::fromStdString(withValues(
        text.toStdString(), {std::to_string(progress_.cutCount), std::to_string(kStageCuts)}));
}

void TrainingScreen::describeProgress()
{
    setQuietDescription(this, countText());
}

void TrainingScreen::backPressed()
{
    leaving_ = Leaving::BackToTitle;
    close();
}

void TrainingScreen::done(int result)
{
    // Hidden first: a window manager would place the returning title
    // screen clear of a window still on the screen.
    QDialog::done(result);
    emit closed(std::exchange(leaving_, Leaving::WindowClosed));
}

void TrainingScreen::keyPressEvent(QKeyEvent* event)
{
    // The screen has no cancel button: Esc closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TrainingScreen::mouseMoveEvent(QMouseEvent* event)
{
    if (!HitZoneControl::routeHeldMove(this, event))
        QDialog::mouseMoveEvent(event);
}

bool TrainingScreen::event(QEvent* event)
{
    if (ContactRouting::isTouch(event))
        return contacts_.touchEvent(static_cast<QTouchEvent*>(event));
    return QDialog::event(event);
}

void TrainingScreen::tabletEvent(QTabletEvent* event)
{
    contacts_.tabletEvent(event);
}

void TrainingScreen::techniquePressed()
{
    effects_.play(Effect::Thunder);
    applyMilestone(useTechnique(progress_));
    strokes_.update();
}

void TrainingScreen::againPressed()
{
    applyScene(startSecondStage(progress_));
    againButton_->hide();
    announce(this, {storyLine_->text(), countText()});
}

void TrainingScreen::zoneEntered(HitZone zone)
{
    if (strokes_.pointerOverZone(zone))
        effects_.expect(Effect::Cut);
}

// The completion picture stops the stroke checks while it is up.
bool TrainingScreen::strokesBlocked() const
{
    return image(StageImage::CompletedTarget)->isVisibleTo(this);
}

bool TrainingScreen::cutPictureShown() const
{
    return !cutPicture(StrokeKind::DownRight)->isHidden() || !cutPicture(StrokeKind::DownLeft)->isHidden();
}

void TrainingScreen::judged(StrokeKind kind, const TickResult& result)
{
    if (result.hideCutPicture)
        cutPicture(kind)->hide();
    if (result.cutCompleted)
        cutReaction(kind);
}

void TrainingScreen::cutReaction(StrokeKind kind)
{
    effects_.play(Effect::Cut);
    applyMilestone(countCut(progress_));
    // Also at the 320th cut, where it ends up under the completion picture.
    cutPicture(kind)->show();
}

void TrainingScreen::applyMilestone(const MilestoneEffect& e)
{
    // Every new count comes here, also one that reaches no milestone.
    describeProgress();
    if (!e.matched)
        return;
    storyLine_->setText(translated(kMilestonesContext, e.message));
    // What a player sees change is said in one go: a screen reader
    // drops changes of names away from the focus.
    QStringList said{storyLine_->text()};
    auto changed = [&](StageImage which, const std::string& file, std::string_view name) {
        if (!file.empty() && loadNamed(which, file, name))
            said << image(which)->accessibleName();
    };
    changed(StageImage::Portrait, e.portraitFile, e.portraitName);
    changed(StageImage::Sword, e.swordFile, e.swordName);
    if (e.completesStage) {
        if (e.offerAgain)
            againButton_->show();
        image(StageImage::Target)->hide();
        image(StageImage::CutDownLeft)->hide();
        image(StageImage::CutDownRight)->hide();
        image(StageImage::CompletedTarget)->show();
        said << image(StageImage::CompletedTarget)->accessibleName();
    }
    said << countText();
    if (e.completesStage && e.offerAgain)
        //: Said to a screen reader when the stage is complete: %1 the
        //: button that starts the next stage.
        said << QString::fromStdString(withValues(
            QCoreApplication::translate("TrainingScreen", "「%1」ボタンが出ました。").toStdString(),
            {againButton_->text().toStdString()}));
    announce(this, said);
}

} // namespace darken

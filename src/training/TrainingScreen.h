// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "desktop/FramePlacement.h"
#include "files/GameFolder.h"
#include "state/Progress.h"
#include "training/ContactRouting.h"
#include "training/StrokeSchedule.h"
#include "training_rules/StagePictures.h"
#include "training_rules/StageRules.h"

class QLabel;
class QPushButton;
class QTabletEvent;

namespace darken {

class EffectPlayer;
class FramePlacer;
class ImageControl;

// The training screen: the target picture with its four hit zones, the
// hero's portrait and sword, the story line and three buttons. It is made
// hidden at start-up and shown modally. Closing it only hides it, so it
// keeps its state for the next showing. Tests find its controls by their
// object names (the tables in TrainingScreen.cpp).
class TrainingScreen : public QDialog {
    Q_OBJECT
public:
    // How the screen was left.
    enum class Leaving {
        BackToTitle, // "旅に戻る": the player wants the title screen in front
        WindowClosed // the close box, Alt+F4, the window menu
    };
    Q_ENUM(Leaving)

    // `progress` and `effects` must outlive the screen. Pictures are read
    // from `folder`. The strokes are timed by `ticks` (a test's clock, which
    // must outlive the screen too), or without it by the steady clock.
    TrainingScreen(Progress& progress, EffectPlayer& effects, GameFolder folder,
                   TickSource* ticks = nullptr, QWidget* parent = nullptr);

    // Where the frame of the title screen is, asked on each showing to
    // place this screen. Without it the screen stays where it is.
    void setAnchorFrame(std::function<ScreenPoint()> anchorFrame) { anchorFrame_ = std::move(anchorFrame); }

    // Returns when the screen has been closed.
    int showModal();

    // Showing prepares the stage first, however the screen is shown.
    void setVisible(bool visible) override;
    // Every way of closing ends here: the dialog hides, then `closed`.
    void done(int result) override;

signals:
    // The screen was closed, once for each close, whichever way.
    void closed(TrainingScreen::Leaving how);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Touch and pen events go to ContactRouting.
    bool event(QEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;

private:
    friend class TrainingScreenPeer;

    void createControls();
    void createLabels();
    void createButtons();

    void backPressed();
    void techniquePressed();
    void againPressed();

    void prepareToShow();
    void applyScene(const StageScene& scene);
    void applyMilestone(const MilestoneEffect& effect);
    void loadPictureSet(PictureSet set);
    bool loadNamed(StageImage which, std::string_view file, std::string_view name);
    // The cut count as a screen reader says it.
    QString countText() const;
    // The window's description for a screen reader: the cut count.
    void describeProgress();
    bool tryLoad(ImageControl* control, std::string_view relative);
    void zoneEntered(HitZone zone);
    void judged(StrokeKind kind, const TickResult& result);
    bool strokesBlocked() const;
    bool cutPictureShown() const;
    void cutReaction(StrokeKind kind);
    ImageControl* image(StageImage image) const;
    ImageControl* cutPicture(StrokeKind kind) const;

    Progress& progress_;
    EffectPlayer& effects_;
    GameFolder folder_;
    std::function<ScreenPoint()> anchorFrame_;
    FramePlacer* placer_ = nullptr; // a child
    StrokeSchedule strokes_;
    ContactRouting contacts_;
    // How the close under way leaves the screen.
    Leaving leaving_ = Leaving::WindowClosed;

    // The controls the screen changes after it is made; Qt's parent-child
    // ownership holds them all.
    std::array<ImageControl*, kStageImageCount> stageImages_{};
    QLabel* storyLine_ = nullptr;
    QLabel* instruction_ = nullptr;
    QPushButton* againButton_ = nullptr;
};

} // namespace darken

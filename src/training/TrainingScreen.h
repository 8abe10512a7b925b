#pragma once

#include <QDialog>
#include <string_view>

#include "platform_base/GameFolder.h"
#include "state/Progress.h"
#include "training_rules/StageRules.h"
#include "training_rules/StrokeDetector.h"

class HitZoneControl;
class ImageControl;
class QLabel;
class QPushButton;
class QTabletEvent;
class QTimer;
class QTouchEvent;
class EffectPlayer;

// The training screen: the target picture with its four hit zones, the
// hero's portrait and sword, the story line and three buttons. Created
// hidden at start-up and shown modally; closing it only hides it, and it
// keeps its state for the next showing.
class TrainingScreen : public QDialog {
    Q_OBJECT
public:
    // `progress` and `effects` must outlive the screen; pictures are read
    // from `folder`.
    TrainingScreen(Progress& progress, EffectPlayer& effects, GameFolder folder,
                   QWidget* parent = nullptr);

    // The window the screen is placed beside on each showing (the title
    // screen); none leaves it where it is.
    void setAnchorWindow(const QWidget* window) { anchor_ = window; }

    // Shows the screen modally; returns when it has been closed.
    int showModal();

    // The pointer over a zone, and the 10 ms judge of each stroke.
    void upperLeftZoneMoved();
    void lowerRightZoneMoved();
    void lowerLeftZoneMoved();
    void upperRightZoneMoved();
    void judgeDownRight();
    void judgeDownLeft();

    // The buttons.
    void backPressed();
    void againPressed();
    void techniquePressed();

    // Showing prepares the stage first, however the screen is shown.
    void setVisible(bool visible) override;
    // Every way of closing ends here: the dialog hides, then `closed`.
    void done(int result) override;

    const StrokeDetector& detector() const { return detector_; }

    // Controls in creation order, which is stacking order: what is made
    // later covers what was made earlier, for painting and the pointer.
    ImageControl* background;
    ImageControl* target;
    ImageControl* cutDownRight;
    ImageControl* cutDownLeft;
    ImageControl* completedTarget;
    // Invisible zones over the target's corners; they overlap, and the one
    // made later hears the pointer in the overlap.
    HitZoneControl* upperLeftZone;
    HitZoneControl* lowerRightZone;
    HitZoneControl* lowerLeftZone;
    HitZoneControl* upperRightZone;
    QLabel* storyLine;
    QLabel* instruction;
    ImageControl* portrait;
    ImageControl* sword;
    QPushButton* backButton;
    // Below the client area: reached by the keyboard, or by enlarging the
    // window.
    QPushButton* techniqueButton;
    QPushButton* againButton;
    QTimer* downRightTimer;
    QTimer* downLeftTimer;

signals:
    // The screen was closed, whichever way.
    void closed();
    // "旅に戻る" was pressed: the player wants the title screen in front.
    void titleWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Fingers and a pen in contact sweep the zones as the pointer does with
    // its buttons up.
    bool event(QEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;

private:
    bool touchEvent(QTouchEvent* event);
    bool isButtonAt(const QPointF& pos) const;
    void prepareToShow();
    void applyScene(const StageScene& scene);
    void applyMilestone(const MilestoneEffect& effect);
    void loadPictureSet(PictureSet set);
    bool tryLoad(ImageControl* control, std::string_view relative);
    void judge(StrokeKind kind);
    void cutReaction(StrokeKind kind);
    ImageControl* cutPicture(StrokeKind kind) const;

    Progress& progress_;
    EffectPlayer& effects_;
    GameFolder folder_;
    const QWidget* anchor_ = nullptr;
    StrokeDetector detector_;
    // The pen last came down on a button: until it is lifted, it is left to
    // the mouse Qt makes of it, so that the button is pressed.
    bool penOnButton_ = false;
};

#pragma once

#include <QDialog>
#include <string_view>

#include "training/StrokeDetector.h"

class Picture;
class QLabel;
class QPushButton;
class QTimer;

// The training screen: the target picture with its four hit zones, the
// hero's portrait and sword, the story line and three buttons. Created
// hidden at start-up and shown modally from the title screen; closing it
// hides it and brings the title screen back.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows the screen modally; returns when it has been closed.
    int ShowModal();

    // Handlers, named after the controls whose events they serve.
    void FormCreate();
    void FormShow();
    void FormClose();
    void Button1Click();
    void BitBtn1Click();
    void againClick();
    void cgaMouseMove();
    void cgbMouseMove();
    void cgcMouseMove();
    void cgdMouseMove();
    void Timer1Timer();
    void Timer2Timer();

    // The milestone step for the current cut count.
    void ApplyMilestone();

    // Showing runs FormShow first, however the screen is shown.
    void setVisible(bool visible) override;
    // Every way of closing ends here: the dialog hides, then FormClose.
    void done(int result) override;

    const StrokeDetector& detector() const { return detector_; }

    // Controls, in declaration order; creation order, which decides what
    // covers what, is in the constructor.
    Picture* cga;
    Picture* cgb;
    QTimer* Timer1;
    Picture* ki;
    Picture* ci;
    Picture* ci2;
    Picture* cgc;
    Picture* cgd;
    QTimer* Timer2;
    QLabel* moji_l;
    Picture* ki2;
    QLabel* Label1;
    QPushButton* Button1;
    Picture* bak;
    Picture* char_; // "char" is taken by the language; its objectName is "char"
    Picture* ken;
    QPushButton* BitBtn1;
    QPushButton* again;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void strokeTick(StrokeKind kind);
    void cutReaction(StrokeKind kind);
    Picture* cutPicture(StrokeKind kind) const;
    void loadStagePictures(bool secondStage);

    StrokeDetector detector_;
};

extern TForm2* Form2;

// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "desktop/FramePlacement.h"
#include "state/Progress.h"

class QLabel;
class QPushButton;

namespace darken {

class FramePlacer;

// The title screen, the game's main window. It shows the game's title and
// four pages of information, and holds the resets and the way into
// training. Closing it ends the program. Its controls carry object names
// (TitleScreen.cpp), by which the tests find them.
class TitleScreen : public QWidget {
    Q_OBJECT
public:
    // The resets change `progress`, which must outlive the screen.
    explicit TitleScreen(Progress& progress, QWidget* parent = nullptr);

    // Called when the window is about to close. The window closes only when
    // the handler returns true; without a handler it always closes.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

    // After training: shows the window again where it was, as it was.
    void returnFromTraining();
    // After training left by "旅に戻る": also in front and active.
    void comeForward();
    // The top-left corner of the window's frame: where it is now while the
    // window is shown, else where it was when it hid for training.
    ScreenPoint frameTopLeft() const;

signals:
    // "修行する": the title screen has hidden itself for the training screen.
    void trainingRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createButtons();
    void createHiddenControls();
    // Shows a page in the text area, and has a screen reader read it.
    void showPage(const QString& text);
    QPushButton* makeButton(const char* name, const QString& caption, const QRect& rect);
    void confirmResetTraining();
    void openTraining();

    Progress& progress_;
    QLabel* pageText_ = nullptr;
    std::function<bool()> closeHandler_;
    // The six buttons outside the client area that nobody sees or can
    // click. They are only stops of the keyboard focus. The first takes the
    // focus at start, so that Enter or Space right away does nothing.
    QList<QPushButton*> focusStops_;
    bool shownOnce_ = false;
    // Measured before the window hides, while the window manager still
    // frames it. The window comes back there.
    ScreenPoint frameWhenHidden_;
    FramePlacer* placer_ = nullptr; // a child
};

} // namespace darken

// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "platform_base/FramePlacement.h"
#include "state/Progress.h"

class QLabel;
class QPushButton;

namespace darken {

class FramePlacer;

// The title screen, the game's main window: the game's title, four
// information pages, the resets, and the way into training. Closing it ends
// the program. Its controls carry object names (TitleScreen.cpp), by which
// tests find them.
class TitleScreen : public QWidget {
    Q_OBJECT
public:
    // The resets change `progress`, which must outlive the screen.
    explicit TitleScreen(Progress& progress, QWidget* parent = nullptr);

    // Asked when the window is about to close; it may close only when this
    // returns true. Without one the window always closes.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

    // After training: back where it was, as it was.
    void returnFromTraining();
    // "旅に戻る": in front and active as well.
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
    QPushButton* makeButton(const char* name, const QString& caption, const QRect& rect);
    void confirmResetTraining();
    void openTraining();

    Progress& progress_;
    QLabel* pageText_ = nullptr;
    std::function<bool()> closeHandler_;
    // Buttons outside the client area that no one sees or can click: they
    // exist only as stops of the keyboard focus, the first of them taking
    // the focus at start so that Enter or Space right away does nothing.
    QList<QPushButton*> focusStops_;
    bool shownOnce_ = false;
    // Measured before the window hides, while the window manager still
    // frames it; the window comes back there.
    ScreenPoint frameWhenHidden_;
    FramePlacer* placer_ = nullptr; // a child
};

} // namespace darken

// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Answers the modal boxes a test provokes. Each queued answer waits for
// the next modal box to open, records what it shows, then acts on it.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "widgets/Dialogs.h"

class QTimer;

namespace darken {

struct SeenBox {
    QString objectName;
    QString title;
    QString text;
    int icon = 0;
    QStringList buttons;
};

class ModalAnswerer {
public:
    using Action = std::function<void(QMessageBox&)>;

    ModalAnswerer();
    ~ModalAnswerer();

    // Queues an action for the next modal box that opens.
    void then(Action action);
    static Action press(const QString& buttonText);
    static Action key(int qtKey);
    static Action closeBox();

    const std::vector<SeenBox>& seen() const { return seen_; }
    // Number of queued actions not yet used.
    size_t pending() const { return actions_.size() - next_; }

private:
    void poll();
    // The boxes are shown, on the offscreen platform too.
    ProgramAnswersBoxes answering_;
    std::unique_ptr<QTimer> timer_;
    std::vector<Action> actions_;
    size_t next_ = 0;
    std::vector<SeenBox> seen_;
    QPointer<QMessageBox> last_; // the box answered last, while it lives
};

} // namespace darken

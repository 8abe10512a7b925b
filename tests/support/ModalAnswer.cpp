// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace darken;

namespace darken {

ModalAnswerer::ModalAnswerer() : timer_(std::make_unique<QTimer>())
{
    // Polls from the modal box's own event loop: a box is only found once
    // its exec() runs.
    timer_->setInterval(10);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { poll(); });
}

// Defined here because the header only forward-declares QTimer, and unique_ptr needs the complete
// type to delete it.
ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::then(Action action)
{
    actions_.push_back(std::move(action));
    timer_->start();
}

void ModalAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box stays up over several polls, so the one answered last is skipped; last_ turns null
    // when that box is destroyed, so a later box at the same address still counts as new.
    if (!box || !box->isVisible() || box == last_.data())
        return;
    last_ = box;
    SeenBox s;
    s.objectName = box->objectName();
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    for (QAbstractButton* b : box->buttons())
        s.buttons << b->text();
    seen_.push_back(s);
    // The action is copied out, and the index and timer are settled first, because an action may
    // call then(), which can reallocate actions_ and must leave the timer running.
    Action action = actions_[next_++];
    if (next_ >= actions_.size())
        timer_->stop();
    action(*box);
}

ModalAnswerer::Action ModalAnswerer::press(const QString& buttonText)
{
    return [buttonText](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == buttonText) {
                b->click();
                return;
            }
        // Rejecting the box ends its exec(), so the test fails here instead of hanging.
        ADD_FAILURE() << "no button " << buttonText.toStdString();
        box.reject();
    };
}

ModalAnswerer::Action ModalAnswerer::key(int qtKey)
{
    return [qtKey](QMessageBox& box) { QTest::keyClick(&box, static_cast<Qt::Key>(qtKey)); };
}

ModalAnswerer::Action ModalAnswerer::closeBox()
{
    return [](QMessageBox& box) { box.close(); };
}

} // namespace darken

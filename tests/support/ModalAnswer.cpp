#include "ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

void ModalAnswerer::then(Action action)
{
    actions_.push_back(std::move(action));
    arm();
}

void ModalAnswerer::arm()
{
    if (armed_ || next_ >= actions_.size())
        return;
    armed_ = true;
    // Polls from the modal box's own event loop: the box is only found once
    // its exec() runs.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [this, timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        SeenBox s;
        s.objectName = box->objectName();
        s.title = box->windowTitle();
        s.text = box->text();
        s.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            s.buttons << b->text();
        seen_.push_back(s);
        Action action = actions_[next_++];
        armed_ = false;
        action(*box);
        arm();
    });
    timer->start();
}

ModalAnswerer::Action ModalAnswerer::press(const QString& buttonText)
{
    return [buttonText](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == buttonText) {
                b->click();
                return;
            }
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

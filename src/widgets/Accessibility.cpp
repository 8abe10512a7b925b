// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QList>
#include <QWidget>

#include "widgets/ImageControl.h"

namespace darken {

namespace {

const char* const kRoleProperty = "accessibleRole";
const char* const kDecorationProperty = "accessibleDecoration";

// A window's view: its child controls, without the decoration.
class WindowView : public QAccessibleWidget {
public:
    WindowView(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && !w->isWindow() && !w->property(kDecorationProperty).toBool())
                shown << w;
        }
        return shown;
    }
};

// Qt calls this for each class of the object, the most derived first, until
// one call gives a view.
QAccessibleInterface* gameView(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid() && widget->isWindow())
        return new WindowView(widget, QAccessible::Role(role.toInt()));
    if (className == QLatin1String(ImageControl::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleViews()
{
    static const bool installed = [] {
        QAccessible::installFactory(gameView);
        return true;
    }();
    (void)installed;
}

void setAccessibleRole(QWidget* window, QAccessible::Role role)
{
    installAccessibleViews();
    window->setProperty(kRoleProperty, int(role));
}

void markAsDecoration(QWidget* widget)
{
    widget->setProperty(kDecorationProperty, true);
}

} // namespace darken

// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include "widgets/ImageControl.h"

namespace darken {

namespace {

const char* const kRoleProperty = "accessibleRole";
const char* const kDecorationProperty = "accessibleDecoration";
const char* const kEchoProperty = "accessibleEchoOf";
const char* const kDescriptionProperty = "accessibleQuietDescription";
const char* const kAnnouncementProperty = "accessibleAnnouncement";
const char* const kAnnouncerName = "announcer";

bool isDecoration(const QWidget* widget)
{
    return widget->property(kDecorationProperty).toBool();
}

// A label marked by markAsEchoOf, now reading the same as its original.
bool isEcho(const QWidget* widget)
{
    const QString originalName = widget->property(kEchoProperty).toString();
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (originalName.isEmpty() || !label || !label->parentWidget())
        return false;
    const auto* original =
        label->parentWidget()->findChild<const QLabel*>(originalName, Qt::FindDirectChildrenOnly);
    return original && original->text() == label->text();
}

bool isAnnouncer(const QWidget* widget)
{
    return widget->property(kAnnouncementProperty).isValid();
}

// The label of a message box's text, which is the box's description.
bool isBoxText(const QWidget* widget)
{
    return qobject_cast<const QMessageBox*>(widget->parentWidget())
        && widget->objectName() == QLatin1String("qt_msgbox_label");
}

// A window's view: its child controls, without the decoration, an echo,
// the announcer or a box's text.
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

    QString text(QAccessible::Text t) const override
    {
        const QVariant quiet = widget()->property(kDescriptionProperty);
        if (t == QAccessible::Description && quiet.isValid())
            return quiet.toString();
        // A box's text is its description, not a label: Orca 48 reads an
        // alert's description when it opens, and no label of fewer than
        // three words, which a Japanese line without spaces is; Orca 43
        // reads the description where the alert has no label, and would
        // say both.
        if (const auto* box = qobject_cast<const QMessageBox*>(widget());
            box && t == QAccessible::Description && QAccessibleWidget::text(t).isEmpty())
            return box->text();
        return QAccessibleWidget::text(t);
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && !w->isWindow() && !isDecoration(w) && !isEcho(w) && !isAnnouncer(w) && !isBoxText(w))
                shown << w;
        }
        return shown;
    }
};

// Qt sends no event for an object whose view is not valid: a decoration
// stays silent, also when it shows or hides.
class SilentView : public QAccessibleWidget {
public:
    explicit SilentView(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    bool isValid() const override { return false; }
};

// The announcer's view: a notification whose name is what it says. It
// belongs to the application, not to its window: Orca 43 reads a
// notification's ancestors before it, and the training window's story line
// and count would be said twice.
class AnnouncerView : public QAccessibleWidget {
public:
    explicit AnnouncerView(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->property(kAnnouncementProperty).toString();
        return QAccessibleWidget::text(t);
    }
};

// Qt calls this for each class of the object, the most derived first, until
// one call gives a view.
QAccessibleInterface* gameView(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (isDecoration(widget))
        return new SilentView(widget);
    if (isAnnouncer(widget))
        return new AnnouncerView(widget);
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid() && widget->isWindow())
        return new WindowView(widget, QAccessible::Role(role.toInt()));
    // The boxes' views leave out what Dialogs marks as decoration.
    if (className == QLatin1String(QMessageBox::staticMetaObject.className()))
        return new WindowView(widget, QAccessible::AlertMessage);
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

void markAsEchoOf(QLabel* label, const QLabel* original)
{
    label->setProperty(kEchoProperty, original->objectName());
}

void setQuietDescription(QWidget* window, const QString& description)
{
    window->setProperty(kDescriptionProperty, description);
}

void announce(QWidget* window, const QStringList& lines)
{
    QStringList shown = lines;
    shown.removeAll(QString());
    QString text = shown.join(QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!QAccessible::isActive() || text.isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 has announcements of its own; Orca 45 and later speak them.
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    // Before Qt 6.8, a notification that shows is what a screen reader
    // speaks wherever the focus is (Orca 43 passes state-changed:showing of
    // a notification on). The announcer never shows on the screen; only
    // its view says that it does.
    auto* announcer = window->findChild<QWidget*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        installAccessibleViews();
        announcer = new QWidget(window);
        announcer->setObjectName(QLatin1String(kAnnouncerName));
        announcer->setProperty(kAnnouncementProperty, QString());
        announcer->hide();
    }
    announcer->setProperty(kAnnouncementProperty, text);
    QAccessibleEvent event(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}

} // namespace darken

#pragma once

// A value refused as the caret leaves its box, and a click on another control
// of the dialog through the window system: the press takes the caret before it
// reaches the control, and the user lets the button go while the warning is up.

#include "WindowDriving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QStringList>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// A control of the dialog clicked after a refused value, and what the click
// does when nothing stops it.
struct ClickTarget {
    const char* what;
    QWidget* control;
    std::function<bool()> acted;
};

// For each target, `refused` typed into the box and the target clicked: one
// warning (into `messages`), the click does nothing and leaves nothing drawn
// pressed, and the dialog stays with the caret back in the box, which shows
// what it showed before. Then `taken` typed and the target clicked: it acts at
// once. A click that closes the dialog ends the walk.
inline void ExpectRefusalStopsEachClick(QDialog& dialog, QLineEdit& box, const QString& refused, const QString& taken,
                                        const std::vector<ClickTarget>& targets, QStringList& messages)
{
    const auto settle = [] {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    };
    for (const ClickTarget& target : targets) {
        SCOPED_TRACE(target.what);
        const QPoint at = target.control->mapTo(&dialog, target.control->rect().center());
        QApplication::setActiveWindow(&dialog);
        settle();
        const QString shown = box.text();
        TypeInto(&box, refused);
        messages.clear();
        PressLetGoDuringWarning(dialog, Qt::LeftButton, at);
        settle();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'|').toStdString();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        if (auto* button = qobject_cast<QAbstractButton*>(target.control)) {
            EXPECT_FALSE(button->isDown()) << "nothing is left drawn pressed";
        }
        EXPECT_FALSE(target.acted()) << "the click does nothing";
        EXPECT_EQ(box.text(), shown) << "the last value taken is shown again";
        EXPECT_EQ(box.selectedText(), shown) << "whole and selected";
        // The user back in the dialog after the warning.
        QApplication::setActiveWindow(&dialog);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), &box) << "the caret is back in the box";

        TypeInto(&box, taken);
        messages.clear();
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, at);
        settle();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        EXPECT_TRUE(target.acted()) << "with a value taken, the click acts at once";
        if (!dialog.isVisible())
            return;
        if (auto* button = qobject_cast<QAbstractButton*>(target.control)) {
            EXPECT_FALSE(button->isDown());
        }
    }
}

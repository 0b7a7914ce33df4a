#pragma once

// The failure-prediction settings dialog opened, shown and active on a figure,
// with its controls found by name (Child of the window-driving helpers) and a box typed into and left as a user
// leaves it.

#include "CollapseFigureFixture.h"
#include "../../support/WindowDriving.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapseCtlForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace CollapseCtlFormFixture {

class DialogTest : public CollapseFigureFixture::SiteTest {
protected:
    // Opens a new dialog on the figure with the tab `page` in front.
    void Open(CFigCollapse& figure, int page)
    {
        form_ = std::make_unique<CollapseCtlForm>();
        form_->Open(figure);
        form_->show();
        QApplication::setActiveWindow(form_.get());
        form_->TabStrip1->setCurrentIndex(page);
    }
    CollapseCtlForm& Form() { return *form_; }
    QLineEdit* Box(const QString& name) { return Child<QLineEdit>(*form_, name); }

    // Types `text` into the box and moves the focus to the control `next`.
    void Leave(const QString& name, const QString& text, const QString& next)
    {
        QLineEdit* box = Box(name);
        box->setFocus();
        QApplication::processEvents(); // the box selects its text on getting the focus
        box->setText(text);
        Child<QWidget>(*form_, next)->setFocus();
        QApplication::processEvents();
    }

    std::unique_ptr<CollapseCtlForm> form_;
};

} // namespace CollapseCtlFormFixture

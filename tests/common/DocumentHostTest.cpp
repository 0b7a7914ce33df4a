#include "common/forms/DocumentHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A host destroyed while a box of its form holds the caret: the focus leaves
// the box only once the host's own part is gone, and reaches it no more (the
// sanitizers tell a call into a host being destroyed).
TEST(DocumentHostTest, AHostDestroyedWithTheCaretInItsFormIsNoLongerWatched)
{
    QWidget window;
    auto* area = new QMdiArea(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(area);
    auto* form = new QWidget;
    auto* box = new QLineEdit(form);
    box->setMinimumWidth(600);
    QMdiSubWindow* frame = DocumentHost::AddTo(*area, *form);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    box->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    const QPointer<QWidget> gone(box);
    delete frame->widget();
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

} // namespace

/*
 * Tests the small settings dialog by running it modally and playing the user's clicks and keys
 * from inside its event loop. Each test puts a value in the global FileModule::LoadDynaSetting if
 * it matters, passes its actions to ExecWith and checks the global after the dialog has closed. OK
 * stores the tick, while the other ways out must leave the setting alone.
 */
#include "site/GenbaOptionForm.h"

#include "files/LoadOnDemand.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class GenbaOptionFormTest : public ::testing::Test {
protected:
    // The setting is global, so every test hands it on as true, whatever it stored.
    void TearDown() override { FileModule::LoadDynaSetting = true; }

    // Runs the dialog modally as the site selection window does, the user's
    // actions played inside its event loop.
    void ExecWith(const std::function<void(GenbaOptionForm&, QCheckBox&)>& user)
    {
        GenbaOptionForm form;
        // Looked up before exec, because a missing box found later would leave the dialog waiting
        // with nobody to close it.
        auto* box = form.findChild<QCheckBox*>(QStringLiteral("chkLoadDyna"));
        ASSERT_NE(box, nullptr);
        // exec blocks, so the actions are queued first and run once its loop starts. The
        // references stay valid because the form outlives that loop.
        QTimer::singleShot(0, &form, [&form, box, user] {
            QApplication::setActiveWindow(&form);
            user(form, *box);
            // Actions that fail to close the dialog would leave exec waiting for ever. This
            // reports the failure and ends the loop.
            if (form.isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                form.done(-1);
            }
        });
        form.exec();
    }

    // A click on the tick box itself; the control reaches across the dialog,
    // further than its text.
    static void ClickTick(QCheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, box.height() / 2)); }

    static QPushButton* Button(GenbaOptionForm& form, const char* name)
    {
        return form.findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

TEST_F(GenbaOptionFormTest, OkStoresTheTickEitherWay)
{
    // Both directions are needed, as code that stored a fixed value would pass one of them.
    // Starting from true, the click clears the box and OK must store false.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before);
        FileModule::LoadDynaSetting = before;
        ExecWith([before](GenbaOptionForm& form, QCheckBox& box) {
            EXPECT_EQ(box.isChecked(), before);
            ClickTick(box);
            QTest::mouseClick(Button(form, "OKButton"), Qt::LeftButton);
        });
        EXPECT_EQ(FileModule::LoadDynaSetting, !before);
    }
}

TEST_F(GenbaOptionFormTest, SpaceTogglesAndEnterConfirms)
{
    FileModule::LoadDynaSetting = true;
    ExecWith([](GenbaOptionForm&, QCheckBox& box) {
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
        EXPECT_FALSE(box.isChecked());
        // The key goes to the tick box, which still has the focus, so Return must reach OK from
        // there.
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_FALSE(FileModule::LoadDynaSetting);
}

TEST_F(GenbaOptionFormTest, CancelEscapeAndCloseLeaveTheSetting)
{
    const std::function<void(GenbaOptionForm&, QCheckBox&)> leaves[] = {
        [](GenbaOptionForm& form, QCheckBox&) { QTest::mouseClick(Button(form, "CancelButton"), Qt::LeftButton); },
        [](GenbaOptionForm&, QCheckBox& box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](GenbaOptionForm& form, QCheckBox&) { form.close(); },
    };
    // Two starting values and three ways out give six runs; the trace tells which one failed.
    for (const bool before : {true, false}) {
        for (size_t i = 0; i < std::size(leaves); ++i) {
            SCOPED_TRACE(testing::Message() << "setting " << before << ", way out " << i);
            FileModule::LoadDynaSetting = before;
            ExecWith([&leave = leaves[i], before](GenbaOptionForm& form, QCheckBox& box) {
                ClickTick(box);
                // Proves that the click changed the box, so an unchanged setting afterwards means
                // the change was really dropped.
                EXPECT_NE(box.isChecked(), before);
                leave(form, box);
            });
            EXPECT_EQ(FileModule::LoadDynaSetting, before);
        }
    }
}

TEST_F(GenbaOptionFormTest, ShowsItsTextsWholeInTabOrder)
{
    ExecWith([](GenbaOptionForm& form, QCheckBox& box) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("設定"));
        EXPECT_EQ(Button(form, "CancelButton")->text(), QStringLiteral("ｷｬﾝｾﾙ"));
        // Each note reads whole within the dialog.
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            // A label narrower than its size hint would cut its text.
            EXPECT_GE(label->width(), label->sizeHint().width());
            // A child's geometry is in its parent's coordinates, so it can be compared with the
            // form's own rectangle.
            EXPECT_TRUE(form.rect().contains(label->geometry()));
        }
        EXPECT_GE(box.width(), box.sizeHint().width());
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Button(form, "OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Button(form, "CancelButton"));
        form.grab().save(QDir::currentPath() + QStringLiteral("/GenbaOptionForm.png"));
        // Closes the dialog, or ExecWith would report it as still open.
        form.reject();
    });
}

} // namespace

/*
 * Opens one form object twice through ExecWith: the first time it checks title, picture and
 * focused button and closes with Return, the second time it closes with Escape.
 */
#include "instruments/water/WaterPipeReferForm.h"

#include "WindowDriving.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(WaterPipeReferForm, ShowsItsPictureAndClosesByButtonOrKey)
{
    WaterPipeReferForm form;
    ExecWith(form, [&form] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("地下水位GL-について"));
        auto* picture = Child<QLabel>(form, QStringLiteral("Image1"));
        EXPECT_FALSE(picture->pixmap().isNull());
        auto* close = Child<QPushButton>(form, QStringLiteral("OKButton"));
        EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
        EXPECT_EQ(QApplication::focusWidget(), close);
        SaveShot(form, QStringLiteral("WaterPipeReferForm"));
        QTest::keyClick(close, Qt::Key_Return);
    });
    EXPECT_FALSE(form.isVisible());
    // Escape goes to whichever widget holds the focus, so this run also needs the reopened form to
    // have given the focus to something.
    ExecWith(form, [&form] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    EXPECT_FALSE(form.isVisible());
}

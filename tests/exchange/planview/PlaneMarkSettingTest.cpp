#include "exchange/planview/PlaneMarkSetting.h"

#include "drawing/ColorPalette.h"
#include "drawing/ImageComboModule.h"
#include "drawing/QvColorDialog.h"
#include "files/CPlaneMarkCol.h"
#include "files/GenbaRecord.h"
#include "files/TextLineReader.h"
#include "files/TextLineWriter.h"

#include "EmptySiteTest.h"
#include "WindowDriving.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class PlaneMarkSettingTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        QvColorDialog::SetSettingsFolder(settings.path());
    }
    void TearDown() override
    {
        QvColorDialog::SetSettingsFolder(QString());
        EmptySiteTest::TearDown();
    }

    static QComboBox& Shape(PlaneMarkSetting& dialog, int row)
    {
        return *dialog.findChild<QComboBox*>(QStringLiteral("ExCombo6_%1").arg(row));
    }
    static QLabel& ColorBox(PlaneMarkSetting& dialog, int row)
    {
        return *dialog.findChild<QLabel*>(QStringLiteral("picColor_%1").arg(row));
    }
    static QColor BoxColor(PlaneMarkSetting& dialog, int row)
    {
        return ColorBox(dialog, row).palette().color(QPalette::Window);
    }
    static void Press(PlaneMarkSetting& dialog, const char* button)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // Clicks the colour box and, inside the chooser, plays `chooser`.
    static void ChooseColor(PlaneMarkSetting& dialog, int row, const std::function<void(QColorDialog&)>& chooser)
    {
        bool opened = false;
        QTimer::singleShot(0, &dialog, [&opened, chooser] {
            auto* chooserDialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(chooserDialog, nullptr);
            opened = true;
            chooser(*chooserDialog);
        });
        QTest::mouseClick(&ColorBox(dialog, row), Qt::LeftButton);
        EXPECT_TRUE(opened);
    }

    QTemporaryDir settings;
    CPlaneMarkCol marks;
};

TEST_F(PlaneMarkSettingTest, ShowsTheMarksOfTheSite)
{
    marks.Item(2)->Mark = 12; // no such shape: shown as the square
    marks.Item(3)->Color = WinRgb(255, 0, 0);
    PlaneMarkSetting dialog(marks);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("平面図のマーク設定"));
    const char* names[] = {"孔内水位", "孔内傾斜計", "パイプ式歪計", "多層移動量計", "地盤傾斜計",
                           "地盤伸縮計", "ＧＰＳ", "クリノポール", "アンカー荷重計", "流量計",
                           "その他時系列", "降水量", "積雪量", "融雪量", "気温"};
    for (int row = 1; row <= 15; ++row) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblName_%1").arg(row));
        ASSERT_TRUE(label) << row;
        EXPECT_EQ(label->text(), QString::fromUtf8(names[row - 1])) << row;
        ASSERT_EQ(Shape(dialog, row).count(), 10);
    }
    QComboBox& shape = Shape(dialog, 1);
    const QStringList texts = {"円", "正方形", "ひし形", "三角形", "円", "正方形", "ひし形", "三角形", "斜交差", "交差"};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(shape.itemText(k), texts[k]) << k;
        EXPECT_FALSE(shape.itemIcon(k).isNull()) << k;
    }
    EXPECT_EQ(shape.currentIndex(), 4);
    EXPECT_EQ(Shape(dialog, 2).currentIndex(), 1);
    EXPECT_EQ(Shape(dialog, 12).currentIndex(), 2);
    EXPECT_EQ(BoxColor(dialog, 1), QColor(50, 190, 50));
    EXPECT_EQ(BoxColor(dialog, 3), QColor(255, 0, 0));
    EXPECT_EQ(BoxColor(dialog, 15), QColor(255, 150, 255));
    ExecWith(dialog, [&] {
        SaveShot(dialog, QStringLiteral("PlaneMarkSetting"));
        Press(dialog, "OKButton");
    });
    // OK stores the square for the shape it could not show, and the rest as they were.
    EXPECT_EQ(marks.Item(2)->Mark, 1);
    EXPECT_EQ(marks.Item(1)->SaveStr(), QStringLiteral("32BE32,4"));
    EXPECT_EQ(marks.Item(3)->SaveStr(), QStringLiteral("FF,0"));
    EXPECT_TRUE(OpenGenba.Changed);
}

TEST_F(PlaneMarkSettingTest, OKTakesTheRowsAndCancelNothing)
{
    CPlaneMarkCol before;
    for (bool ok : {false, true}) {
        OpenGenba.Changed = false;
        PlaneMarkSetting dialog(marks);
        ExecWith(dialog, [&] {
            Shape(dialog, 5).setCurrentIndex(9);
            ChooseColor(dialog, 5, [](QColorDialog& chooser) {
                chooser.setCurrentColor(QColor(255, 0, 0));
                QTest::mouseClick(chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                                  Qt::LeftButton);
            });
            EXPECT_EQ(BoxColor(dialog, 5), QColor(255, 0, 0));
            // A cancelled chooser leaves the box as it was.
            ChooseColor(dialog, 6, [](QColorDialog& chooser) {
                chooser.setCurrentColor(QColor(0, 0, 255));
                QTest::mouseClick(chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            });
            EXPECT_EQ(BoxColor(dialog, 6), QColor(50, 190, 50));
            Press(dialog, ok ? "OKButton" : "CancelButton");
        });
        EXPECT_EQ(OpenGenba.Changed, ok);
        for (int i = 1; i <= 15; ++i) {
            if (ok && i == 5)
                continue;
            EXPECT_EQ(marks.Item(i)->SaveStr(), before.Item(i)->SaveStr()) << ok << " " << i;
        }
    }
    // Pure red is saved without leading zeros and reads back as the same colour.
    EXPECT_EQ(marks.Item(5)->SaveStr(), QStringLiteral("FF,9"));
    TextLineWriter out;
    marks.SavePlaneMarkV7(out);
    TextLineReader in(out.Bytes());
    CPlaneMarkCol read;
    ASSERT_TRUE(read.LoadPlaneMarkV7(in));
    EXPECT_EQ(read.Item(5)->Color, WinRgb(255, 0, 0));
    EXPECT_EQ(read.Item(5)->Mark, 9);
}

TEST_F(PlaneMarkSettingTest, OKWithoutChangeStillMarksTheSiteChanged)
{
    OpenGenba.Changed = false;
    PlaneMarkSetting dialog(marks);
    ExecWith(dialog, [&] { Press(dialog, "OKButton"); });
    EXPECT_TRUE(OpenGenba.Changed);
    const CPlaneMarkCol defaults;
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(marks.Item(i)->SaveStr(), defaults.Item(i)->SaveStr()) << i;
}

TEST_F(PlaneMarkSettingTest, TheMenuCommandWorksOnTheOpenSitesMarks)
{
    ProgramPlaneMarks::Replace();
    for (bool ok : {false, true}) {
        OpenGenba.Changed = false;
        OnNextModal<PlaneMarkSetting>([ok](PlaneMarkSetting& dialog) {
            Shape(dialog, 15).setCurrentIndex(0);
            Press(dialog, ok ? "OKButton" : "CancelButton");
        });
        EXPECT_EQ(PlaneMarkSetting::EditSiteMarks(nullptr), ok);
        EXPECT_EQ(ProgramPlaneMarks::Current().Item(15)->Mark, ok ? 0 : 2);
        EXPECT_EQ(OpenGenba.Changed, ok);
    }
    ProgramPlaneMarks::Replace();
}

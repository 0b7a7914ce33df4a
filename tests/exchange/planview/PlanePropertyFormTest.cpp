#include "exchange/planview/CrossPropertyForm.h"
#include "exchange/planview/PlaneMarkSetting.h"
#include "exchange/planview/PlanePropertyForm.h"
#include "exchange/planview/PlanViewKinds.h"
#include "files/CGenbaItem.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/ItemModule.h"
#include "files/KindRegistry.h"
#include "files/WorkFolder.h"

#include "EmptySiteTest.h"
#include "FakeKinds.h"
#include "WindowDriving.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using ::FakeKinds::Table;

const QString TypeChangeQuestion = QStringLiteral("座標の形式が変更されました。選択一覧はクリアされます。\rよろしいですか？");

// Stand-in instruments whose payload "coordN" places them in coordinate type N.
class PlanePropertyFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ::FakeKinds::Install();
        RegisterPlanViewKinds();
        for (int kind : ItemModule::ListedKinds) {
            GenbaModule::ItemFieldAccess access;
            access.Position = [kind](int32_t slot) {
                InstPosition position;
                const QByteArray& payload = Table(kind).at(size_t(slot)).payload;
                position.CoordType = payload.startsWith("coord") ? int16_t(payload.mid(5).toInt()) : int16_t(0);
                return position;
            };
            GenbaModule::SetItemFieldAccess(kind, std::move(access));
        }
        PlaneItems.clear();
        CrossItems.clear();
        PendingDeletions::Current().Init();
    }

    void TearDown() override
    {
        for (int kind : ItemModule::ListedKinds)
            GenbaModule::SetItemFieldAccess(kind, {});
        PlaneItems.clear();
        CrossItems.clear();
        PendingDeletions::Current().Init();
        FileModule::WorkFolderPath.clear();
        ::FakeKinds::Uninstall();
        EmptySiteTest::TearDown();
    }

    static void Put(int kind, const QString& name, int coordType)
    {
        const int32_t slot = KindRegistry::Find(kind)->New(name);
        Table(kind)[size_t(slot)].payload = "coord" + QByteArray::number(coordType);
    }

    // Two columns of each row of the list.
    static QStringList Rows(PlanItemPropertyForm& dialog, const char* list)
    {
        QStringList rows;
        auto* view = Child<QTreeWidget>(dialog, QString::fromLatin1(list));
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            rows << view->topLevelItem(row)->text(0) + QLatin1Char('/') + view->topLevelItem(row)->text(1);
        return rows;
    }

    static void SelectRows(PlanItemPropertyForm& dialog, const char* list, const QList<int>& rows)
    {
        auto* view = Child<QTreeWidget>(dialog, QString::fromLatin1(list));
        view->clearSelection();
        for (int row : rows)
            view->topLevelItem(row)->setSelected(true);
    }

    static QRadioButton* Option(PlanItemPropertyForm& dialog, int index)
    {
        return Child<QRadioButton>(dialog, QStringLiteral("optCoordType%1").arg(index));
    }

    // Types the name and leaves the box as a click on the next list does.
    static void EnterName(PlanItemPropertyForm& dialog, const QString& name)
    {
        TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtName")), name);
        ClickInto(Child<QTreeWidget>(dialog, QStringLiteral("lvwSrc")));
    }

    static QString NameBox(PlanItemPropertyForm& dialog) { return Child<QLineEdit>(dialog, QStringLiteral("txtName"))->text(); }
};

TEST_F(PlanePropertyFormTest, ANewPlanStartsOnLatitudeAndLongitudeAndSavesTheChoice)
{
    Put(KindWater, QStringLiteral("W1"), 1);
    Put(KindWater, QStringLiteral("W0"), 0);
    Put(KindInclino, QStringLiteral("W1"), 1);
    Put(KindTilt, QStringLiteral("T2"), 2);
    Put(KindTilt, QStringLiteral("T1"), 1);
    OpenGenba.JpCoordNo = 9;

    PlanePropertyForm dialog;
    dialog.flg = -1;
    ExecWith(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("平面図の新規登録"));
        EXPECT_TRUE(Option(dialog, 1)->isChecked());
        EXPECT_EQ(Option(dialog, 2)->text(), QStringLiteral("平面直角(9系)"));
        EXPECT_FALSE(Child<QPushButton>(dialog, QStringLiteral("cmdMove0"))->isVisible());
        EXPECT_FALSE(Child<QPushButton>(dialog, QStringLiteral("cmdMove1"))->isVisible());
        // A water level and its paired inclinometer carry one name and are told apart by kind.
        EXPECT_EQ(Rows(dialog, "lvwSrc"),
                  (QStringList{"W1/孔内水位", "W1/孔内傾斜計", "T1/地盤傾斜計"}));
        EnterName(dialog, QStringLiteral("P1"));
        // Chosen in reverse and one twice: the selection keeps the kind order, each once.
        SelectRows(dialog, "lvwSrc", {2});
        Press(dialog, QStringLiteral("cmdAdd"));
        SelectRows(dialog, "lvwSrc", {0, 2});
        Press(dialog, QStringLiteral("cmdAdd"));
        EXPECT_EQ(Rows(dialog, "lvwDst"), (QStringList{"W1/孔内水位", "T1/地盤傾斜計"}));
        SaveShot(dialog, QStringLiteral("PlanePropertyForm"));
        Press(dialog, QStringLiteral("ComOK"));
    });
    EXPECT_EQ(dialog.UnloadFlg, -1);
    EXPECT_EQ(dialog.InfoName, QStringLiteral("P1"));
    ASSERT_EQ(PlaneItems.size(), 1u);
    EXPECT_EQ(OpenGenba.NameList[KindPlane], QStringList{QStringLiteral("P1")});
    EXPECT_EQ(PlaneItems[0].CoordType, 1);
    EXPECT_EQ(PlaneItems[0].Count, 2);
    EXPECT_EQ(PlaneItems[0].Items,
              (std::vector<ItemRef>{{KindWater, QStringLiteral("W1")}, {KindTilt, QStringLiteral("T1")}}));
    EXPECT_TRUE(PlaneItems[0].Modified);
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(PlanePropertyFormTest, ChangingTheTypeWithRowsAsksAndNoKeepsAll)
{
    Put(KindTilt, QStringLiteral("T1"), 1);
    Put(KindTilt, QStringLiteral("T0"), 0);
    for (QMessageBox::StandardButton reply : {QMessageBox::No, QMessageBox::Yes}) {
        PlaneItems.clear();
        OpenGenba.NameList[KindPlane].clear();
        boxes.clear();
        answer = reply;
        PlanePropertyForm dialog;
        dialog.flg = -1;
        ExecWith(dialog, [&] {
            EnterName(dialog, QStringLiteral("P"));
            SelectRows(dialog, "lvwSrc", {0});
            Press(dialog, QStringLiteral("cmdAdd"));
            QTest::mouseClick(Option(dialog, 0), Qt::LeftButton);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, TypeChangeQuestion);
            EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Question);
            EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(boxes[0].defaultButton, QMessageBox::No);
            if (reply == QMessageBox::No) {
                EXPECT_TRUE(Option(dialog, 1)->isChecked());
                EXPECT_EQ(Rows(dialog, "lvwSrc"), QStringList{"T1/地盤傾斜計"});
                EXPECT_EQ(Rows(dialog, "lvwDst"), QStringList{"T1/地盤傾斜計"});
            } else {
                EXPECT_TRUE(Option(dialog, 0)->isChecked());
                EXPECT_EQ(Rows(dialog, "lvwSrc"), QStringList{"T0/地盤傾斜計"});
                EXPECT_TRUE(Rows(dialog, "lvwDst").isEmpty());
                // With the selection empty the next change asks nothing.
                QTest::mouseClick(Option(dialog, 2), Qt::LeftButton);
                EXPECT_EQ(boxes.size(), 1u);
                QTest::mouseClick(Option(dialog, 0), Qt::LeftButton);
            }
            Press(dialog, QStringLiteral("ComOK"));
        });
        ASSERT_EQ(PlaneItems.size(), 1u);
        if (reply == QMessageBox::No) {
            EXPECT_EQ(PlaneItems[0].CoordType, 1);
            EXPECT_EQ(PlaneItems[0].Items, (std::vector<ItemRef>{{KindTilt, QStringLiteral("T1")}}));
        } else {
            EXPECT_EQ(PlaneItems[0].CoordType, 0);
            EXPECT_TRUE(PlaneItems[0].Items.empty()) << "no instrument of the old type is saved";
        }
    }
}

TEST_F(PlanePropertyFormTest, TheNameIsCheckedWhenTheBoxIsLeftAndOnOK)
{
    PlaneModule::AddPlane(QStringLiteral("abc"));
    const QString range = QStringLiteral("値が有効範囲にありません。\r入力範囲(半角60文字)");
    struct Case {
        QString typed;
        QString kept;
        QString message;
    };
    const QString thirty = QString(30, QChar(0x3042));
    const std::vector<Case> cases = {
        {thirty, thirty, {}},
        {thirty + QChar(0x3042), QStringLiteral("P"), range},
        {QStringLiteral("ABC"), QStringLiteral("P"), QStringLiteral("この名称はすでに存在するので使用できません。")},
        {QStringLiteral("a/b"), QStringLiteral("P"), QStringLiteral("\\ / : , ; * ? \"< > | の文字は使用できません。")},
        {QStringLiteral("  Q \r\n"), QStringLiteral("Q"), {}},
    };
    for (const Case& c : cases) {
        messages.clear();
        boxes.clear();
        PlanePropertyForm dialog;
        dialog.flg = -1;
        ExecWith(dialog, [&] {
            EnterName(dialog, QStringLiteral("P"));
            auto* box = Child<QLineEdit>(dialog, QStringLiteral("txtName"));
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            box->setText(c.typed);
            ClickInto(Child<QTreeWidget>(dialog, QStringLiteral("lvwDst")));
            EXPECT_EQ(NameBox(dialog), c.kept) << c.typed.toStdString();
            if (c.message.isEmpty()) {
                EXPECT_TRUE(messages.isEmpty()) << c.typed.toStdString();
            } else {
                EXPECT_EQ(messages, QStringList{c.message}) << c.typed.toStdString();
                EXPECT_EQ(boxes.at(0).icon, MessageBoxes::Icon::Warning);
            }
            Press(dialog, QStringLiteral("ComCancel"));
        });
        EXPECT_EQ(dialog.UnloadFlg, 0);
    }
    EXPECT_EQ(PlaneItems.size(), 1u) << "Cancel adds nothing";

    // An empty name passes the box and OK refuses it.
    messages.clear();
    PlanePropertyForm dialog;
    dialog.flg = -1;
    ExecWith(dialog, [&] {
        Press(dialog, QStringLiteral("ComOK"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("名称が入力されていません。")});
        EXPECT_TRUE(dialog.isVisible());
        Press(dialog, QStringLiteral("ComCancel"));
    });
}

TEST_F(PlanePropertyFormTest, AnEditKeepsItsTypeItsOwnNameAndMovesTheMapDocument)
{
    Put(KindTilt, QStringLiteral("T2"), 2);
    Put(KindTilt, QStringLiteral("T1"), 1);
    QTemporaryDir work;
    FileModule::WorkFolderPath = work.path();
    {
        QFile map(work.filePath(QStringLiteral("abc.hei")));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write("map");
    }
    PlaneItemRecord& record = PlaneItems.at(size_t(PlaneModule::AddPlane(QStringLiteral("abc"))));
    record.CoordType = 2;
    record.Items = {{KindTilt, QStringLiteral("T2")}};
    record.Count = 1;
    PlaneModule::AddPlane(QStringLiteral("other"));

    // Unchanged, it is still modified and the site changed.
    for (const QString& name : {QStringLiteral("abc"), QStringLiteral("ABC")}) {
        OpenGenba.Changed = false;
        PlaneItems[0].Modified = false;
        PlanePropertyForm dialog;
        dialog.flg = 0;
        dialog.InfoName = PlaneItems[0].Name;
        ExecWith(dialog, [&] {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("平面図の設定"));
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(Option(dialog, i)->isEnabled()) << i;
            EXPECT_TRUE(Option(dialog, 2)->isChecked());
            EXPECT_EQ(Rows(dialog, "lvwSrc"), QStringList{"T2/地盤傾斜計"});
            EXPECT_EQ(Rows(dialog, "lvwDst"), QStringList{"T2/地盤傾斜計"});
            // Its own name in another case is no other item's name.
            EnterName(dialog, name);
            EXPECT_EQ(NameBox(dialog), name);
            Press(dialog, QStringLiteral("ComOK"));
        });
        EXPECT_EQ(dialog.UnloadFlg, -1);
        EXPECT_EQ(dialog.InfoName, name);
        EXPECT_TRUE(PlaneItems[0].Modified);
        EXPECT_TRUE(OpenGenba.Changed);
        EXPECT_EQ(PlaneItems[0].Items, (std::vector<ItemRef>{{KindTilt, QStringLiteral("T2")}}));
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(OpenGenba.NameList[KindPlane], (QStringList{QStringLiteral("ABC"), QStringLiteral("other")}));
    EXPECT_EQ(PlaneItems[0].Name, QStringLiteral("ABC"));
    EXPECT_FALSE(QFile::exists(work.filePath(QStringLiteral("abc.hei"))));
    QFile moved(work.filePath(QStringLiteral("ABC.hei")));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), QByteArray("map"));
}

TEST_F(PlanePropertyFormTest, AnEditOfAnItemNoLongerListedStoresItAsNew)
{
    PlanePropertyForm dialog;
    dialog.flg = 0;
    dialog.InfoName = QStringLiteral("gone");
    ExecWith(dialog, [&] { Press(dialog, QStringLiteral("ComOK")); });
    EXPECT_EQ(dialog.UnloadFlg, -1);
    EXPECT_EQ(OpenGenba.NameList[KindPlane], QStringList{QStringLiteral("gone")});
    ASSERT_EQ(PlaneItems.size(), 1u);
    EXPECT_EQ(PlaneItems[0].Name, QStringLiteral("gone"));
}

TEST_F(PlanePropertyFormTest, TheCrossDialogListsWaterLevelsAndInclinometersOfEveryType)
{
    Put(KindInclino, QStringLiteral("B1"), 0);
    Put(KindWater, QStringLiteral("B1"), 2);
    Put(KindWater, QStringLiteral("W2"), 1);
    Put(KindTilt, QStringLiteral("T1"), 1);
    Put(KindRain, QStringLiteral("R1"), 1);

    CrossPropertyForm dialog;
    dialog.flg = -1;
    ExecWith(dialog, [&] {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("断面図の新規登録"));
        EXPECT_TRUE(dialog.findChildren<QRadioButton*>().isEmpty());
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdMarkSetting")), nullptr);
        auto* filter = Child<QComboBox>(dialog, QStringLiteral("Combo1"));
        ASSERT_EQ(filter->count(), 3);
        EXPECT_EQ(filter->itemText(1), QStringLiteral("孔内水位"));
        EXPECT_EQ(filter->itemText(2), QStringLiteral("孔内傾斜計"));
        EXPECT_EQ(Rows(dialog, "lvwSrc"), (QStringList{"B1/孔内水位", "W2/孔内水位", "B1/孔内傾斜計"}));
        ChooseEntry(filter, 2);
        EXPECT_EQ(Rows(dialog, "lvwSrc"), QStringList{"B1/孔内傾斜計"});
        SelectRows(dialog, "lvwSrc", {0});
        Press(dialog, QStringLiteral("cmdAdd"));
        ChooseEntry(filter, 1);
        EXPECT_EQ(Rows(dialog, "lvwSrc"), (QStringList{"B1/孔内水位", "W2/孔内水位"}));
        Press(dialog, QStringLiteral("cmdAddSel"));
        Press(dialog, QStringLiteral("cmdAdd"));
        EXPECT_EQ(Rows(dialog, "lvwDst"), (QStringList{"B1/孔内水位", "W2/孔内水位", "B1/孔内傾斜計"}));
        // Removing the chosen rows clears their flags only.
        SelectRows(dialog, "lvwDst", {1});
        Press(dialog, QStringLiteral("cmdDel"));
        EXPECT_EQ(Rows(dialog, "lvwDst"), (QStringList{"B1/孔内水位", "B1/孔内傾斜計"}));
        EnterName(dialog, QStringLiteral("C1"));
        SaveShot(dialog, QStringLiteral("CrossPropertyForm"));
        Press(dialog, QStringLiteral("ComOK"));
    });
    ASSERT_EQ(CrossItems.size(), 1u);
    EXPECT_EQ(OpenGenba.NameList[KindCross], QStringList{QStringLiteral("C1")});
    EXPECT_EQ(CrossItems[0].Items,
              (std::vector<ItemRef>{{KindWater, QStringLiteral("B1")}, {KindInclino, QStringLiteral("B1")}}));
    EXPECT_EQ(CrossItems[0].Count, 2);
}

TEST_F(PlanePropertyFormTest, TheMarkButtonOpensTheSiteMarksAndLeavesTheItem)
{
    PlanePropertyForm dialog;
    dialog.flg = -1;
    bool opened = false;
    ExecWith(dialog, [&] {
        OnNextModal<PlaneMarkSetting>([&](PlaneMarkSetting& marks) {
            opened = true;
            SaveShot(dialog, QStringLiteral("PlanePropertyFormNew"));
            marks.reject();
        });
        Press(dialog, QStringLiteral("cmdMarkSetting"));
        Press(dialog, QStringLiteral("ComCancel"));
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(PlaneItems.empty());
}

} // namespace

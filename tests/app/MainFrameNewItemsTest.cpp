// Registering new items from the main window: the instrument dialog driven as
// a user drives it, the weather, plan-view and cross-section dialogs and the
// sheet settings wizard played by stand-ins that store as the real ones do,
// and a fake sheet window. Checked: the tree, the site's tables and what a
// save and a reopen bring back.

#include "FakeSheetWindow.h"
#include "SaveFrameFixture.h"
#include "SiteTreeRows.h"
#include "WindowDriving.h"

#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ISheetWindow.h"
#include "document/ProgramSheets.h"
#include "document/templates/SelectTempForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "site/InstPropertyForm.h"
#include "site/SiteDialogs.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

using SiteDialogs::ItemPropertyCall;

// A sheet window that notes how it is shown and closed.
class LoggedSheetWindow : public FakeSheetWindow {
public:
    LoggedSheetWindow(QStringList* log, QString caption) : log_(log), caption_(std::move(caption)) {}
    void ShowWindow(bool isShow, bool winMax) override
    {
        *log_ << QStringLiteral("%1 %2 %3").arg(isShow ? "show" : "close", winMax ? "max" : "-", caption_);
    }

private:
    QStringList* log_;
    QString caption_;
};

class MainFrameNewItemsTest : public SaveFrameFixture {
protected:
    void SetUp() override
    {
        SaveFrameFixture::SetUp();
        if (HasFatalFailure())
            return;
        CDrawInfo::WindowFactory = [this](CDrawInfo&) {
            return std::make_shared<LoggedSheetWindow>(&sheetLog, QString::number(++windowsMade));
        };
        // The wizard: OK takes the settings, maybe under a new name. It leaves
        // the sheet's changed flag alone, as the sheet's own settings call does.
        CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Property, [this](CDrawInfo& sheet, int16_t mode) {
            // Recorded as "<dialog> <mode> <caption>", the settings dialog being 0.
            wizardRuns << QStringLiteral("0 %1 %2").arg(mode).arg(sheet.Caption);
            if (!wizardOk)
                return false;
            if (!wizardName.isEmpty())
                sheet.Caption = wizardName;
            return true;
        });
        SiteDialogs::ShowWetPropertyForm = [this](QWidget*, ItemPropertyCall& call) {
            presets << call.KindNew;
            EXPECT_EQ(call.flg, -1);
            if (itemName.isEmpty())
                return;
            const int16_t kind = call.KindNew > KindOther ? call.KindNew : int16_t(KindRain);
            const KindDescriptor* store = KindRegistry::Find(kind);
            store->SetUnsaved(store->New(itemName), true);
            GenbaModule::SetGenbaChanged();
            call.UnloadFlg = -1;
            call.Kind = kind;
            call.InfoName = itemName;
        };
        const auto drawing = [this](int kind) {
            return [this, kind](QWidget*, ItemPropertyCall& call) {
                EXPECT_EQ(call.flg, -1);
                if (itemName.isEmpty())
                    return;
                OpenGenba.NameList[size_t(kind)] << itemName;
                GenbaModule::SetGenbaChanged();
                call.UnloadFlg = -1;
                call.InfoName = itemName;
            };
        };
        SiteDialogs::ShowPlanePropertyForm = drawing(KindPlane);
        SiteDialogs::ShowCrossPropertyForm = drawing(KindCross);
    }

    void TearDown() override
    {
        CloseFrame();
        CDrawInfo::WindowFactory = nullptr;
        CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Property, {});
        SiteDialogs::ShowWetPropertyForm = nullptr;
        SiteDialogs::ShowPlanePropertyForm = nullptr;
        SiteDialogs::ShowCrossPropertyForm = nullptr;
        SaveFrameFixture::TearDown();
    }

    MainFrame* OpenSite()
    {
        MakeSite({QStringLiteral("W-1")});
        MainFrame* frame = Open();
        EXPECT_NE(frame, nullptr);
        return frame;
    }

    static MainFrame& Frame() { return *MainFrame::Current(); }
    static PicExplorer& Tree() { return Frame().Tree(); }

    static QStringList Shown() { return SiteTreeRows(Tree()); }

    static QString Row(int kind, const QStringList& leaves)
    {
        return GenbaTreeKey::FolderCaption(kind, int32_t(leaves.size())) + QLatin1Char(':') + leaves.join(u',');
    }

    // Registers an instrument in the real dialog: the kind (unless preset), the
    // name, a drilled depth for borehole kinds and the paired water level.
    static void NewInstrument(const char* runItem, int kind, const QString& name, bool paired = false,
                              int expectedPreset = -1)
    {
        OnNextModal<InstPropertyForm>([=](InstPropertyForm& form) {
            EXPECT_EQ(form.KindNew, expectedPreset);
            if (kind != expectedPreset) {
                auto* option = Child<QRadioButton>(form, QStringLiteral("Option1_%1").arg(kind));
                // On the circle: a short caption leaves the button's middle empty.
                const int middle = option->height() / 2;
                QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(middle, middle));
                EXPECT_TRUE(option->isChecked()) << "kind " << kind;
            }
            auto* nameBox = Child<QLineEdit>(form, QStringLiteral("Text1"));
            TypeInto(nameBox, name);
            QTest::keyClick(nameBox, Qt::Key_Return);
            if (kind <= KindStratum) {
                auto* depth = Child<QLineEdit>(form, QStringLiteral("Text2"));
                TypeInto(depth, QStringLiteral("20"));
                QTest::keyClick(depth, Qt::Key_Return);
            }
            if (kind == KindOther) {
                for (const auto& [box, text] : {std::pair("Text9", "変位"), std::pair("Text10", "mm")}) {
                    auto* edit = Child<QLineEdit>(form, QString::fromLatin1(box));
                    TypeInto(edit, QString::fromUtf8(text));
                    QTest::keyClick(edit, Qt::Key_Return);
                }
            }
            if (kind >= KindInclino && kind <= KindStratum)
                QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("Option3_%1").arg(paired ? 0 : 1)),
                                  Qt::LeftButton);
            QApplication::processEvents();
            ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK")));
        });
        EXPECT_TRUE(Frame().Menus().Run(QString::fromLatin1(runItem))) << runItem;
    }

    // Runs the new-graph command with the template choice answered by OK on "テンプレートを使用しない".
    void NewSheet(bool ok, const QString& renamed = {})
    {
        wizardOk = ok;
        wizardName = renamed;
        OnNextModal<SelectTempForm>([](SelectTempForm& form) {
            SaveShot(form, QStringLiteral("SelectTempFormFromMainFrame"));
            ClickInto(Child<QPushButton>(form, QStringLiteral("ComOK")));
        });
        EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewGraph")));
    }

    void Select(int kind, const QString& name)
    {
        QTreeWidgetItem* node = name.isEmpty() ? Tree().FolderNode(int16_t(kind))
                                               : Tree().Node(Tree().SearthTreeNodes(int16_t(kind), name));
        ASSERT_NE(node, nullptr);
        const QRect at = Tree().GenbaTreeView->visualItemRect(node);
        QTest::mouseClick(Tree().GenbaTreeView->viewport(), Qt::LeftButton, {}, at.center());
        ASSERT_EQ(Tree().GenbaTreeView->currentItem(), node);
    }

    QStringList sheetLog;
    QStringList wizardRuns;
    int windowsMade = 0;
    bool wizardOk = true;
    QString wizardName;
    QString itemName;
    QList<int16_t> presets;
};

// The first item of a kind makes its folder at its fixed place, a further one
// only raises the count; a borehole instrument keeping its water level adds a
// leaf to "WATER" as well. No new leaf is selected and the menus stay as the
// previous selection left them.
TEST_F(MainFrameNewItemsTest, NewInstrumentsTakeTheirFoldersInTheFixedOrder)
{
    OpenSite();
    Select(KindWater, QStringLiteral("W-1"));
    QAction* deleteItem = Frame().Menus().Item(QStringLiteral("mnuPopupTreeDelete"));
    ASSERT_TRUE(deleteItem->isVisible()) << "a leaf is selected";

    NewInstrument("mnuDataNewInst", KindTilt, QStringLiteral("T-1"));
    NewInstrument("mnuDataNewInst", KindInclino, QStringLiteral("B-1"), true);
    NewInstrument("mnuDataNewInst", KindInclino, QStringLiteral("B-2"), false);
    NewInstrument("mnuDataNewInst", KindTilt, QStringLiteral("T-2"));
    EXPECT_EQ(Shown(), QStringList({Row(KindWater, {"W-1", "B-1"}), Row(KindInclino, {"B-1", "B-2"}),
                                    Row(KindTilt, {"T-1", "T-2"})}));
    EXPECT_EQ(Tree().GenbaTreeView->currentItem(), Tree().FolderNode(KindTilt));
    EXPECT_TRUE(deleteItem->isVisible()) << "the menus still reflect the selected leaf";
    EXPECT_EQ(Tree().GenbaTreeView->currentItem()->childCount(), 2);
    EXPECT_TRUE(OpenGenba.Changed);
    const int32_t paired = WaterModule::FindWaterGauge(QStringLiteral("B-1"), false);
    ASSERT_GE(paired, 0);
    EXPECT_EQ(WaterModule::WaterRecords[size_t(paired)].OwnerKind, KindInclino);

    // A paired water level as the first water level makes the "WATER" folder too.
    CloseFrame();
    MakeSite({});
    Open();
    ASSERT_EQ(Shown(), QStringList());
    NewInstrument("mnuDataNewInst", KindStratum, QStringLiteral("S-1"), true);
    EXPECT_EQ(Shown(), QStringList({Row(KindWater, {"S-1"}), Row(KindStratum, {"S-1"})}));
    // A folder made in the tree is put down as expanded for the site file.
    EXPECT_TRUE(Tree().FolderNode(KindWater)->isExpanded());
    EXPECT_TRUE(OpenGenba.NodeExpanded[KindStratum]);
    SaveShot(Frame(), QStringLiteral("MainFrameNewItems"));
}

// The tree pop-up presets the dialog's kind from the selected folder; the
// preset is spent by that one dialog, whatever its answer.
TEST_F(MainFrameNewItemsTest, ThePopupPresetsTheKindForOneDialogOnly)
{
    OpenSite();
    itemName = QStringLiteral("積雪1");
    Frame().NewItemKind = KindSnow;
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewWet")));
    itemName = QStringLiteral("積雪2");
    Select(KindSnow, {});
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuPopupTreeNewWet")));
    EXPECT_EQ(presets, QList<int16_t>({KindSnow, KindSnow}));
    EXPECT_EQ(Frame().NewItemKind, -1);

    // Then the Data menu's commands run without a preset: the instrument
    // dialog starts on its first kind, the weather dialog on rain.
    ASSERT_TRUE(Frame().Timer1().isActive());
    OnNextModal<InstPropertyForm>([](InstPropertyForm& form) {
        EXPECT_FALSE(Frame().Timer1().isActive()) << "no auto-save while the dialog is open";
        EXPECT_EQ(form.KindNew, -1);
        EXPECT_TRUE(Child<QRadioButton>(form, QStringLiteral("Option1_0"))->isChecked());
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComCancel")));
    });
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewInst")));
    EXPECT_TRUE(Frame().Timer1().isActive());
    itemName = QStringLiteral("R-1");
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewWet")));
    EXPECT_EQ(presets.last(), -1);

    // The pop-up on the water folder presets water level; cancelling spends
    // the preset all the same.
    Select(KindWater, {});
    OnNextModal<InstPropertyForm>([](InstPropertyForm& form) {
        EXPECT_EQ(form.KindNew, KindWater);
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComCancel")));
    });
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuPopupTreeNewInst")));
    EXPECT_EQ(Frame().NewItemKind, -1);
    itemName.clear();
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewWet")));
    EXPECT_EQ(Frame().NewItemKind, -1);

    EXPECT_EQ(Shown(), QStringList({Row(KindWater, {"W-1"}), Row(KindRain, {"R-1"}),
                                    Row(KindSnow, {"積雪1", "積雪2"})}));
    EXPECT_EQ(Tree().NodePicture(Tree().Node(Tree().SearthTreeNodes(KindSnow, QStringLiteral("積雪2")))), 13);
}

// The sheet is shown maximised while the wizard sets it up: OK keeps it, under
// the name the wizard left; Cancel closes its window and the site keeps its
// sheets.
TEST_F(MainFrameNewItemsTest, ANewSheetIsSetUpInItsWindowAndKeptOnlyOnOK)
{
    OpenSite();
    NewSheet(false);
    EXPECT_EQ(wizardRuns, QStringList({"0 0 無題1"}));
    EXPECT_EQ(sheetLog, QStringList({"show max 1", "close - 1"}));
    EXPECT_EQ(ProgramSheets::Current().count(), 0);
    EXPECT_EQ(Shown(), QStringList({Row(KindWater, {"W-1"})}));
    EXPECT_FALSE(OpenGenba.Changed);

    NewSheet(true);
    NewSheet(true, QStringLiteral("水位と雨量"));
    EXPECT_EQ(wizardRuns.mid(1), QStringList({"0 0 無題1", "0 0 無題2"}));
    EXPECT_EQ(sheetLog.mid(2), QStringList({"show max 2", "show max 3"})) << "the windows stay open";
    ASSERT_EQ(ProgramSheets::Current().count(), 2);
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"無題1", "水位と雨量"}));
    EXPECT_EQ(Shown(), QStringList({Row(KindWater, {"W-1"}), Row(KindGraph, {"無題1", "水位と雨量"})}));
    // Sheets without files of their own: the next save must write them.
    EXPECT_TRUE(ProgramSheets::Current().Item(1)->IsChanged);
    EXPECT_TRUE(ProgramSheets::Current().Item(2)->IsChanged);
    EXPECT_TRUE(OpenGenba.Changed);

    // Without a sheet window the command still runs, and cancelling the
    // template choice does nothing at all.
    OnNextModal<SelectTempForm>([](SelectTempForm& form) {
        ClickInto(Child<QPushButton>(form, QStringLiteral("ComCancel")));
    });
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewGraph")));
    EXPECT_EQ(wizardRuns.size(), 3);
    EXPECT_EQ(ProgramSheets::Current().count(), 2);
}

// Without their dialogs the weather, plan-view and cross-section items stay
// disabled and nothing happens; with them, their leaves go to their folders.
TEST_F(MainFrameNewItemsTest, WeatherPlanAndCrossItemsFollowTheirDialogs)
{
    SiteDialogs::ShowWetPropertyForm = nullptr;
    SiteDialogs::ShowPlanePropertyForm = nullptr;
    SiteDialogs::ShowCrossPropertyForm = nullptr;
    OpenSite();
    for (const char* item : {"mnuDataNewWet", "mnuDataNewPlane", "mnuDataNewCross"}) {
        EXPECT_FALSE(Frame().Menus().Item(QString::fromLatin1(item))->isEnabled()) << item;
        EXPECT_FALSE(Frame().Menus().Run(QString::fromLatin1(item))) << item;
    }
    EXPECT_EQ(Shown(), QStringList({Row(KindWater, {"W-1"})}));
    EXPECT_FALSE(OpenGenba.Changed);
}

TEST_F(MainFrameNewItemsTest, PlanViewsAndCrossSectionsGoToTheirFolders)
{
    OpenSite();
    itemName = QStringLiteral("全体平面");
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewPlane")));
    itemName = QStringLiteral("A測線");
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewCross")));
    itemName.clear();
    EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewCross")));
    EXPECT_EQ(Shown(), QStringList({Row(KindWater, {"W-1"}), Row(KindPlane, {"全体平面"}), Row(KindCross, {"A測線"})}));
    EXPECT_EQ(Tree().NodePicture(Tree().Node(Tree().SearthTreeNodes(KindPlane, QStringLiteral("全体平面")))), 36);
    EXPECT_EQ(Tree().NodePicture(Tree().Node(Tree().SearthTreeNodes(KindCross, QStringLiteral("A測線")))), 35);
}

// New items of every instrument kind, weather series and a sheet appear in
// their folders in the fixed order, and a save and a reopen bring them back.
TEST_F(MainFrameNewItemsTest, NewItemsOfEveryKindAreSavedAndComeBack)
{
    OpenSite();
    // Made in an order other than the tree's.
    const std::pair<int, const char*> instruments[] = {
        {KindFlowMeter, "F-1"}, {KindTilt, "T-1"},      {KindStratum, "S-1"},   {KindGps, "G-1"},
        {KindAnchorLdm, "A-1"}, {KindExpand, "E-1"},    {KindDist, "D-1"},      {KindOther, "O-1"},
        {KindClinoPole, "C-1"}, {KindInclino, "B-1"},   {KindWater, "W-2"},
    };
    for (const auto& [kind, name] : instruments)
        NewInstrument("mnuDataNewInst", kind, QString::fromLatin1(name), kind == KindDist);
    for (const auto& [kind, name] : {std::pair(KindTemperat, "気温1"), std::pair(KindSnow, "積雪1")}) {
        itemName = QString::fromUtf8(name);
        // As the pop-up on the kind's folder presets it.
        Frame().NewItemKind = int16_t(kind);
        EXPECT_TRUE(Frame().Menus().Run(QStringLiteral("mnuDataNewWet")));
    }
    NewSheet(true, QStringLiteral("経時変化"));

    const QStringList expected = {
        Row(KindWater, {"W-1", "D-1", "W-2"}), Row(KindInclino, {"B-1"}),  Row(KindDist, {"D-1"}),
        Row(KindStratum, {"S-1"}),             Row(KindTilt, {"T-1"}),     Row(KindExpand, {"E-1"}),
        Row(KindGps, {"G-1"}),                 Row(KindClinoPole, {"C-1"}), Row(KindAnchorLdm, {"A-1"}),
        Row(KindFlowMeter, {"F-1"}),           Row(KindOther, {"O-1"}),     Row(KindSnow, {"積雪1"}),
        Row(KindTemperat, {"気温1"}),          Row(KindGraph, {"経時変化"})};
    EXPECT_EQ(Shown().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    ASSERT_TRUE(Frame().SaveGenba());
    EXPECT_FALSE(OpenGenba.Changed);
    CloseFrame();
    EXPECT_TRUE(messages.isEmpty()) << "saved: no question on closing";
    Open();
    EXPECT_EQ(Shown().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList({"W-1", "D-1", "W-2"}));
    const int32_t paired = WaterModule::FindWaterGauge(QStringLiteral("D-1"), true);
    ASSERT_GE(paired, 0);
    EXPECT_EQ(WaterModule::WaterRecords[size_t(paired)].OwnerKind, KindDist);
    ASSERT_EQ(ProgramSheets::Current().count(), 1);
    EXPECT_EQ(ProgramSheets::Current().Item(1)->Caption, QStringLiteral("経時変化"));
    EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QStringLiteral("/経時変化.grf")));
}

} // namespace

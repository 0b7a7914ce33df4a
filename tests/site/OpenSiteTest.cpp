/*
 * Checks what emptying a site, asking before it closes, listing its graph names and refreshing its
 * edit windows do to program-wide state such as OpenGenba, the current sheets, the time line and
 * the kind registry. The fixture answers message boxes through a handler that records their texts,
 * so no test waits for a click. Since this state outlives a test, TearDown puts back the handler,
 * the hooks, the registry, the record and the sheets.
 */
#include "site/EditFormSlots.h"
#include "site/OpenSite.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/CGenbaItem.h"
#include "files/CPlaneMarkCol.h"
#include "files/CTimeLine.h"
#include "files/RecInfoModule.h"
#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "platform/MessageBoxes.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {


void AddSheet(const QString& caption)
{
    auto sheet = std::make_shared<CDrawInfo>();
    sheet->Caption = caption;
    ProgramSheets::Current().Add(sheet);
}

} // namespace

class OpenSiteTest : public ::testing::Test {
protected:
    QStringList shownTexts;
    // Read when a box is shown, so a test may change it between two calls.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;

    void SetUp() override
    {
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            EXPECT_EQ(box.icon, MessageBoxes::Icon::Warning);
            EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            EXPECT_EQ(box.title, MessageBoxes::ProgramTitle());
            shownTexts << box.text;
            return answer;
        });
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture and the hooks hold references to locals of a
        // test, so none of them may stay installed.
        MessageBoxes::SetHandler(nullptr);
        GenbaModule::SiteHooks = {};
        KindRegistry::Reset();
        OpenGenba = GenbaRecord();
        ProgramSheets::Replace();
    }
};

TEST_F(OpenSiteTest, InitGenbaEmptiesEverythingEvenWhenAKindFails)
{
    std::vector<int> cleared;
    for (int kind = 0; kind < InstrumentKindCount; ++kind) {
        KindDescriptor d;
        d.Read = [](BinaryReader&, int32_t, const QString&, const QString&) { return true; };
        // The kind is recorded before the throw, so the list below holds the failing kind too, and
        // the kinds after it show that one failure does not stop the rest.
        d.Clear = [&cleared, kind] {
            cleared.push_back(kind);
            if (kind == KindInclino)
                throw std::runtime_error("half-loaded");
        };
        KindRegistry::Register(kind, d);
    }
    ColDrawInfo* handed = nullptr;
    RecInfoModule::RirekiItems = {RirekiItem{45000.0, QStringLiteral("一般"), QStringLiteral("前の現場の記事")}};
    PendingDeletions::Current().EnterDeleteItem(KindWater, QStringLiteral("W-9"));
    GenbaModule::SiteHooks.SheetsReplaced = [&handed](ColDrawInfo& sheets) { handed = &sheets; };

    OpenGenba.Name = QStringLiteral("現場");
    OpenGenba.NameList[KindWater] = QStringList{"W-1"};
    OpenGenba.Changed = true;
    AddSheet(QStringLiteral("sheet"));
    ProgramTimeLine::Current().LineType = 3;
    ProgramTimeLine::Current().AddNew(0, QStringLiteral("W-1"));
    ProgramPlaneMarks::Current().Item(1)->Mark = 9;

    GenbaModule::InitGenba();

    // The clearing order is fixed but not numeric: 12 comes before 6, and 15 to 17 before 7. Kind
    // 11 is registered as well, since the loop reaches 17, yet its Clear must not be called.
    EXPECT_EQ(cleared, (std::vector<int>{0, 1, 2, 3, 4, 5, 12, 6, 15, 16, 17, 7, 8, 9, 10, 13, 14}));
    EXPECT_EQ(RecInfoModule::RirekiCount(), 0);
    EXPECT_TRUE(PendingDeletions::Current().Items().empty());
    // Compared with the sheets current after the call, so the hook must be given the collection
    // that stays in use.
    EXPECT_EQ(handed, &ProgramSheets::Current());
    EXPECT_EQ(ProgramSheets::Current().count(), 0);
    EXPECT_TRUE(OpenGenba.Name.isEmpty());
    EXPECT_EQ(OpenGenba.Count(KindWater), 0);
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(ProgramTimeLine::Current().LineType, 0);
    EXPECT_EQ(ProgramTimeLine::Current().ItemCol().count(), 0);
    // An emptied mark goes back to 4, not to 0.
    EXPECT_EQ(ProgramPlaneMarks::Current().Item(1)->Mark, 4);

    GenbaModule::SiteHooks = {};
    KindRegistry::Reset();
    GenbaModule::InitGenba(); // nothing registered, no hooks: still empties
    EXPECT_EQ(ProgramSheets::Current().count(), 0);
}

TEST_F(OpenSiteTest, ConfirmSaveGenba)
{
    OpenGenba.Name = QStringLiteral("山の現場");
    EXPECT_TRUE(GenbaModule::ConfirmSaveGenba()); // unchanged: nothing asked
    EXPECT_TRUE(shownTexts.isEmpty());

    OpenGenba.Changed = true;
    int saves = 0;
    bool saveSucceeds = true;
    GenbaModule::SiteHooks.SaveGenba = [&] {
        ++saves;
        return saveSucceeds;
    };
    // After Yes the result of the save decides: a failed save keeps the site open. No closes
    // without a save, and Cancel does neither.
    struct Case {
        QMessageBox::StandardButton answer;
        bool saveSucceeds;
        bool mayClose;
        int saves;
    };
    const Case cases[] = {
        {QMessageBox::Yes, true, true, 1},
        {QMessageBox::Yes, false, false, 1},
        {QMessageBox::No, true, true, 0},
        {QMessageBox::Cancel, true, false, 0},
    };
    // Changed is set once, before the loop. The last case can be refused only if the question is
    // still asked, so neither Yes nor No may clear the flag.
    for (const Case& c : cases) {
        answer = c.answer;
        saveSucceeds = c.saveSucceeds;
        saves = 0;
        EXPECT_EQ(GenbaModule::ConfirmSaveGenba(), c.mayClose);
        EXPECT_EQ(saves, c.saves);
    }
    EXPECT_EQ(shownTexts.last(), QStringLiteral("山の現場は変更されています。保存しますか？"));

    GenbaModule::SiteHooks.SaveGenba = nullptr;
    answer = QMessageBox::Yes;
    EXPECT_FALSE(GenbaModule::ConfirmSaveGenba()); // no way to save: the site stays open
}

TEST_F(OpenSiteTest, GraphNameListFollowsTheSheets)
{
    // The old name must vanish although there are no sheets: the list is replaced, not added to.
    OpenGenba.NameList[KindGraph] = QStringList{"stale"};
    GenbaModule::SetGraphNameList();
    EXPECT_TRUE(OpenGenba.NameList[KindGraph].isEmpty());
    AddSheet(QStringLiteral("一"));
    AddSheet(QStringLiteral("二"));
    GenbaModule::SetGraphNameList();
    EXPECT_EQ(OpenGenba.NameList[KindGraph], (QStringList{"一", "二"}));
}

TEST_F(OpenSiteTest, RefreshVisitsTheWindowsInUseOnly)
{
    GenbaModule::InitEditFormSlots();
    for (int kind = 0; kind < EditFormKindCount; ++kind) {
        ASSERT_EQ(EditFormSlots::Table(EditFormKind(kind)).size(), 1u);
        EXPECT_TRUE(EditFormSlots::Table(EditFormKind(kind))[0].Free);
    }
    GenbaModule::RefreshEditForms(); // nothing open: nothing happens

    QWidget open1, freed, open2;
    auto& water = EditFormSlots::Table(EditFormKind::Water);
    // The second value is Free. The slot of a closed window stays in the table and has to be
    // skipped.
    water[0] = {&open1, false};
    water.push_back({&freed, true});
    water.push_back({&open2, false});
    EditFormSlots::Table(EditFormKind::Weather)[0] = {&open1, false};
    std::vector<QWidget*> refreshed;
    EditFormSlots::SetRefresh(EditFormKind::Water, [&refreshed](QWidget& w) { refreshed.push_back(&w); });
    EditFormSlots::SetRefresh(EditFormKind::Weather, [&refreshed](QWidget& w) { refreshed.push_back(&w); });

    GenbaModule::RefreshEditForms();
    // Water comes before Weather, and slots go in index order. open1 sits in both tables, so it is
    // refreshed twice.
    EXPECT_EQ(refreshed, (std::vector<QWidget*>{&open1, &open2, &open1}));

    // These functions refer to the local vector and the slots point to local widgets. TearDown
    // resets neither, so it has to happen here.
    EditFormSlots::SetRefresh(EditFormKind::Water, nullptr);
    EditFormSlots::SetRefresh(EditFormKind::Weather, nullptr);
    GenbaModule::InitEditFormSlots();
}

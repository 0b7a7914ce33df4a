/*
 * Exercises ColDrawInfo, the collection of sheets: adding, moving and removing them by position or
 * caption, and forwarding commands to the active sheet. Positions count from 1. Effects are
 * observed from outside, through changedCount, siteChanged and deleted, which callbacks fill, and
 * through the calls that each sheet's fake window records. Openers registered by a test stand in
 * for the dialogs. Hooks and openers are static and capture the fixture or a test's locals, so
 * TearDown has to clear them.
 */
#include "SheetTestSupport.h"

#include "document/ColDrawInfo.h"

class ColDrawInfoTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        CDrawInfo::SetGenbaChanged = [this] { ++siteChanged; };
        ColDrawInfo::EnterDeleteItem = [this](int16_t kind, const QString& name) {
            deleted << QStringLiteral("%1 %2").arg(kind).arg(name);
        };
    }
    void TearDown() override
    {
        CDrawInfo::SetGenbaChanged = nullptr;
        ColDrawInfo::EnterDeleteItem = nullptr;
        OpenEveryDialogWith(nullptr);
        SheetTest::TearDown();
    }

    // Every sheet dialog opens through `open`; none without it.
    static void OpenEveryDialogWith(std::function<bool(CDrawInfo&, CDrawInfo::SheetDialog, int16_t)> open)
    {
        // Each opener gets its own copy of open with its dialog bound in, so one handler can tell
        // which dialog was asked for. An empty open registers empty openers, which takes the
        // previous ones away.
        for (int i = 0; i < CDrawInfo::SheetDialogCount; ++i) {
            const auto dialog = CDrawInfo::SheetDialog(i);
            CDrawInfo::DialogOpener opener;
            if (open)
                opener = [open, dialog](CDrawInfo& sheet, int16_t argument) { return open(sheet, dialog, argument); };
            CDrawInfo::RegisterDialog(dialog, opener);
        }
    }

    // Sheets named by the captions, in order.
    void Fill(const QStringList& captions)
    {
        for (const QString& caption : captions) {
            auto sheet = std::make_shared<CDrawInfo>();
            sheet->Caption = caption;
            sheets.Add(sheet);
        }
    }
    QStringList Captions() const
    {
        QStringList out;
        for (const auto& sheet : sheets)
            out << sheet->Caption;
        return out;
    }
    FakeSheetWindow& Window(int32_t index) { return static_cast<FakeSheetWindow&>(*sheets.Item(index)->PaperView()); }

    // Must be declared before sheets: members are built in this order, and the constructor of
    // sheets already calls the handler that counts here.
    int changedCount = 0;
    int siteChanged = 0;
    QStringList deleted;
    ColDrawInfo sheets{[this] { ++changedCount; }};
};

TEST_F(ColDrawInfoTest, AddInsertsOrAppendsAndCountsChanges)
{
    // This one comes from the constructor. Three sheets from Fill and two more from Add bring the
    // count to 6 and the removal makes it 7, while siteChanged moves for the removal alone.
    EXPECT_EQ(changedCount, 1);
    Fill({"A", "B", "C"});
    auto d = std::make_shared<CDrawInfo>();
    d->Caption = QStringLiteral("D");
    sheets.Add(d, 2);
    auto e = std::make_shared<CDrawInfo>();
    e->Caption = QStringLiteral("E");
    sheets.Add(e, 9);
    EXPECT_EQ(Captions(), (QStringList{"A", "D", "B", "C", "E"}));
    EXPECT_EQ(changedCount, 6);
    EXPECT_EQ(siteChanged, 0);
    EXPECT_EQ(sheets.Item(0), nullptr);
    EXPECT_EQ(sheets.Item(6), nullptr);

    sheets.Remove(1);
    EXPECT_EQ(Captions(), (QStringList{"D", "B", "C", "E"}));
    EXPECT_EQ(changedCount, 7);
    EXPECT_EQ(siteChanged, 1);
}

TEST_F(ColDrawInfoTest, NamesActOnTheFirstSheetOfTheCaption)
{
    Fill({"A", "X", "B", "X"});
    sheets.Item(4)->Remark = QStringLiteral("second");
    EXPECT_EQ(sheets.GetIdFromName(QStringLiteral("X"), false), 2);
    EXPECT_EQ(sheets.GetIdFromName(QStringLiteral("x"), false), -1);

    // X moves from 2 to 1; the second call finds it at the top, returns 1 again and raises
    // nothing. B likewise stops at 4. The two real moves count as site changes but leave
    // changedCount at 5, one for the constructor and four for Fill.
    EXPECT_EQ(sheets.UpItem(QStringLiteral("X")), 1);
    EXPECT_EQ(Captions(), (QStringList{"X", "A", "B", "X"}));
    EXPECT_EQ(sheets.UpItem(QStringLiteral("X")), 1);
    EXPECT_EQ(siteChanged, 1);
    EXPECT_EQ(sheets.DownItem(QStringLiteral("B")), 4);
    EXPECT_EQ(Captions(), (QStringList{"X", "A", "X", "B"}));
    EXPECT_EQ(sheets.DownItem(QStringLiteral("B")), 4);
    EXPECT_EQ(sheets.UpItem(QStringLiteral("none")), -1);
    EXPECT_EQ(sheets.DownItem(QStringLiteral("none")), -1);
    EXPECT_EQ(siteChanged, 2);
    EXPECT_EQ(changedCount, 5);

    // Taken before the removal, because position 1 belongs to another sheet afterwards. The
    // reference is used once the sheet has gone, so the window has to outlive it.
    FakeSheetWindow& first = Window(1);
    sheets.RemoveFromName(QStringLiteral("X"));
    EXPECT_EQ(Captions(), (QStringList{"A", "X", "B"}));
    EXPECT_EQ(sheets.Item(2)->Remark, QStringLiteral("second"));
    EXPECT_EQ(first.calls, QStringList{QStringLiteral("Show 0 0")});
    EXPECT_EQ(deleted, QStringList{QStringLiteral("11 X")});
}

TEST_F(ColDrawInfoTest, RemovingAnUnknownNameStillNotesItForDeletion)
{
    Fill({"A"});
    sheets.RemoveFromName(QStringLiteral("gone"));
    EXPECT_EQ(sheets.count(), 1);
    EXPECT_EQ(siteChanged, 1);
    // One for the constructor, one for Fill and one for the removal, which is reported although no
    // sheet went.
    EXPECT_EQ(changedCount, 3);
    EXPECT_EQ(deleted, QStringList{QStringLiteral("11 gone")});
}

TEST_F(ColDrawInfoTest, WithoutAnActiveSheetForwardingDoesNothing)
{
    Fill({"A", "B"});
    // These openers would succeed, so the false from ShowProperty below is due to the missing
    // active sheet and not to a missing dialog.
    OpenEveryDialogWith([](CDrawInfo&, CDrawInfo::SheetDialog, int16_t) { return true; });
    EXPECT_EQ(sheets.ActiveDI(), nullptr);
    sheets.ZoomIn();
    sheets.ZoomWhole();
    sheets.AddText();
    sheets.OperationEditDimensions(0);
    EXPECT_FALSE(sheets.ShowProperty(0));
    EXPECT_TRUE(Window(1).calls.isEmpty());
    EXPECT_TRUE(Window(2).calls.isEmpty());
}

TEST_F(ColDrawInfoTest, ForwardingActsOnTheFirstActiveSheet)
{
    Fill({"A", "B", "C"});
    // Two sheets are active on purpose: the lower position has to win and Window(3) must stay
    // untouched.
    sheets.Item(2)->SetPrivateValue(true);
    sheets.Item(3)->SetPrivateValue(true);
    QList<CDrawInfo::SheetDialog> opened;
    OpenEveryDialogWith([&](CDrawInfo& sheet, CDrawInfo::SheetDialog dialog, int16_t) {
        EXPECT_EQ(sheet.Caption, QStringLiteral("B"));
        opened << dialog;
        // BarList answers false and the others true, so below ShowBarForm leaves IsChanged alone
        // while ShowTextForm sets it.
        return dialog != CDrawInfo::SheetDialog::BarList;
    });
    EXPECT_EQ(sheets.ActiveDI(), sheets.Item(2));

    sheets.ZoomIn();
    EXPECT_DOUBLE_EQ(Window(2).zoom, 1.5);
    sheets.ZoomOut();
    EXPECT_DOUBLE_EQ(Window(2).zoom, 1.0);
    sheets.ZoomWhole();
    sheets.ViewRefresh();
    sheets.AddText();
    sheets.AddTextArticle();
    sheets.OperationEditQuote(0);
    // From AddText to AddBar ten calls are made, but the log has seven StartCommand entries and
    // one dialog opens, DimensionList. Some arguments therefore neither start a command nor open
    // anything.
    for (int16_t i = 0; i <= 4; ++i)
        sheets.OperationEditDimensions(i);
    sheets.OperationEditQuote(2);
    sheets.AddBar();
    EXPECT_EQ(Window(2).calls,
              (QStringList{"Refresh", "Refresh", "ReSetZoom", "Refresh", "Refresh", "StartCommand 10",
                           "StartCommand 12", "StartCommand 15", "StartCommand 21", "StartCommand 22",
                           "StartCommand 20", "StartCommand 24"}));
    EXPECT_TRUE(Window(3).calls.isEmpty());

    EXPECT_TRUE(sheets.ShowProperty(1));
    sheets.Item(2)->IsChanged = false;
    sheets.ShowBarForm();
    EXPECT_FALSE(sheets.Item(2)->IsChanged);
    sheets.ShowTextForm();
    EXPECT_TRUE(sheets.Item(2)->IsChanged);
    EXPECT_EQ(opened, (QList<CDrawInfo::SheetDialog>{CDrawInfo::SheetDialog::DimensionList,
                                                     CDrawInfo::SheetDialog::Property,
                                                     CDrawInfo::SheetDialog::BarList,
                                                     CDrawInfo::SheetDialog::TextList}));
}

TEST_F(ColDrawInfoTest, RefreshAllRepaintsOnlyShownSheets)
{
    Fill({"A", "B"});
    sheets.Item(2)->IsShown = true;
    sheets.ViewRefreshAll();
    EXPECT_TRUE(Window(1).calls.isEmpty());
    EXPECT_EQ(Window(2).calls, QStringList{QStringLiteral("Refresh")});
}

TEST_F(ColDrawInfoTest, LookupWithLoadingReportsABodyThatCannotBeRead)
{
    Fill({"A"});
    // With false the caption alone decides. With true the sheet's body is loaded as well, and a
    // path that cannot be read turns the match at 1 into -1.
    sheets.Item(1)->sPath = QStringLiteral("/nonexistent/A.grf");
    EXPECT_EQ(sheets.GetIdFromName(QStringLiteral("A"), false), 1);
    EXPECT_EQ(sheets.GetIdFromName(QStringLiteral("A"), true), -1);
    EXPECT_FALSE(sheets.FileLoadBody());
}

// The caller may name the sheet by its own caption, which goes with the sheet.
TEST_F(ColDrawInfoTest, RemovingBySheetsOwnCaptionNotesTheName)
{
    Fill({"A", "B"});
    sheets.Item(2)->Caption = QStringLiteral("長い名前のグラフシート");
    // The argument is the string held by the sheet about to be erased, so the name has to be noted
    // or copied while that sheet still exists.
    sheets.RemoveFromName(sheets.Item(2)->Caption);
    EXPECT_EQ(Captions(), QStringList{"A"});
    EXPECT_EQ(deleted, QStringList{QStringLiteral("11 長い名前のグラフシート")});
}

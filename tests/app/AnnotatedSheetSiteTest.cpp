// A sheet with a leader, a dimension line and a bar in a site written by the
// program's own save: opened again through the site's files, and copied in
// every older format, each copy read back as that format holds it.

#include "SheetSiteFixture.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/elements/CFigLine.h"
#include "files/SystemModule.h"

namespace {

// Names both the sheet and its .grf file, so OldCopy builds its path from it.
const QString Caption = QStringLiteral("注記");

// Gives the bytes a figure writes in the current format. Comparing two such records compares all
// that the format stores, without naming the fields one by one.
QByteArray RecordOf(const CFigure& figure)
{
    BinaryWriter w;
    figure.FileSave(w, 0, QString::fromLatin1(CurrentFormatVersion));
    return w.TakeData();
}

class AnnotatedSheetSiteTest : public SheetSiteFixture {
protected:
    // A leader bound to the 20th day of the sheet's period, a horizontal
    // dimension line and a bar, each laid out once as the sheet adds them.
    static void Annotate(CDrawInfo& sheet)
    {
        const CGraphInfo& frame = sheet.GraphInfo();
        CViewInfo view;
        CFontParam font;
        font.Size = 4.0;
        font.Color = 2;
        // The pointed x is given as 0 because the leader is bound to a date: its real place
        // follows from DateStart + 20, which an older copy has to work out.
        auto quote = CFigQuote::CreateBy2Point(font, QStringLiteral("豪雨"), QStringLiteral("120mm"), {0, 60},
                                               {20, 80}, 1, true, frame.DateStart + 20.0);
        // Laid out before the move, since the pointer is empty once the list owns the figure.
        quote->OptionalDraw(view, frame, 1.0);
        sheet.LstQuote.Add(std::move(quote));
        auto line = CFigDimensionLine::CreateBy3Point(font, QStringLiteral("40m"), QStringLiteral("区間"),
                                                      CFigDimensionLine::Horizontal, {30, 10}, {70, 10}, {0, 25}, 3,
                                                      false, NoDate, NoDate);
        line->OptionalDraw(view, frame, 1.0);
        sheet.LstDimension.Add(std::move(line));
        CFigBar bar;
        bar.barheight = 6.0;
        bar.SetStr(QStringLiteral("工事"));
        bar.str2 = QStringLiteral("第1期");
        bar.SetPoint({40, 90}, {80, 84});
        // The list owns its figures, so the local bar is copied to the heap, and it is the copy
        // that is laid out and handed over.
        auto copy = bar.Copy();
        static_cast<CFigBar&>(*copy).OptionalDraw(view, frame, 1.0);
        sheet.lstbar.Add(std::move(copy));
    }

    static CDrawInfo* Sheet()
    {
        // Looks in the program's current sheets, so after Open this is the sheet read from the
        // files and not the one Annotate filled.
        ColDrawInfo& sheets = ProgramSheets::Current();
        return sheets.Item(sheets.GetIdFromName(Caption, true));
    }

    // The sheet file of the copy in an older format, read as that format holds it.
    std::unique_ptr<CDrawInfo> OldCopy(int32_t format, QString& version)
    {
        const QString path = SystemModule::OldVersionFolder(format) + QLatin1Char('/') + siteName + QLatin1Char('/')
                           + Caption + QStringLiteral(".grf");
        BinaryReader r(ReadFile(path));
        // The header has to be read first: it fills in the version FileLoad needs and leaves the
        // reader at the start of the sheet's data.
        EXPECT_EQ(FileModule::ReadFileHeader(r, QString::fromLatin1(DataFileSignature::Draw), version),
                  FileModule::HeaderCheckResult::OlderVersion)
            << path.toStdString();
        auto sheet = std::make_unique<CDrawInfo>();
        sheet->FileLoad(r, 0, version, QString());
        return sheet;
    }
};

TEST_F(AnnotatedSheetSiteTest, TheSheetOpensAgainWithEveryAnnotation)
{
    // Filled while the site is being made, before it is saved, to be compared with the records of
    // the reopened figures.
    QByteArray quote, line, bar;
    MakeSiteWithSheets({Caption}, [&](CDrawInfo& sheet) {
        Annotate(sheet);
        quote = RecordOf(*sheet.LstQuote.Item(1));
        line = RecordOf(*sheet.LstDimension.Item(1));
        bar = RecordOf(*sheet.lstbar.Item(1));
    });
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    CDrawInfo* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    // The counts are asserted first because the comparisons below dereference item 1 of each list,
    // and the lists count from 1.
    ASSERT_EQ(sheet->LstQuote.count(), 1);
    ASSERT_EQ(sheet->LstDimension.count(), 1);
    ASSERT_EQ(sheet->lstbar.count(), 1);
    EXPECT_EQ(RecordOf(*sheet->LstQuote.Item(1)), quote);
    EXPECT_EQ(RecordOf(*sheet->LstDimension.Item(1)), line);
    EXPECT_EQ(RecordOf(*sheet->lstbar.Item(1)), bar);
}

TEST_F(AnnotatedSheetSiteTest, EveryOlderFormatWritesWhatItCanHold)
{
    MakeSiteWithSheets({Caption}, Annotate);
    MainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CDrawInfo* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const auto& leader = static_cast<const CFigQuote&>(*sheet->LstQuote.Item(1));
    // Older copies hold no date, so the x of the leader's date is worked out here as the place
    // where each copy should point.
    const double pointedX = sheet->GraphInfo().calcSpecifyX(leader.mdate);
    // Taken before any older save, to show at the end that converting for the copies left the open
    // sheet's leader alone.
    const QByteArray memory = RecordOf(leader);

    struct Case {
        int32_t format;
        bool leaders;
        bool dimensions;
    };
    // Format 1 holds neither kind, 2 and 3 hold leaders only, 4 to 6 hold both. Bars have no flag
    // because no older format here keeps them.
    const Case cases[] = {{1, false, false}, {2, true, false}, {3, true, false},
                          {4, true, true},   {5, true, true},  {6, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Set before the command runs, as the save asks for confirmation with a warning.
        answer = QMessageBox::Ok;
        messages.clear();
        // The first two formats have longer names in the menu: 1 runs mnuGenbaTX110Save, 2 runs
        // mnuGenbaTX201Save, while 4 runs mnuGenbaTX4Save.
        ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaTX%1Save")
                                           .arg(c.format == 1 ? QStringLiteral("110")
                                                : c.format == 2 ? QStringLiteral("201")
                                                                : QString::number(c.format))));
        // One message means the warning came and no error followed it.
        EXPECT_EQ(messages.size(), 1) << messages.join('\n').toStdString() << " (only the warning)";
        QString version;
        const auto copy = OldCopy(c.format, version);
        EXPECT_EQ(version, SystemModule::SaveFormatVersionText(c.format));
        ASSERT_EQ(copy->LstQuote.count(), c.leaders ? 1 : 0);
        if (c.leaders) {
            const auto& read = static_cast<const CFigQuote&>(*copy->LstQuote.Item(1));
            // The copy's leader is a plain one: the date binding is gone and the x it stood for is
            // stored instead.
            EXPECT_FALSE(read.specifyDate);
            EXPECT_NEAR(read.mP1X, pointedX, 1e-9) << "at its date's x";
            EXPECT_EQ(read.mP2Y, 80.0);
            EXPECT_EQ(read.str(), QStringLiteral("豪雨"));
        }
        ASSERT_EQ(copy->LstDimension.count(), c.dimensions ? 1 : 0);
        if (c.dimensions) {
            // The x of the second point given to CreateBy3Point.
            EXPECT_EQ(static_cast<const CFigDimensionLine&>(*copy->LstDimension.Item(1)).EndX, 70.0);
        }
        EXPECT_EQ(copy->lstbar.count(), 0);
    }
    // The site's own sheet keeps its date-bound leader.
    EXPECT_EQ(RecordOf(*sheet->LstQuote.Item(1)), memory);
}

} // namespace

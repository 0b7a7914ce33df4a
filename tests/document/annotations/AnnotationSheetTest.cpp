// Leaders, dimension lines and bars in a sheet's record, saved for older
// formats and read back, with the figure table and the converters entered as
// the program enters them at start-up.
#include "AnnotationTestSupport.h"

#include "document/CDrawInfo.h"
#include "document/CFigMigrater.h"
#include "document/FigureFactory.h"
#include "document/SheetListConverters.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/annotations/DataConvertor_.h"
#include "document/elements/CFigText.h"
#include "document/templates/GraphTemplateFiles.h"

#include <QFile>
#include <QTemporaryDir>

using namespace AnnotationTest;

namespace {

// Gives the figure at a position counted from 1, still owned by the list and changeable even
// through a const list. A wrong type is recorded as a failure with its type code, or -1 for null,
// but does not stop the test; the cast after it is unchecked, so callers that depend on the length
// assert the count first.
template <typename T>
T& At(const ColFigure& list, int32_t index)
{
    CFigure* figure = list.Item(index);
    EXPECT_NE(dynamic_cast<T*>(figure), nullptr) << "figure " << index << " is of type "
                                                  << (figure ? figure->FigType() : -1);
    return static_cast<T&>(*figure);
}

} // namespace

// Saves and loads one sheet through the real figure table and list converters. Both are shared by
// the whole process, so they are filled before each test and emptied after it. The tests compare
// saved bytes wherever a whole figure or sheet must be unchanged, and single fields where an older
// format changes them.
class AnnotationSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A load creates each figure from its type code. Lines and texts are needed beside the
        // annotations because formats below 4.00.000 hold a leader as four lines and a text.
        FigureFactory::Register(CFigLine::TypeCode, [] { return std::make_unique<CFigLine>(); });
        FigureFactory::Register(CFigText::TypeCode, [] { return std::make_unique<CFigText>(); });
        FigureFactory::Register(CFigDimensionLine::TypeCode, [] { return std::make_unique<CFigDimensionLine>(); });
        FigureFactory::Register(CFigQuote::TypeCode, [] { return std::make_unique<CFigQuote>(); });
        FigureFactory::Register(CFigBar::TypeCode, [] { return std::make_unique<CFigBar>(); });
        // The sheet's save and load reach the annotation code through these pointers. Four convert
        // down for older formats; OldQuoteDataToCFigQuote alone converts up, turning old groups
        // back into leaders.
        SheetListConverters::CFigTextToDownConvertNotSpecifyDate = DataConvertor_::CFigTextToDownConvertNotSpecifyDate;
        SheetListConverters::CFigQuoteToDownConvertNotSpecifyDate =
            DataConvertor_::CFigQuoteToDownConvertNotSpecifyDate;
        SheetListConverters::CFigDimensionToDownConvertNotSpecifyDate =
            DataConvertor_::CFigDimensionToDownConvertNotSpecifyDate;
        SheetListConverters::CFigQuoteToDownConvertQuote = DataConvertor_::CFigQuoteToDownConvertQuote;
        SheetListConverters::OldQuoteDataToCFigQuote = DataConvertor_::OldQuoteDataToCFigQuote;
        // The axis covers 100 days in 100 mm from x 20, so a date lies at 20 plus its days after 1
        // January: day 20 at x 40, day 50 at x 70, day 70 at x 90.
        SetHundredDayAxis(sheet.GraphInfo());
        sheet.Caption = QStringLiteral("注記");
    }
    void TearDown() override
    {
        // Tests that run later in the same process must not find these types or converters still
        // entered.
        for (const int16_t code : {CFigLine::TypeCode, CFigText::TypeCode, CFigDimensionLine::TypeCode,
                                   CFigQuote::TypeCode, CFigBar::TypeCode})
            FigureFactory::Unregister(code);
        SheetListConverters::CFigTextToDownConvertNotSpecifyDate = nullptr;
        SheetListConverters::CFigQuoteToDownConvertNotSpecifyDate = nullptr;
        SheetListConverters::CFigDimensionToDownConvertNotSpecifyDate = nullptr;
        SheetListConverters::CFigQuoteToDownConvertQuote = nullptr;
        SheetListConverters::OldQuoteDataToCFigQuote = nullptr;
    }

    QByteArray SavedSheet(const QString& version)
    {
        return DocumentTest::Written([&](BinaryWriter& w) { sheet.FileSave(w, 0, version); });
    }

    // The sheet as a file of the version holds it, read back.
    std::unique_ptr<CDrawInfo> Reopened(const QString& version)
    {
        // The same version goes to the save and the load, since the layout of the record depends
        // on it. The end check in between shows that the reader took exactly what the writer
        // wrote.
        const QByteArray bytes = SavedSheet(version);
        auto read = std::make_unique<CDrawInfo>();
        BinaryReader r(bytes);
        read->FileLoad(r, 0, version, QString());
        EXPECT_TRUE(r.AtEnd()) << version.toStdString();
        return read;
    }

    // The leader list record of the sheet as the version writes it, read
    // through the list reader alone.
    ColFigure QuoteListAsWritten(const QString& version)
    {
        BinaryWriter w;
        // The versions compare as text, which orders them rightly here because their parts have
        // fixed widths: "3.01.000" sorts before "4.00.000". Below that the list is converted to
        // lines and texts, as a sheet save does; from 4.00.000 on the leaders themselves are
        // copied.
        const ColFigure converted = version < "4.00.000"
                                      ? DataConvertor_::CFigQuoteToDownConvertQuote(sheet.LstQuote, sheet.GraphInfo())
                                      : sheet.LstQuote.Copy();
        converted.FileSave(w, 0, version);
        ColFigure read;
        BinaryReader r(w.Data());
        read.FileLoad(r, 0, 2, version);
        return read;
    }

    // Adds a leader without a date and returns a reference to the figure the sheet now owns, valid
    // while the list holds it. The leader has not been drawn, so its lines keep missing values
    // until OptionalDraw is called. The lower text is the same for every leader.
    CFigQuote& AddLeader(Vector p1, Vector p2, const QString& text)
    {
        CFontParam font;
        font.Size = 4.0;
        font.Color = 3;
        auto quote = CFigQuote::CreateBy2Point(font, text, QStringLiteral("下"), p1, p2, 1, false, NoDate);
        return static_cast<CFigQuote&>(*sheet.LstQuote.Add(std::move(quote)));
    }


    // Fills each annotation list with a single undrawn figure. The dimension line is bound to days
    // 45300 and 45330, 9 January and 8 February 2024, so the comparisons cover a date binding as
    // well.
    void AddOneOfEach()
    {
        AddLeader({30, 40}, {50, 60}, QStringLiteral("大雨"));
        CFontParam font;
        sheet.LstDimension.Add(CFigDimensionLine::CreateBy3Point(font, QStringLiteral("L"), QStringLiteral("R"), 1,
                                                                 {30, 10}, {70, 10}, {0, 25}, 3, true, 45300.0,
                                                                 45330.0));
        auto bar = std::make_unique<CFigBar>();
        bar->barheight = 6.0;
        bar->SetPoint({40, 90}, {80, 80});
        bar->str2 = QStringLiteral("工期");
        sheet.lstbar.Add(std::move(bar));
    }

    // Each annotation list of `read` holds the one figure of the sheet's, byte for byte.
    void ExpectSameAnnotations(const CDrawInfo& read)
    {
        for (const auto& [mine, theirs] : {std::pair{&sheet.LstQuote, &read.LstQuote},
                                           std::pair{&sheet.LstDimension, &read.LstDimension},
                                           std::pair{&sheet.lstbar, &read.lstbar}}) {
            // A wrong count leaves this helper at once, before Item(1) is used on an empty list,
            // but the calling test goes on.
            ASSERT_EQ(theirs->count(), 1);
            EXPECT_EQ(theirs->Item(1)->FigType(), mine->Item(1)->FigType());
            EXPECT_EQ(Saved(*theirs->Item(1)), Saved(*mine->Item(1)));
        }
    }

    // A new sheet for each test, because the framework builds the fixture anew every time.
    CDrawInfo sheet;
};

TEST_F(AnnotationSheetTest, OneOfEachSavedAndReadBackIsEqual)
{
    AddOneOfEach();
    // Any field lost or changed between writing and reading shows up as a difference in the saved
    // bytes.
    ExpectSameAnnotations(*Reopened(QString::fromLatin1(CurrentFormatVersion)));
}

// A template made from a marked sheet gives its annotations to the sheets made from it.
TEST_F(AnnotationSheetTest, ATemplateHoldsEveryAnnotation)
{
    AddOneOfEach();
    const QString remark = QStringLiteral("注記付き");
    const QByteArray bytes = GraphTemplateFiles::TemplateBytes({remark, sheet.Caption, sheet.GraphInfo(),
                                                                sheet.PaperInfo(), sheet.LstFigure, sheet.LstText,
                                                                sheet.LstQuote, sheet.LstDimension, sheet.lstbar,
                                                                false});
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("注記付き.tpl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what is still buffered; the loader opens the same path itself and would
    // otherwise see a short file.
    file.close();
    CDrawInfo made;
    ASSERT_EQ(GraphTemplateFiles::LoadSheet(path, made), GraphTemplateFiles::LoadResult::Loaded);
    EXPECT_EQ(made.Remark, remark);
    ExpectSameAnnotations(made);
}

// The old form is a flat list in which each group is four lines followed by a text. The leader
// takes its ends, colour and style from the group's first line and its text, pitch and font size
// from the fifth figure.
TEST_F(AnnotationSheetTest, OldLeaderGroupsOfFiveBecomeLeaders)
{
    struct Case {
        int figures;
        int leaders;
    };
    // Only whole groups count: 7 figures give one leader and the last two lines are left out, and
    // 4 give none.
    for (const Case& c : {Case{10, 2}, Case{7, 1}, Case{4, 0}}) {
        ColFigure old;
        for (int i = 0; i < c.figures; ++i) {
            if (i % 5 == 4) {
                auto text = std::make_unique<CFigText>();
                text->SetStr(QStringLiteral("T%1").arg(i));
                text->SetPitch(0.5);
                text->Font().Size = 6.0;
                old.Add(std::move(text));
            } else {
                auto line = std::make_unique<CFigLine>();
                // Each value depends on the index, so a leader built from the wrong line is
                // noticed. The second group starts at 5 and must give ends (5, 10) and (15, 25),
                // colour 5 and text T9.
                line->StartX = i;
                line->StartY = 2.0 * i;
                line->EndX = 10.0 + i;
                line->EndY = 20.0 + i;
                line->SetColor(int16_t(i));
                line->SetStyle(2);
                old.Add(std::move(line));
            }
        }
        const ColFigure leaders = DataConvertor_::OldQuoteDataToCFigQuote(old);
        ASSERT_EQ(leaders.count(), c.leaders) << c.figures;
        for (int32_t i = 1; i <= leaders.count(); ++i) {
            const auto& quote = At<CFigQuote>(leaders, i);
            const int first = (i - 1) * 5;
            EXPECT_EQ(quote.mP1X, first);
            EXPECT_EQ(quote.mP1Y, 2.0 * first);
            EXPECT_EQ(quote.mP2X, 10.0 + first);
            EXPECT_EQ(quote.mP2Y, 20.0 + first);
            EXPECT_EQ(quote.str(), QStringLiteral("T%1").arg(first + 4));
            EXPECT_EQ(quote.Text().Pitch(), 0.5);
            EXPECT_EQ(quote.Font().Size, 6.0);
            EXPECT_EQ(quote.Color(), first);
            EXPECT_EQ(quote.Style(), 2);
            EXPECT_FALSE(quote.specifyDate);
        }
    }
}

// A damaged file may hold anything where an old leader's lines and text
// should be: such a group is a read error, and the sheet keeps what it held.
TEST_F(AnnotationSheetTest, AnOldLeaderGroupOfOtherFiguresIsAReadError)
{
    // Five figures make a whole group, so the length is right and only the types are wrong: here a
    // line stands where the text belongs, and in the next list the text stands where the first
    // line belongs.
    ColFigure fiveLines;
    for (int i = 0; i < 5; ++i)
        fiveLines.Add(std::make_unique<CFigLine>());
    EXPECT_THROW(DataConvertor_::OldQuoteDataToCFigQuote(fiveLines), DataFileError);
    ColFigure textFirst;
    textFirst.Add(std::make_unique<CFigText>());
    for (int i = 0; i < 4; ++i)
        textFirst.Add(std::make_unique<CFigLine>());
    EXPECT_THROW(DataConvertor_::OldQuoteDataToCFigQuote(textFirst), DataFileError);

    // Read through the sheet: a 3.01.000 body whose leader list holds five
    // lines. The error reaches the caller and the sheet keeps its leader.
    const QString v = QStringLiteral("3.01.000");
    CDrawInfo source;
    source.Caption = QStringLiteral("注記");
    source.LstQuote = std::move(fiveLines);
    // The real converter turns leaders into lines and text, so it is replaced for this one save by
    // a plain copy that lets the five lines reach the body unchanged.
    SheetListConverters::CFigQuoteToDownConvertQuote = [](const ColFigure& l, const CGraphInfo&) { return l.Copy(); };
    const QByteArray body = DocumentTest::Written([&](BinaryWriter& w) { source.FileSave(w, 0, v); });
    SheetListConverters::CFigQuoteToDownConvertQuote = DataConvertor_::CFigQuoteToDownConvertQuote;

    AddLeader({1, 1}, {2, 2}, QStringLiteral("kept"));
    // The whole sheet is compared, not just the leader, so a load that fails halfway must not have
    // changed the caption, the axis or another list either.
    const QByteArray before = SavedSheet(QString::fromLatin1(CurrentFormatVersion));
    BinaryReader r(body);
    EXPECT_THROW(sheet.FileLoad(r, 0, v, QString()), DataFileError);
    EXPECT_EQ(SavedSheet(QString::fromLatin1(CurrentFormatVersion)), before);
}

TEST_F(AnnotationSheetTest, BelowVersion4LeadersAreWrittenAsFourLinesAndAText)
{
    CFigQuote& leader = AddLeader({30, 40}, {50, 60}, QStringLiteral("大雨"));
    // The underline is the text width plus 2 mm, so 12 gives 14 and it runs from x 50 to 64. The
    // width has to be set before OptionalDraw lays out the lines.
    leader.SetTextWidth(12.0); // as measured when it was last drawn
    CViewInfo view;
    leader.OptionalDraw(view, sheet.GraphInfo(), 1.0);
    for (const char* version : {"3.01.000", "2.01.000", "1.12.000"}) {
        SCOPED_TRACE(version);
        const QString v = QString::fromLatin1(version);
        const ColFigure written = QuoteListAsWritten(v);
        ASSERT_EQ(written.count(), 5);
        // The order is part of the format: the line from the first point to the second, the two
        // arrow lines, then the underline. Reading back takes the leader's ends from the first of
        // them, so another order would move the leader.
        for (int32_t i = 1; i <= 4; ++i)
            EXPECT_EQ(Saved(At<CFigLine>(written, i), v), Saved(*static_cast<CFigure*>(
                                                              i == 1   ? &leader.Line1()
                                                              : i == 2 ? &leader.ArrowLine1()
                                                              : i == 3 ? &leader.ArrowLine2()
                                                                       : &leader.Line2()), v));
        const auto& text = At<CFigText>(written, 5);
        // The old form has room for one text; the lower text given by AddLeader is not among the
        // five figures.
        EXPECT_EQ(text.str(), QStringLiteral("大雨"));
        // Centred over the underline (50 to 64), half the font size and 1 mm above it.
        EXPECT_EQ(text.OrgX(), 57.0);
        EXPECT_EQ(text.OrgY(), 60.0 + 2.0 + 1.0);
        EXPECT_EQ(text.Font().Size, 4.0);

        // Read back as the sheet reads it, the leader is whole again.
        const auto read = Reopened(v);
        // The five figures must come back as one leader, not as five entries in the list.
        ASSERT_EQ(read->LstQuote.count(), 1);
        const auto& back = At<CFigQuote>(read->LstQuote, 1);
        EXPECT_EQ(back.mP1X, 30.0);
        EXPECT_EQ(back.mP2Y, 60.0);
        EXPECT_EQ(back.str(), QStringLiteral("大雨"));
    }
    // 1.10.000 holds no leader list at all.
    const auto old = Reopened(QStringLiteral("1.10.000"));
    EXPECT_EQ(old->LstQuote.count(), 0);
}

// A leader loaded and never drawn has no parts yet, and one bound to a date
// has no x: the old form would have been written from missing values.
TEST_F(AnnotationSheetTest, ALeaderNeverDrawnIsLaidOutBeforeTheOldFormIsWritten)
{
    // This leader is left undrawn on purpose, with its text width unmeasured. The second one also
    // lacks an x: the 0 passed for it is not kept, because the date decides.
    CFigQuote& plain = AddLeader({30, 40}, {50, 60}, QStringLiteral("未描画"));
    CFontParam font;
    auto bound = CFigQuote::CreateBy2Point(font, QStringLiteral("日付"), {}, {0, 20}, {10, 30}, 1, true,
                                           DocumentTest::Jan1st2024 + 50.0);
    sheet.LstQuote.Add(std::move(bound));
    // Confirms that the leader really has no layout yet; otherwise the checks below would prove
    // nothing.
    ASSERT_EQ(plain.Line2().StartX, MissingValue);
    const ColFigure written = QuoteListAsWritten(QStringLiteral("3.01.000"));
    // Two leaders of five figures each: 1 to 4 and 6 to 9 are lines, 5 and 10 are texts.
    ASSERT_EQ(written.count(), 10);
    for (int32_t i = 1; i <= 10; ++i) {
        const CFigure& figure = *written.Item(i);
        if (const auto* line = dynamic_cast<const CFigLine*>(&figure)) {
            EXPECT_TRUE(AllFinite({line->StartX, line->StartY, line->EndX, line->EndY})) << i;
            // Tested apart from AllFinite, which a finite marker value would pass.
            EXPECT_NE(line->StartX, MissingValue) << i;
        } else {
            const auto& text = dynamic_cast<const CFigText&>(figure);
            EXPECT_TRUE(AllFinite({text.OrgX(), text.OrgY()})) << i;
        }
    }
    // With no measured text the underline is 2 mm long, from x 50 to 52, which puts the text's
    // centre at 51. Figure 6 is the first line of the date-bound leader and starts at day 50, x
    // 70.
    EXPECT_EQ(At<CFigLine>(written, 1).StartX, 30.0);
    EXPECT_EQ(At<CFigText>(written, 5).OrgX(), 51.0) << "under a 2 mm underline";
    EXPECT_EQ(At<CFigLine>(written, 6).StartX, sheet.GraphInfo().calcSpecifyX(DocumentTest::Jan1st2024 + 50.0));
    // The sheet's own leaders are as they were.
    EXPECT_EQ(plain.Line2().StartX, MissingValue);
    // The conversion lays out copies, so the sheet's bound leader still has no x of its own.
    EXPECT_EQ(At<CFigQuote>(sheet.LstQuote, 2).mP1X, MissingValue);
}

TEST_F(AnnotationSheetTest, Before6_90_006DateBoundAnnotationsAreWrittenAtTheirDatesX)
{
    // On this axis the two dates lie at x 40 and x 90, well away from the 10 and 50 given to the
    // dimension lines, so an x that was not replaced is easy to tell.
    const double d1 = DocumentTest::Jan1st2024 + 20.0;
    const double d2 = DocumentTest::Jan1st2024 + 70.0;
    const double x1 = sheet.GraphInfo().calcSpecifyX(d1);
    const double x2 = sheet.GraphInfo().calcSpecifyX(d2);
    CFontParam font;
    sheet.LstQuote.Add(CFigQuote::CreateBy2Point(font, QStringLiteral("Q"), {}, {0, 20}, {10, 30}, 1, true, d1));
    // The three kinds share points and dates; only their kind decides whether the drawn line
    // follows the dates.
    for (const int32_t kind : {CFigDimensionLine::Parallel, CFigDimensionLine::Horizontal, CFigDimensionLine::Vertical})
        sheet.LstDimension.Add(CFigDimensionLine::CreateBy3Point(font, QStringLiteral("D"), {}, kind, {10, 0},
                                                                 {50, 0}, {30, 15}, 1, true, d1, d2));
    auto text = std::make_unique<CFigText>();
    text->SetSpecifyDate(true);
    text->Setmdate(d2);
    sheet.LstText.Add(std::move(text));
    // Taken before the older save, to show afterwards that converting for the file left the sheet
    // itself alone.
    const QByteArray memory = SavedSheet(QString::fromLatin1(CurrentFormatVersion));

    // 5.02.000 lies between the two limits: leaders are still written as leaders, but without
    // their dates, so each x has to be fixed at save time.
    const auto read = Reopened(QStringLiteral("5.02.000"));
    const auto& quote = At<CFigQuote>(read->LstQuote, 1);
    EXPECT_FALSE(quote.specifyDate);
    EXPECT_EQ(quote.mP1X, x1);
    EXPECT_EQ(At<CFigText>(read->LstText, 1).OrgX(), x2);
    EXPECT_FALSE(At<CFigText>(read->LstText, 1).SpecifyDate());
    struct Expect {
        double startX, endX;
    };
    // One row for each kind in the order they were added: parallel and horizontal run from x 40 to
    // 90, vertical stays at 10 and 50.
    const Expect lines[] = {{x1, x2}, {x1, x2}, {10.0, 50.0}};
    for (int32_t i = 1; i <= 3; ++i) {
        const auto& line = At<CFigDimensionLine>(read->LstDimension, i);
        SCOPED_TRACE(i);
        EXPECT_FALSE(line.specifyDate);
        // The measured points move to the dates in all three kinds and match exactly. The drawn
        // ends are compared with a tolerance, as they come out of a calculation.
        EXPECT_EQ(line.TargetStartX, x1);
        EXPECT_EQ(line.TargetEndX, x2);
        // A horizontal line takes the measured x, a vertical one keeps its own.
        EXPECT_NEAR(line.StartX, lines[i - 1].startX, 1e-9);
        EXPECT_NEAR(line.EndX, lines[i - 1].endX, 1e-9);
        EXPECT_NEAR(line.StartY, 15.0, 1e-9);
    }
    // The sheet in memory keeps its date binding.
    EXPECT_EQ(SavedSheet(QString::fromLatin1(CurrentFormatVersion)), memory);
    EXPECT_TRUE(At<CFigQuote>(sheet.LstQuote, 1).specifyDate);
    // A missing x shows that the position was worked out for the file only; in memory the leader
    // still follows its date.
    EXPECT_EQ(At<CFigQuote>(sheet.LstQuote, 1).mP1X, MissingValue);
}

// A figure lent out of its list for a drag is written in its place by an
// older-format save too, not dropped by the conversion.
TEST_F(AnnotationSheetTest, AFigureLentForADragIsConvertedInItsPlace)
{
    AddLeader({30, 40}, {50, 60}, QStringLiteral("一"));
    AddLeader({35, 45}, {55, 65}, QStringLiteral("二"));
    auto text = std::make_unique<CFigText>();
    text->SetStr(QStringLiteral("文字"));
    sheet.LstText.Add(std::move(text));
    CFigMigrater quoteLender;
    CFigMigrater textLender;
    // Lends the second leader and the only text, so one list has a gap at its end and the other
    // has nothing left but the gap.
    quoteLender.Migrate(sheet.LstQuote, 2);
    textLender.Migrate(sheet.LstText, 1);
    // The two versions go through different leader converters, one to lines and text and one that
    // only drops dates, and each must find the lent figure.
    for (const char* version : {"3.01.000", "5.02.000"}) {
        const auto read = Reopened(QString::fromLatin1(version));
        ASSERT_EQ(read->LstQuote.count(), 2) << version;
        // Checks the place as well as the count: the lent leader must still come second.
        EXPECT_EQ(At<CFigQuote>(read->LstQuote, 2).str(), QStringLiteral("二"));
        ASSERT_EQ(read->LstText.count(), 1) << version;
        EXPECT_EQ(At<CFigText>(read->LstText, 1).str(), QStringLiteral("文字"));
    }
    // The lenders must still hold their figures after both saves, and giving them back restores
    // the list with the leader in second place.
    EXPECT_NE(quoteLender.ReturnFigure(), nullptr);
    EXPECT_NE(textLender.ReturnFigure(), nullptr);
    EXPECT_EQ(At<CFigQuote>(sheet.LstQuote, 2).str(), QStringLiteral("二"));
}

// Which correlation figures of the site's sheets a change of an instrument's
// data marks for a new sampling.
#include "analysis/correlation/SoukanAllModule2ndRecalcMarks.h"
#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/scatter/CFigScatter.h"
#include "analysis/scatter/CFigScatterSpan.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/elements/CFigBlank.h"
#include "files/InstrumentKind.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace SoukanAllModule2nd;

// A figure that owns a shared partner, as the time charts and depth profiles do.
class FigureWithPartner final : public CFigure {
public:
    // Lends the partner without giving it away; null as long as none was set.
    CFigure* FigShare() const override { return partner_.get(); }
    void SetFigShare(std::unique_ptr<CFigure> partner) override { partner_ = std::move(partner); }
    // RecalcTraitsOf knows no figure class for type 2, so the owner itself is passed over and just
    // its partner can be marked.
    int16_t FigType() const override { return 2; }

private:
    std::unique_ptr<CFigure> partner_;
};

// Index 0 is the X axis and index 1 the Y axis; a figure is marked through the kind and name of
// either.
std::unique_ptr<CFigScatter> Scatter(int xKind, const QString& xName, int yKind, const QString& yName)
{
    auto figure = std::make_unique<CFigScatter>();
    figure->ScatAxis(0).FileKind = xKind;
    figure->ScatAxis(0).fileName = xName;
    figure->ScatAxis(1).FileKind = yKind;
    figure->ScatAxis(1).fileName = yName;
    return figure;
}

// Water gauge A against rain gauge B, on the second of two sheets.
struct Sheets {
    ColDrawInfo sheets;
    // Points into the second sheet, which owns the figure, so it is valid as long as the sheets
    // are.
    CFigScatter* figure = nullptr;

    Sheets()
    {
        sheets.Add(std::make_shared<CDrawInfo>());
        CDrawInfo* second = sheets.Add(std::make_shared<CDrawInfo>());
        // The blank figure stands before the scatter figure, and the first sheet is empty, so the
        // search has to go past both to find it.
        second->LstFigure.Add(std::make_unique<CFigBlank>());
        figure = static_cast<CFigScatter*>(
            second->LstFigure.Add(Scatter(KindWater, QStringLiteral("A"), KindRain, QStringLiteral("B"))));
    }
};

TEST(RecalcMarks, AWaterGaugeAgainstARainGaugeIsMarkedByEitherInstrumentOnly)
{
    struct Case {
        int32_t kind;
        const char* name;
        bool marked;
    };
    // The kind and the name must match on the same axis: rain with A and water with B both name
    // something in the figure, but not together. RecalcBoreholeInstrument finds A because a water
    // gauge is a borehole instrument, and misses B because a rain gauge is not. With
    // RecalcEveryFigure the name plays no part.
    const Case cases[] = {
        {KindWater, "A", true},  {KindRain, "B", true},   {RecalcEveryFigure, "anything", true},
        {RecalcEveryFigure, "", true}, {RecalcBoreholeInstrument, "A", true}, {KindRain, "A", false},
        {RecalcBoreholeInstrument, "B", false}, {KindWater, "B", false}, {KindWater, "a", false},
        {KindInclino, "A", false}, {KindSnow, "B", false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because a mark is never taken back by a later call and would
        // carry over.
        Sheets site;
        SetRecalcNeedByKeiki(site.sheets, c.kind, QString::fromUtf8(c.name));
        EXPECT_EQ(site.figure->bRecalcNeed, c.marked ? FileTrue : FileFalse) << c.kind << " " << c.name;
    }
}

TEST(RecalcMarks, EveryBoreholeKindOfTheNameMarksAndNothingIsCleared)
{
    for (int kind : {KindWater, KindInclino, KindDist, KindStratum}) {
        Sheets site;
        // Replaces the water kind of the X axis and keeps the name A, so the same request is tried
        // against each of the four kinds.
        site.figure->ScatAxis(0).FileKind = kind;
        SetRecalcNeedByKeiki(site.sheets, RecalcBoreholeInstrument, QStringLiteral("A"));
        EXPECT_EQ(site.figure->bRecalcNeed, FileTrue) << kind;
        // A mark stays whatever comes after it.
        SetRecalcNeedByKeiki(site.sheets, KindSnow, QStringLiteral("other"));
        EXPECT_EQ(site.figure->bRecalcNeed, FileTrue) << kind;
    }
    Sheets site;
    site.figure->ScatAxis(0).FileKind = KindTilt;
    SetRecalcNeedByKeiki(site.sheets, RecalcBoreholeInstrument, QStringLiteral("A"));
    EXPECT_EQ(site.figure->bRecalcNeed, FileFalse) << "a tiltmeter is not a borehole instrument";
}

TEST(RecalcMarks, ASharedPartnerIsFoundThroughItsOwner)
{
    ColDrawInfo sheets;
    CDrawInfo* sheet = sheets.Add(std::make_shared<CDrawInfo>());
    auto owner = std::make_unique<FigureWithPartner>();
    owner->SetFigShare(Scatter(KindExpand, QStringLiteral("C"), KindOther, QStringLiteral("D")));
    // Taken before the owner moves into the list. The move hands over the pointer to the owner and
    // leaves the objects where they are, so the partner's address stays valid.
    auto* partner = static_cast<CFigScatter*>(owner->FigShare());
    sheet->LstFigure.Add(std::move(owner));
    // Only the figure list is searched: a scatter figure elsewhere is not.
    auto* inTexts = static_cast<CFigScatter*>(
        sheet->LstText.Add(Scatter(KindExpand, QStringLiteral("C"), KindOther, QStringLiteral("D"))));

    SetRecalcNeedByKeiki(sheets, KindOther, QStringLiteral("D"));
    EXPECT_EQ(partner->bRecalcNeed, FileTrue);
    EXPECT_EQ(inTexts->bRecalcNeed, FileFalse);
}

TEST(RecalcMarks, NoSheetsOrNoCorrelationFiguresChangeNothing)
{
    ColDrawInfo none;
    SetRecalcNeedByKeiki(none, RecalcEveryFigure, QString());

    ColDrawInfo sheets;
    CDrawInfo* sheet = sheets.Add(std::make_shared<CDrawInfo>());
    sheet->LstFigure.Add(std::make_unique<CFigBlank>());
    // Has no partner, so FigShare gives null and the search must go on without one.
    sheet->LstFigure.Add(std::make_unique<FigureWithPartner>());
    SetRecalcNeedByKeiki(sheets, RecalcEveryFigure, QString());
    // There is no mark to look at here; the test is that the search gets through both figures and
    // leaves the list as it was.
    EXPECT_EQ(sheet->LstFigure.count(), 2);
}

TEST(RecalcMarks, APeriodSplitFigureIsMarkedByItsInstrumentsAsTheScatterFigureIs)
{
    ColDrawInfo sheets;
    CDrawInfo* sheet = sheets.Add(std::make_shared<CDrawInfo>());
    auto* split = static_cast<CFigScatterSpan*>(sheet->LstFigure.Add(std::make_unique<CFigScatterSpan>()));
    // Just the names are set. The kinds are those of a new split figure: rain on X and water on Y,
    // as the marks below show.
    split->ScatAxis(0).fileName = QStringLiteral("R-1");
    split->ScatAxis(1).fileName = QStringLiteral("W-1");

    SetRecalcNeedByKeiki(sheets, KindWater, QStringLiteral("w-1"));
    EXPECT_EQ(split->bRecalcNeed, FileFalse) << "names are compared with their case";
    SetRecalcNeedByKeiki(sheets, KindRain, QStringLiteral("R-1"));
    EXPECT_EQ(split->bRecalcNeed, FileTrue);
    // Taken back by hand, since the function sets marks but does not clear them, and the next
    // expectation needs a fresh start.
    split->bRecalcNeed = FileFalse;
    SetRecalcNeedByKeiki(sheets, RecalcBoreholeInstrument, QStringLiteral("W-1"));
    EXPECT_EQ(split->bRecalcNeed, FileTrue);
}

// A scatter matrix is marked by an instrument of any of its 32 series, in
// use or not.
TEST(RecalcMarks, AScatterMatrixIsMarkedByTheInstrumentOfAnyCell)
{
    ColDrawInfo sheets;
    CDrawInfo* sheet = sheets.Add(std::make_shared<CDrawInfo>());
    auto* matrix = static_cast<CFigScatterMatrix*>(sheet->LstFigure.Add(std::make_unique<CFigScatterMatrix>()));
    // One column and one row in use leave the cell (1, 3, 2) outside the visible part, yet its
    // instrument must still mark the matrix.
    matrix->UseDataCols = 1;
    matrix->UseDataRows = 1;
    matrix->ScatMatrix(1, 3, 2).FileKind = KindInclino;
    matrix->ScatMatrix(1, 3, 2).fileName = QStringLiteral("B-3");
    // The kind of this cell is left as a new matrix has it, which is rain, as the KindRain request
    // further down shows.
    matrix->ScatMatrix(0, 0, 0).fileName = QStringLiteral("R-1");
    // The name fits but the kind does not. This comes first, while no mark has been set that could
    // hide a wrong match.
    SetRecalcNeedByKeiki(sheets, KindWater, QStringLiteral("B-3"));
    EXPECT_EQ(matrix->bRecalcNeed, FileFalse) << "another kind of that name";
    SetRecalcNeedByKeiki(sheets, KindInclino, QStringLiteral("B-3"));
    EXPECT_EQ(matrix->bRecalcNeed, FileTrue) << "a cell out of use";
    matrix->bRecalcNeed = FileFalse;
    SetRecalcNeedByKeiki(sheets, RecalcBoreholeInstrument, QStringLiteral("B-3"));
    EXPECT_EQ(matrix->bRecalcNeed, FileTrue);
    matrix->bRecalcNeed = FileFalse;
    SetRecalcNeedByKeiki(sheets, KindRain, QStringLiteral("R-1"));
    EXPECT_EQ(matrix->bRecalcNeed, FileTrue);
    matrix->bRecalcNeed = FileFalse;
    SetRecalcNeedByKeiki(sheets, RecalcEveryFigure, QString());
    EXPECT_EQ(matrix->bRecalcNeed, FileTrue);
}

TEST(RecalcMarks, TypesWithoutAFigureClassArePassedOver)
{
    EXPECT_NE(RecalcTraitsOf(CFigScatter::TypeCode), nullptr);
    EXPECT_NE(RecalcTraitsOf(CFigScatterSpan::TypeCode), nullptr);
    EXPECT_NE(RecalcTraitsOf(CFigScatterMatrix::TypeCode), nullptr);
    // Null tells the search that a figure of this type has no instruments to compare. 2 is the
    // type that FigureWithPartner reports.
    for (int16_t type : {int16_t(24), int16_t(2), int16_t(-100)})
        EXPECT_EQ(RecalcTraitsOf(type), nullptr) << type;
}

} // namespace

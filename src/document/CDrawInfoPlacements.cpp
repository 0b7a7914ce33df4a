/*
 * Turns presses on the sheet window into new texts, leaders, dimension lines and bars in the
 * sheet's lists. The AtClick and FromClicks methods first check that the presses they need are
 * there, then show a dialog; a cancel returns false with nothing added. Leaders and dimension
 * lines go on through AddNewQuote and AddNewDimension, which read the points from the window
 * again, so the points must outlast the dialog. After a confirmed dialog, MarkPlaced records the
 * change and passes it on.
 */
#include "document/CDrawInfo.h"

#include "document/ISheetWindow.h"
#include "document/annotations/AddBarForm.h"
#include "document/annotations/AddQuoteDimensionForm.h"
#include "document/annotations/CFigBar.h"
#include "document/annotations/CFigDimensionLine.h"
#include "document/annotations/CFigQuote.h"
#include "document/elements/AddTextArticleForm.h"
#include "document/elements/AddTextForm.h"
#include "document/elements/CFigText.h"
#include "document/elements/CFigText2.h"
#include "drawing/CViewInfo.h"
#include "drawing/Vector.h"

#include <QWidget>

#include <cmath>

namespace {

// Texts are placed only by a press within this many millimetres of the paper's centre.
constexpr double MaxClickMm = 30000.0;
constexpr int32_t LeaderHelp = 40503;
constexpr int32_t DimensionHelp = 40505;

// Casts across from the window interface to its widget side. A window that is null or is no
// QWidget gives null, and the dialog then has no owner.
QWidget* DialogOwner(ISheetWindow* window)
{
    return dynamic_cast<QWidget*>(window);
}

// The index counts from 1: callers ask for points 1 to 3 after checking ClickedPointsCount.
Vector Clicked(const ISheetWindow& window, int32_t index)
{
    const QPointF point = window.ClickedPoints(index);
    return Vector{point.x(), point.y()};
}

// The last press of the window in graph millimetres, or nothing when it lies
// outside the area a text may be placed in.
std::optional<QPointF> TextClick(const CDrawInfo& sheet)
{
    const ISheetWindow* window = sheet.PaperView();
    if (window == nullptr)
        return std::nullopt;
    // The window gives the press in view millimetres, centred on the paper.
    const double x = window->ClickPtX();
    const double y = window->ClickPtY();
    // Written as a negated "less than" so that a NaN coordinate is refused as well; exactly 30000
    // is refused too. The test applies to view coordinates, before the offsets come off.
    if (!(std::abs(x) < MaxClickMm && std::abs(y) < MaxClickMm))
        return std::nullopt;
    const CGraphInfo& graph = sheet.GraphInfo();
    // A press at x = 150 with a paper offset of 10 and an OrgX of 20 gives a graph x of 150 - 10 -
    // 20 = 120.
    return QPointF(x - sheet.PaperOffsetX() - graph.OrgX, y - sheet.PaperOffsetY() - graph.OrgY);
}

// A new text anchored at the click, rounded to whole millimetres (halves to
// the even neighbour, as the anchor is stored).
std::unique_ptr<CFigText> TextAt(const QPointF& at)
{
    auto text = std::make_unique<CFigText>();
    text->SetOrgX(std::nearbyint(at.x()));
    text->SetOrgY(std::nearbyint(at.y()));
    return text;
}

} // namespace

void CDrawInfo::MarkPlaced()
{
    // The flag is set before the callback runs, so a listener that looks at the sheet already
    // finds it changed. The callback is optional.
    IsChanged = true;
    if (SetGenbaChanged)
        SetGenbaChanged();
}

bool CDrawInfo::AddTextAtClick(CViewInfo& /*vinfo*/)
{
    const std::optional<QPointF> at = TextClick(*this);
    if (!at)
        return false;
    auto text = TextAt(*at);
    // The date comes from where the user pressed, not from the rounded anchor.
    text->Setmdate(calcDate(at->x()));
    // The list has not been touched yet, so a cancel only frees the new text.
    if (!AddTextForm::ShowInDirect(*text, DialogOwner(PaperView())))
        return false;
    LstText.Add(std::move(text));
    MarkPlaced();
    return true;
}

bool CDrawInfo::AddArticleTextsAtClick(CViewInfo& /*vinfo*/)
{
    const std::optional<QPointF> at = TextClick(*this);
    if (!at)
        return false;
    // The model carries the dialog's settings into makeTexts and is freed on return; the list gets
    // the texts made from it, not the model.
    auto model = TextAt(*at);
    if (!AddTextArticleForm::ShowInDirect(*model, DialogOwner(PaperView())))
        return false;
    std::vector<SiteNote> notes;
    // Without a SiteNotes callback the notes stay empty and makeTexts still runs.
    if (SiteNotes)
        SiteNotes(notes);
    auto texts = AddTextArticleForm::makeTexts(*model, GraphInfo(), notes);
    for (auto& made : texts)
        LstText.Add(std::move(made));
    MarkPlaced();
    return true;
}

bool CDrawInfo::AddQuoteFromClicks(CViewInfo& vinfo)
{
    ISheetWindow* window = PaperView();
    if (window == nullptr || window->ClickedPointsCount() < 2)
        return false;
    CFigText2 text;
    // Only point 1 is turned into a date. A leader has no end date or dimension type, so zeros are
    // passed for both.
    const double pointed = calcDate(window->ClickedPoints(1).x());
    const double noEnd = 0.0;
    const int32_t noType = 0;
    QString second;
    AddQuoteDimensionForm form(DialogOwner(window));
    form.HelpMode = LeaderHelp;
    if (!form.ShowInDirect(text, second, 1, pointed, noEnd, noType))
        return false;
    AddNewQuote(vinfo, text, second, form.rLineThick, form.rSpecifyDate, form.rDateStart);
    MarkPlaced();
    return true;
}

bool CDrawInfo::AddDimensionFromClicks(CViewInfo& vinfo, int32_t dimensionType)
{
    ISheetWindow* window = PaperView();
    if (window == nullptr || window->ClickedPointsCount() < 3)
        return false;
    CFigText2 text;
    // Points 1 and 2 give the two dates; point 3 gets none and matters only when AddNewDimension
    // builds the line.
    const double start = calcDate(window->ClickedPoints(1).x());
    const double end = calcDate(window->ClickedPoints(2).x());
    QString second;
    AddQuoteDimensionForm form(DialogOwner(window));
    form.HelpMode = DimensionHelp;
    if (!form.ShowInDirect(text, second, 2, start, end, dimensionType))
        return false;
    AddNewDimension(vinfo, text, second, dimensionType, form.rLineThick, form.rSpecifyDate, form.rDateStart,
                    form.rDateEnd);
    MarkPlaced();
    return true;
}

bool CDrawInfo::AddBarFromClicks(CViewInfo& vinfo)
{
    ISheetWindow* window = PaperView();
    if (window == nullptr || window->ClickedPointsCount() < 2)
        return false;
    const Vector first = Clicked(*window, 1);
    const Vector second = Clicked(*window, 2);
    CFigText2 text;
    // Either diagonal gives the same height.
    double height = std::abs(first.Y - second.Y);
    // The start follows the first press and the end the second, without sorting, so a bar drawn
    // from right to left passes its dates in that order.
    double start = calcDate(first.X);
    double end = calcDate(second.X);
    AddBarForm form(DialogOwner(window));
    if (!form.ShowInDirect(text, start, end, height) || !form.rFigBar)
        return false;
    form.rFigBar->SetPoint(first, second);
    // The list takes a copy rather than the form's own bar. It is made after SetPoint so that it
    // carries both presses.
    std::unique_ptr<CFigure> copy = form.rFigBar->Copy();
    // Copy returns the base type, which has no OptionalDraw, hence the cast.
    if (auto* bar = dynamic_cast<CFigBar*>(copy.get()))
        bar->OptionalDraw(vinfo, GraphInfo(), vinfo.rate());
    lstbar.Add(std::move(copy));
    MarkPlaced();
    return true;
}

void CDrawInfo::AddNewQuote(CViewInfo& vinfo, const CFigText2& figText, const QString& figtext2, int16_t lineThick,
                            bool specify, double pointedDate)
{
    const ISheetWindow* window = PaperView();
    if (window == nullptr || window->ClickedPointsCount() < 2)
        return;
    auto leader = CFigQuote::CreateBy2Point(figText.Font(), figText.str(), figtext2, Clicked(*window, 1),
                                            Clicked(*window, 2), lineThick, specify, pointedDate);
    // Has to come before Add, because std::move leaves the local pointer empty.
    leader->OptionalDraw(vinfo, GraphInfo(), vinfo.rate());
    LstQuote.Add(std::move(leader));
    IsChanged = true;
}

void CDrawInfo::AddNewDimension(CViewInfo& vinfo, const CFigText2& figText, const QString& figtext2,
                                int32_t aDimensionType, int16_t lineThick, bool specify, double dateStart,
                                double dateEnd)
{
    const ISheetWindow* window = PaperView();
    // Checked here as well, since all three points are read from the window afresh instead of
    // being passed in.
    if (window == nullptr || window->ClickedPointsCount() < 3)
        return;
    auto line = CFigDimensionLine::CreateBy3Point(figText.Font(), figText.str(), figtext2, aDimensionType,
                                                  Clicked(*window, 1), Clicked(*window, 2), Clicked(*window, 3),
                                                  lineThick, specify, dateStart, dateEnd);
    line->OptionalDraw(vinfo, GraphInfo(), vinfo.rate());
    LstDimension.Add(std::move(line));
    IsChanged = true;
}

void CDrawInfo::AddNewBar(CViewInfo& /*vinfo*/, const CFigText2& /*figText*/, int16_t /*lineThick*/,
                          bool /*specify*/, double /*date*/)
{
    lstbar.Add(std::make_unique<CFigBar>());
    IsChanged = true;
}

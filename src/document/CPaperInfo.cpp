/*
 * Describes the paper, checks it on loading and draws its outline and millimetre grid. The two
 * side lengths are kept for the portrait position and swapped by PaperView on access, so turning
 * the sheet alters no stored length. Setters tell the owner of a change through ChangedPaperOrg,
 * while FileLoad fills a separate object, checks it and moves it in without an event. Draw numbers
 * the grid lines from the corner of the grid box and visits just those within both box and view.
 */
#include "document/CPaperInfo.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/PaperModule.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>

namespace {

// No real view shows more grid lines than this; a range beyond it comes from a
// damaged box or view and draws no lines rather than looping for ages.
constexpr double MaxPaperGridLines = 1.0e6;

// Grid lines a whole number of millimetres from the box corner `origin`,
// from `first` to `last`, as the step count k of the first and last line.
bool PaperGridSteps(double origin, double visibleLow, double last, int64_t& kFirst, int64_t& kLast)
{
    // With origin -138.5 and a view from -100.2 the distance is 38.3, so the first step is 39 and
    // its line lies at -99.5. A range ending at 10 gives 148.5, so step 148 at 9.5 is the last.
    const double first = std::ceil(visibleLow - origin);
    // A view that begins before the box gives a negative step; the grid still starts at its
    // corner, step 0.
    const double firstK = first >= 0.0 ? first : 0.0;
    const double lastK = std::floor(last - origin);
    // Tested before the casts, since converting a non-finite double to int64_t is undefined. lastK
    // below firstK means that no grid line falls in the visible range.
    if (!std::isfinite(firstK) || !std::isfinite(lastK) || lastK < firstK || lastK - firstK > MaxPaperGridLines)
        return false;
    kFirst = int64_t(firstK);
    kLast = int64_t(lastK);
    return true;
}

// What the sheet settings dialog accepts (mm): paper sides and the grid box up
// to 3000, margins up to 999.9.
constexpr double LongestPaperLength = 3000.0;
constexpr double WidestMargin = 999.9;

bool Within(double v, double most)
{
    // A NaN fails both comparisons and so counts as outside.
    return v >= 0.0 && v <= most;
}

// Whether the paper as read is one the dialog could have set; anything else
// would reach the paper's drawing and the device conversions as it stands.
bool IsPaperAsSet(const CPaperInfo& paper)
{
    // Both sides share one limit, so it does not matter here which of them PaperView makes the
    // width.
    const double lengths[] = {paper.Length_X(), paper.Length_Y(), paper.GridOrgX, paper.GridOrgY,
                              paper.GridWidth, paper.GridHeight};
    const double margins[] = {paper.LeftSpace, paper.RightSpace, paper.UpperSpace, paper.LowerSpace};
    return paper.PaperSize() >= 0 && paper.PaperSize() < PaperModule::PaperSizeCount &&
           std::all_of(std::begin(lengths), std::end(lengths), [](double v) { return Within(v, LongestPaperLength); }) &&
           std::all_of(std::begin(margins), std::end(margins), [](double v) { return Within(v, WidestMargin); });
}

} // namespace

CPaperInfo::CPaperInfo()
{
    // Must come first, as the grid box below is derived from the lengths it fills in. paperSize_
    // starts at 0, so 4 counts as a change and the size table is read.
    SetPaperSize(4);
    GridOrgX = LeftSpace;
    GridOrgY = LowerSpace;
    GridWidth = Length_X() - (LeftSpace + RightSpace);
    GridHeight = Length_Y() - (UpperSpace + LowerSpace);
}

void CPaperInfo::SetPaperSize(int16_t value)
{
    if (value == paperSize_)
        return;
    paperSize_ = value;
    if (value == 0)
        return;
    // The fixed 1 asks for portrait lengths whatever PaperView says, because the members hold the
    // portrait position.
    PaperModule::PaperSizeOf(value, 1, portraitWidth_, portraitHeight_);
    if (ChangedPaperOrg)
        ChangedPaperOrg();
}

double CPaperInfo::Length_X() const
{
    // A sheet stored as 210 by 297 is 210 wide in portrait and 297 wide otherwise.
    return PaperView == 1 ? portraitWidth_ : portraitHeight_;
}

double CPaperInfo::Length_Y() const
{
    return PaperView == 1 ? portraitHeight_ : portraitWidth_;
}

void CPaperInfo::SetPortraitLength(double& field, double value)
{
    if (field == value)
        return;
    field = value;
    if (ChangedPaperOrg)
        ChangedPaperOrg();
}

void CPaperInfo::SetLength_X(double value)
{
    // Picks the same member as the getter, so PaperView has to be set before a length is.
    SetPortraitLength(PaperView == 1 ? portraitWidth_ : portraitHeight_, value);
}

void CPaperInfo::SetLength_Y(double value)
{
    SetPortraitLength(PaperView == 1 ? portraitHeight_ : portraitWidth_, value);
}

void CPaperInfo::FileLoad(BinaryReader& fn, int16_t /*Mode*/, const QString& /*LoadVersion*/)
{
    // Fields are set directly: going through SetPaperSize would replace the stored lengths with
    // those of the table.
    CPaperInfo read;
    read.paperSize_ = fn.ReadInt16();
    read.PaperView = fn.ReadInt16();
    read.portraitWidth_ = fn.ReadDouble();
    read.portraitHeight_ = fn.ReadDouble();
    read.LeftSpace = fn.ReadDouble();
    read.RightSpace = fn.ReadDouble();
    read.UpperSpace = fn.ReadDouble();
    read.LowerSpace = fn.ReadDouble();
    read.IsGraph = fn.ReadBool();
    read.GridColor = fn.ReadInt16();
    read.GraphOneflg = fn.ReadBool();
    read.GraphFiveflg = fn.ReadBool();
    read.GraphTenflg = fn.ReadBool();
    read.GraphFiftyflg = fn.ReadBool();
    read.GridOrgX = fn.ReadDouble();
    read.GridOrgY = fn.ReadDouble();
    read.GridWidth = fn.ReadDouble();
    read.GridHeight = fn.ReadDouble();
    if (!IsPaperAsSet(read))
        throw DataFileError(QStringLiteral("用紙の設定が正しくありません。"));

    // The move assignment replaces the handler along with the rest, so it is carried over first;
    // without this the owner would hear of no later change.
    read.ChangedPaperOrg = std::move(ChangedPaperOrg);
    *this = std::move(read);
}

void CPaperInfo::FileSave(BinaryWriter& fn, int16_t /*Mode*/, const QString& /*SaveVersion*/) const
{
    // Field order must match FileLoad. The 96 bytes are ten doubles (80), three 16-bit integers
    // (6) and five flags of two bytes each (10).
    fn.WriteInt16(paperSize_);
    fn.WriteInt16(PaperView);
    fn.WriteDouble(portraitWidth_);
    fn.WriteDouble(portraitHeight_);
    fn.WriteDouble(LeftSpace);
    fn.WriteDouble(RightSpace);
    fn.WriteDouble(UpperSpace);
    fn.WriteDouble(LowerSpace);
    fn.WriteBool(IsGraph);
    fn.WriteInt16(GridColor);
    fn.WriteBool(GraphOneflg);
    fn.WriteBool(GraphFiveflg);
    fn.WriteBool(GraphTenflg);
    fn.WriteBool(GraphFiftyflg);
    fn.WriteDouble(GridOrgX);
    fn.WriteDouble(GridOrgY);
    fn.WriteDouble(GridWidth);
    fn.WriteDouble(GridHeight);
}

std::unique_ptr<CPaperInfo> CPaperInfo::Copy() const
{
    auto copy = std::make_unique<CPaperInfo>();
    // The size goes before the lengths because it may load table values, which the copied lengths
    // then override. PaperView follows, since the length setters choose their member by it. The
    // handler is not copied.
    copy->SetPaperSize(paperSize_);
    copy->PaperView = PaperView;
    copy->SetLength_X(Length_X());
    copy->SetLength_Y(Length_Y());
    copy->LeftSpace = LeftSpace;
    copy->RightSpace = RightSpace;
    copy->UpperSpace = UpperSpace;
    copy->LowerSpace = LowerSpace;
    copy->IsGraph = IsGraph;
    copy->GridColor = GridColor;
    copy->GraphOneflg = GraphOneflg;
    copy->GraphFiveflg = GraphFiveflg;
    copy->GraphTenflg = GraphTenflg;
    copy->GraphFiftyflg = GraphFiftyflg;
    copy->GridOrgX = GridOrgX;
    copy->GridOrgY = GridOrgY;
    copy->GridWidth = GridWidth;
    copy->GridHeight = GridHeight;
    return copy;
}

void CPaperInfo::Draw(CViewInfo& vinfo, double rate) const
{
    const double lengthX = Length_X();
    const double lengthY = Length_Y();
    // Moves the box corner from the paper's lower-left corner to paper-centred coordinates: on a
    // sheet 420 wide with GridOrgX 10, x0 is -200.
    const double x0 = -lengthX / 2 + GridOrgX;
    const double y0 = -lengthY / 2 + GridOrgY;
    const double viewLeft = vinfo.Left;
    const double viewTop = vinfo.Top;
    const double viewRight = viewLeft + vinfo.Width * rate;
    // y grows upward, so the lower edge of the view is its top minus the height.
    const double viewBottom = viewTop - vinfo.Height * rate;
    const double xStart = std::max(viewLeft, x0);
    const double xEnd = std::min(viewRight, x0 + GridWidth);
    const double yStart = std::max(viewBottom, y0);
    const double yEnd = std::min(viewTop, y0 + GridHeight);

    // Pens of the 1, 5, 10 and 50 mm lines.
    std::array<DrawDC::Pen, 4> pens{};
    for (int16_t i = 0; i < 4; ++i)
        pens[i] = DrawDC::CreateSolidPen(vinfo, i, GridColor);
    const DrawDC::Pen kept = DrawDC::SelectPen(vinfo, pens[3]);

    if (vinfo.Mode() < 10)
        DrawDC::DrawClippedRect(vinfo, 0, rate, -lengthX / 2, lengthY / 2, lengthX / 2, -lengthY / 2);

    if (IsGraph) {
        // pens[3] is still selected here, so the box frame is drawn with it even when
        // GraphFiftyflg is off.
        DrawDC::DrawClippedRect(vinfo, 0, rate, x0, y0, x0 + GridWidth, y0 + GridHeight);
        const auto penOfLine = [this, &pens](int64_t k) -> DrawDC::Pen {
            // Later tests override earlier ones, so a line gets the pen of the widest enabled
            // spacing that divides k. With only the 10 and 50 mm flags on, k = 50 takes pens[3], k
            // = 30 takes pens[2], and k = 7 stays 0, which means no line.
            DrawDC::Pen pen = GraphOneflg ? pens[0] : 0;
            if (k % 5 == 0 && GraphFiveflg)
                pen = pens[1];
            if (k % 10 == 0 && GraphTenflg)
                pen = pens[2];
            if (k % 50 == 0 && GraphFiftyflg)
                pen = pens[3];
            return pen;
        };
        int64_t kFirst = 0;
        int64_t kLast = 0;
        // Takes the raw view edge, not yStart, because PaperGridSteps does its own clamping to the
        // box.
        if (PaperGridSteps(y0, viewBottom, yEnd, kFirst, kLast)) {
            for (int64_t k = kFirst; k <= kLast; ++k) {
                if (const DrawDC::Pen pen = penOfLine(k)) {
                    DrawDC::SelectPen(vinfo, pen);
                    DrawDC::DrawLine(vinfo, 0, rate, xStart, y0 + double(k), xEnd, y0 + double(k));
                }
            }
        }
        if (PaperGridSteps(x0, viewLeft, xEnd, kFirst, kLast)) {
            for (int64_t k = kFirst; k <= kLast; ++k) {
                if (const DrawDC::Pen pen = penOfLine(k)) {
                    DrawDC::SelectPen(vinfo, pen);
                    DrawDC::DrawLine(vinfo, 0, rate, x0 + double(k), yStart, x0 + double(k), yEnd);
                }
            }
        }
    }

    // The earlier pen goes back before the deletes, so that none of the four is deleted while
    // still selected.
    DrawDC::SelectPen(vinfo, kept);
    for (const DrawDC::Pen pen : pens)
        DrawDC::DeletePen(vinfo, pen);
}

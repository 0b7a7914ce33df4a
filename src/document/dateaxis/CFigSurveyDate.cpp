/*
 * Loads, saves, edits and paints a date scale. Draw puts the line and text settings into the
 * shared TolvaOCXModule values, paints the frame and hands the band heights to DrawRows; DrawRow
 * then asks DateScaleRows::Plan for the lines and numbers of one band and paints them in the order
 * given. All date arithmetic sits in Plan, so only layout and pens are decided here. The graph's
 * survey-date list is read while the rows are drawn and emptied afterwards, so that order must
 * stay. FileLoad and FileSave have to keep the same field order.
 */
#include "document/dateaxis/CFigSurveyDate.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "document/CGraphInfo.h"
#include "document/dateaxis/DateCtlForm.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"
#include "drawing/FontsModule.h"
#include "drawing/TolvaOCXModule.h"

namespace {

using DateScaleRows::Item;
using DateScaleRows::RowKind;

// Flags are held as 16-bit integers with true as -1. The side flags are compared with exactly this
// value, while the era flag counts as on for anything but 0.
constexpr int16_t True = -1;
constexpr int16_t CadViewKind = 50;
constexpr int16_t Horizontal = 1;

// Guards the four-entry side array: for an index outside 0 to 3 the getter answers false and the
// setter does nothing.
bool IsSide(int16_t index)
{
    return index >= 0 && index < 4;
}

// The day row of the day-tick forms: the survey dates when charts handed some over.
RowKind DayTickRow(const CGraphInfo& ginfo)
{
    // Draw empties the list at its end, so a later scale that gets no new dates falls back to
    // ticks at the interval.
    return ginfo.LstInpDate.count() > 0 ? RowKind::SurveyDateTicks : RowKind::DayTicks;
}

} // namespace

CFigSurveyDate::CFigSurveyDate()
{
    // With the default three-row form this height gives bands of 5, enough for titles of size 4
    // and numbers of size 3.
    SetHeight(15.0);
    Font.Size = 4.0;
    MeFont.Size = 3.0;
}

bool CFigSurveyDate::WriteWaku(int16_t index) const
{
    return IsSide(index) && writeWaku_[size_t(index)] == True;
}

void CFigSurveyDate::SetWriteWaku(int16_t index, bool value)
{
    if (IsSide(index))
        writeWaku_[size_t(index)] = value ? True : int16_t(0);
}

void CFigSurveyDate::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read whole before anything is taken, so a damaged record changes nothing.
    CFigure box;
    box.FileLoad(fn, Mode, FVersion, LoadVersion);
    const int16_t dateStyle = fn.ReadInt16();
    std::array<int16_t, 4> waku{};
    for (int16_t& side : waku)
        side = fn.ReadInt16();
    CFontParam font;
    font.FileLoad(fn, Mode);
    CFontParam meFont;
    meFont.FileLoad(fn, Mode);
    const double mePitch = fn.ReadDouble();
    // The versions are compared as text. For a record below the limit nothing is read, because the
    // two bytes taken here would already belong to whatever follows the record.
    const int16_t eraYears = LoadVersion >= QLatin1String(EraFlagVersion) ? fn.ReadInt16() : int16_t(0);

    CopyBaseRecordFrom(box);
    DateStyle = dateStyle;
    writeWaku_ = waku;
    Font = std::move(font);
    MeFont = std::move(meFont);
    MePitch = mePitch;
    IsDisplayJpnYear = eraYears;
}

void CFigSurveyDate::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    CFigure::FileSave(fn, Mode, SaveVersion);
    fn.WriteInt16(DateStyle);
    for (const int16_t side : writeWaku_)
        fn.WriteInt16(side);
    Font.FileSave(fn, Mode);
    MeFont.FileSave(fn, Mode);
    fn.WriteDouble(MePitch);
    // The same test as in FileLoad. Saving for an earlier version drops the era setting, which
    // then loads as 0.
    if (SaveVersion >= QLatin1String(EraFlagVersion))
        fn.WriteInt16(IsDisplayJpnYear);
}

std::unique_ptr<CFigure> CFigSurveyDate::Copy() const
{
    // The copy starts with the constructor's defaults, so a new setting must be added below or
    // copies silently fall back to its default.
    auto copy = std::make_unique<CFigSurveyDate>();
    copy->CopyBaseRecordFrom(*this);
    copy->writeWaku_ = writeWaku_;
    copy->DateStyle = DateStyle;
    copy->Font = Font.Copy();
    copy->MeFont = MeFont.Copy();
    copy->MePitch = MePitch;
    copy->IsDisplayJpnYear = IsDisplayJpnYear;
    return copy;
}

bool CFigSurveyDate::ShowProperty()
{
    // MainWindow is a callable that may be unset; the dialog then opens without a parent.
    DateCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
    form.rFont = Font.Copy();
    form.rDateStyle = DateStyle;
    form.rMeFont = MeFont.Copy();
    form.rMePitch = MePitch;
    form.rIsDispalyJpnYear = IsDisplayJpnYear != 0;
    form.exec();
    // The font buttons write straight into the form's fonts, so leaving here is what discards
    // those changes after Cancel.
    if (!form.ret)
        return false;
    Font = form.rFont.Copy();
    DateStyle = form.rDateStyle;
    MeFont = form.rMeFont.Copy();
    MePitch = form.rMePitch;
    // Confirming normalises the flag: a stored 1 comes back as -1.
    IsDisplayJpnYear = form.rIsDispalyJpnYear ? True : int16_t(0);
    return true;
}

void CFigSurveyDate::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    const DrawDC::Pen previous = DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, Thick(), Color()));
    // The rows set the CAD pen again before their lines and numbers.
    TolvaOCXModule::DateScaleLineColor() = Color();
    TolvaOCXModule::DateScaleLineThickness() = Thick();
    TolvaOCXModule::DateScaleTextColor() = MeFont.Color;
    // Taken from the graph on every draw, before the first line, so a width loaded from a record
    // does not last.
    SetWidth(ginfo.WidthTotal());

    DrawVertical(vinfo, rate, Left() + ginfo.WidthTitle());
    const auto style = int16_t(Style());
    DrawFrameSides(vinfo, style, rate, Left(), Bottom(), Right(), Top());
    // Without a legend column this line would fall on the right side of the frame.
    if (ginfo.WidthLegend() > 0)
        DrawVertical(vinfo, rate, Right() - ginfo.WidthLegend());

    DrawRows(vinfo, ginfo, rate);
    // The survey dates were meant for this pass's first scale only.
    ginfo.LstInpDate.Reset();
    // Selecting the previous pen hands back the one created at the start, which is deleted only
    // once it is no longer selected.
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, previous));
}

void CFigSurveyDate::DrawRows(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    const double b = Bottom();
    const double h = Height();
    const double t = Top();
    if (DateStyle == Years) {
        DrawRow(vinfo, ginfo, rate, RowKind::Year, b, t);
        return;
    }
    if (DateStyle == YearsMonthsDays) {
        // Bands are stacked from the bottom up, coarsest unit lowest. At a height of 15 the
        // separators stand 5 and 10 above the bottom.
        const double y1 = b + h / 3;
        const double y2 = b + 2 * h / 3;
        DrawSeparator(vinfo, rate, y1);
        DrawSeparator(vinfo, rate, y2);
        DrawRow(vinfo, ginfo, rate, RowKind::Year, b, y1);
        DrawRow(vinfo, ginfo, rate, RowKind::Month, y1, y2);
        DrawRow(vinfo, ginfo, rate, DayTickRow(ginfo), y2, t);
        return;
    }
    const double ym = b + h / 2;
    DrawSeparator(vinfo, rate, ym);
    struct TwoRows {
        RowKind lower;
        RowKind upper;
    };
    TwoRows rows{};
    switch (DateStyle) {
    case YearsMonths: rows = {RowKind::Year, RowKind::Month}; break;
    case MonthsDays: rows = {RowKind::Month, DayTickRow(ginfo)}; break;
    case DaysHours: rows = {RowKind::Day, RowKind::HourTicks}; break;
    case HoursMinutes: rows = {RowKind::Hour, RowKind::MinuteTicks}; break;
    case MinutesSeconds: rows = {RowKind::Minute, RowKind::SecondTicks}; break;
    default: return; // a form this program does not know: the frame alone
    }
    DrawRow(vinfo, ginfo, rate, rows.lower, b, ym);
    DrawRow(vinfo, ginfo, rate, rows.upper, ym, t);
}

void CFigSurveyDate::DrawRow(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, RowKind kind, double yb, double yt)
{
    const double ym = yb + (yt - yb) / 2;
    FontsModule::SelectTextFont(vinfo, Font.name, Font.Size, Font.Color, rate);
    FontsModule::DrawFullWidthText(vinfo, rate, Left() + ginfo.WidthTitle() / 2, ym, 0.0, Font.Size, Horizontal,
                                   DateScaleRows::Title(kind));
    FontsModule::SelectTextFont(vinfo, MeFont.name, MeFont.Size, MeFont.Color, rate);

    DateScaleRows::RowFrame frame;
    // The period is stretched over the width between the title and legend columns: with x0 at 20,
    // x1 at 120 and ten days, each day takes 10.
    frame.x0 = Left() + ginfo.WidthTitle();
    frame.x1 = Right() - ginfo.WidthLegend();
    frame.yb = yb;
    frame.yt = yt;
    frame.dateStart = ginfo.DateStart;
    frame.dateEnd = ginfo.DateEnd;
    // Also decides when a row is too dense: at size 3 a day row 100 wide takes 33 day boundaries
    // (99), while 34 would need 102 and give the error text.
    frame.numberHeight = MeFont.Size;
    frame.pitch = MePitch;
    frame.eraYears = IsDisplayJpnYear != 0;

    const bool cad = vinfo.Mode() == CadViewKind;
    // Numbers switch the CAD colour to the text colour, so the line colour has to be set again
    // before each line.
    const auto cadPen = [cad] {
        if (cad) {
            TolvaOCXModule::SetCadColor(TolvaOCXModule::DateScaleLineColor());
            TolvaOCXModule::SetCadThickness(TolvaOCXModule::DateScaleLineThickness());
        }
    };
    // The plan is empty when a date cannot be placed or the period is not positive; the title
    // drawn above then stands alone in its band.
    for (const Item& item : DateScaleRows::Plan(kind, frame, ginfo.LstInpDate)) {
        switch (item.kind) {
        case Item::Kind::Boundary:
            cadPen();
            DrawDC::DrawClippedLine(vinfo, int16_t(Style()), rate, item.x, item.y1, item.x, item.y2);
            break;
        case Item::Kind::MajorTick:
        case Item::Kind::MinorTick:
            cadPen();
            // Ticks pass 0 where boundaries pass the element's style, so a change of line style
            // alters the boundaries only.
            DrawDC::DrawClippedLine(vinfo, 0, rate, item.x, item.y1, item.x, item.y2);
            break;
        case Item::Kind::Number:
            if (cad)
                TolvaOCXModule::SetCadColor(TolvaOCXModule::DateScaleTextColor());
            FontsModule::DrawHalfWidthText(vinfo, rate, item.x, item.y1, 0.0, MeFont.Size, Horizontal, item.text);
            break;
        case Item::Kind::Error:
            FontsModule::DrawFullWidthText(vinfo, rate, item.x, item.y1, 0.0, Font.Size, Horizontal, item.text);
            break;
        }
    }
}

void CFigSurveyDate::DrawSeparator(CViewInfo& vinfo, double rate, double y)
{
    // Runs through the title and legend columns too, unlike the row items, which are laid out over
    // the date area.
    DrawDC::DrawClippedLine(vinfo, int16_t(Style()), rate, Left(), y, Right(), y);
}

void CFigSurveyDate::DrawVertical(CViewInfo& vinfo, double rate, double x)
{
    DrawDC::DrawClippedLine(vinfo, int16_t(Style()), rate, x, Top(), x, Bottom());
}

/*
 * Holds the settings of a time chart in which each series pairs an inclinometer gauge with a top
 * and a bottom depth, and saves, loads, copies and describes them. The slots and the two depth
 * arrays run in parallel, so one index must always mean the same series in all three. A depth is
 * stored as a row index or as a special code, and it becomes a depth in metres only through the
 * gauge's first survey. FileSave and FileLoad must keep the same field order and the same version
 * limits, as the record carries no field names.
 */
#include "instruments/inclinometer/figure/CFigKukanHendou.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/CExeStart.h"
#include "common/CommonTXModule.h"
#include "common/DataFileError.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartTerm.h"
#include "instruments/inclinometer/figure/KukanHendouCtlForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <stdexcept>

namespace {

// Both are last indexes, not counts: a full record holds 100 series, an old one 10.
constexpr int16_t KukanLastSeriesOfFullRecord = 99;
constexpr int16_t KukanLastSeriesOfOldRecord = 9;

// Every access to a depth by series number goes through this check in the accessors. A bad index
// raises an exception instead of touching a neighbouring series.
size_t KukanSeriesAt(int16_t index)
{
    if (index < 0 || index >= CFigKukanHendou::SlotCount)
        throw std::out_of_range("interval chart series");
    return size_t(index);
}

// Records before this version know neither the hole-bottom nor the all-depths code.
bool KukanHoldsRangeCodes(const QString& version)
{
    // The comparison is by text, which agrees with the version order as long as the parts keep
    // their fixed width: "3.02.902" sorts before "3.03.000".
    return version >= QLatin1String("3.03.000");
}

} // namespace

CFigKukanHendou::CFigKukanHendou()
{
    Title = QStringLiteral("合成変位量");
    // New series start with no depth chosen; a filled value of 0 would already mean the first row.
    topDepth_.fill(NoDepthIndex);
    bottomDepth_.fill(NoDepthIndex);
    SetHeight(200.0);
}

CFigKukanHendou::~CFigKukanHendou() = default;

int16_t CFigKukanHendou::LTopDepthIndex(int16_t index) const
{
    return topDepth_[KukanSeriesAt(index)];
}

void CFigKukanHendou::SetLTopDepthIndex(int16_t index, int16_t value)
{
    topDepth_[KukanSeriesAt(index)] = value;
}

int16_t CFigKukanHendou::LBottomDepthIndex(int16_t index) const
{
    return bottomDepth_[KukanSeriesAt(index)];
}

void CFigKukanHendou::SetLBottomDepthIndex(int16_t index, int16_t value)
{
    bottomDepth_[KukanSeriesAt(index)] = value;
}

bool CFigKukanHendou::IsSindoRangeSpecial(int32_t index) const
{
    // The special codes are looked for in the bottom index only; the top index doesn't decide.
    const int16_t bottom = LBottomDepthIndex(int16_t(index));
    return bottom == DepthIndexHoleBottom || bottom == DepthIndexAllDepths;
}

// Builds the bracketed range text for a series. With the all-depths code the top is ignored, with
// the hole-bottom code only the top is looked up, and otherwise both are. An unknown gauge gives
// an empty text without brackets.
QString CFigKukanHendou::GetSindoRangeText(int32_t index) const
{
    const int32_t gauge = InclinoModule::FindInclinoGauge(Data(int16_t(index)), true);
    if (gauge < 0 || size_t(gauge) >= InclinoModule::InclinoRecords.size())
        return QString();
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    // A row the first survey does not hold (rows lost since the figure was set
    // up) writes as a missing depth: blank.
    const auto depthText = [&record](int16_t row) {
        double depth = MissingValue;
        if (!record.Surveys.empty() && row >= 0 && row < record.Surveys[0].RowCount &&
            size_t(row) < record.Surveys[0].Depth.size())
            depth = record.Surveys[0].Depth[size_t(row)];
        return TypeModule::FormatNumberOrBlank(depth, MissingValue, 0, 3, 2);
    };
    const int16_t top = LTopDepthIndex(int16_t(index));
    const int16_t bottom = LBottomDepthIndex(int16_t(index));
    QString first;
    QString second;
    if (bottom == DepthIndexAllDepths) {
        second = QStringLiteral(" 全深度 ");
    } else if (bottom == DepthIndexHoleBottom) {
        first = depthText(top) + QStringLiteral("m -");
        second = QStringLiteral(" 孔底 ");
    } else {
        first = depthText(top) + QStringLiteral(" -");
        second = depthText(bottom) + QStringLiteral("m ");
    }
    return QStringLiteral("(") + first + second + QStringLiteral(")");
}

// Spans the terms of the gauges of all series. Empty slots and gauges not found are passed over,
// and if none is left both dates stay NoDate.
void CFigKukanHendou::GetDataTerm(double& StartDate, double& EndDate) const
{
    StartDate = NoDate;
    EndDate = NoDate;
    for (const TimeChartSlot& slot : slots_) {
        if (slot.data.isEmpty())
            continue;
        const int32_t gauge = InclinoModule::FindInclinoGauge(slot.data, true);
        if (gauge < 0 || size_t(gauge) >= InclinoModule::InclinoRecords.size())
            continue;
        double first = NoDate;
        double last = NoDate;
        InclinoModule::GetInclinoDataTerm(gauge, first, last);
        TimeChartTerm::Widen(StartDate, EndDate, first, last,
                             InclinoModule::InclinoRecords[size_t(gauge)].InputInterval);
    }
}

std::unique_ptr<CFigure> CFigKukanHendou::Copy() const
{
    auto copy = std::make_unique<CFigKukanHendou>();
    // The shared chart settings go first, then this class's own members one by one. A new member
    // must be added here, at the end of FileLoad and in the record, or it is lost on the way.
    CopyChartInto(*copy);
    copy->DrawStyle = DrawStyle;
    copy->GraphStyle = GraphStyle;
    copy->IsMiddleZero = IsMiddleZero;
    copy->slots_ = slots_;
    copy->topDepth_ = topDepth_;
    copy->bottomDepth_ = bottomDepth_;
    return copy;
}

void CFigKukanHendou::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    const bool full = TimeChartRecord::HoldsMarksOnSave(SaveVersion);
    const bool rangeCodes = KukanHoldsRangeCodes(SaveVersion);
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    DeFont.FileSave(fn, Mode);
    fn.WriteDate(DateStd);
    // An old record has room for the first ten series only, so later ones are not written to it.
    const int16_t last = full ? KukanLastSeriesOfFullRecord : KukanLastSeriesOfOldRecord;
    fn.WriteInt16(last);
    for (int16_t i = 0; i <= last; ++i) {
        const TimeChartSlot& slot = slots_.At(i);
        // An older record cannot say "hole bottom" or "whole hole": such a
        // series goes out empty rather than as a wrong interval.
        const bool dropped = !rangeCodes && IsSindoRangeSpecial(i);
        // Mode 1 leaves out the gauge name but keeps the pen and the depth range.
        fn.WriteLengthString(Mode == 1 || dropped ? QString() : slot.data);
        TimeChartSlots::WritePen(fn, slot, full);
        fn.WriteInt16(dropped ? NoDepthIndex : topDepth_[size_t(i)]);
        fn.WriteInt16(dropped ? NoDepthIndex : bottomDepth_[size_t(i)]);
    }
    if (full)
        fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, full);
    if (SaveVersion >= QLatin1String("3.02.901"))
        fn.WriteInt16(GraphStyle);
    if (SaveVersion >= QLatin1String("3.02.902"))
        fn.WriteBool(IsMiddleZero);
    WriteMonthLinePitch(fn, SaveVersion);
    WriteLineJoinRule(fn, SaveVersion);
}

void CFigKukanHendou::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CFigKukanHendou read;
    const bool full = TimeChartRecord::HoldsMarksOnLoad(LoadVersion);
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.DeFont.FileLoad(fn, Mode);
    // Sheets of record version 0 were written before the reference date existed.
    if (FVersion > 0)
        read.DateStd = fn.ReadDate();
    const int16_t last = fn.ReadInt16();
    // The stored number is a last index, so -1 is a valid chart without series. Checking it here
    // keeps a damaged number from driving the loop.
    if (last < -1 || last > TimeChartSlots::LastIndexInFile)
        throw DataFileError(
            QStringLiteral("区間合成変位図の系列数が正しくありません。(%1)").arg(int(last) + 1));
    TimeChartSlot dropped;
    for (int16_t i = 0; i <= last; ++i) {
        // Series beyond the slots held are still read, into a throwaway slot. Skipping them would
        // leave the reader in the middle of the list, and all later fields would be misread.
        const bool kept = i < SlotCount;
        TimeChartSlot& slot = kept ? read.slots_.At(i) : dropped;
        slot.data = fn.ReadLengthString();
        TimeChartSlots::ReadPen(fn, slot, full);
        const int16_t top = fn.ReadInt16();
        const int16_t bottom = fn.ReadInt16();
        if (kept) {
            read.topDepth_[size_t(i)] = top;
            read.bottomDepth_[size_t(i)] = bottom;
        }
    }
    if (full)
        read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.ReadLineGroups(fn, full);
    if (LoadVersion >= QLatin1String("3.02.901"))
        read.GraphStyle = fn.ReadInt16();
    if (LoadVersion >= QLatin1String("3.02.902"))
        read.IsMiddleZero = fn.ReadBool();
    read.ReadMonthLinePitch(fn, LoadVersion);
    read.ReadLineJoinRule(fn, LoadVersion);

    // Reached only when every field has been read. The members taken over here match those in
    // Copy.
    TakeChartFrom(read);
    DrawStyle = read.DrawStyle;
    GraphStyle = read.GraphStyle;
    IsMiddleZero = read.IsMiddleZero;
    slots_ = read.slots_;
    topDepth_ = read.topDepth_;
    bottomDepth_ = read.bottomDepth_;
}

bool CFigKukanHendou::ShowProperty()
{
    try {
        KukanHendouCtlForm form(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr);
        // The dialog edits this chart directly. An exception on the way is reported and returned
        // as false; running out of memory has to be caught first, since std::bad_alloc is itself a
        // std::exception.
        return form.ShowInDirect(*this);
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    return false;
}

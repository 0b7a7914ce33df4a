/*
 * Builds a depth chart with its defaults, copies its settings, and writes and reads its record.
 * The record is a plain run of values, so FileSave and FileLoad have to walk the same fields in
 * the same order under matching version tests; a field added to one needs its twin in the other.
 * FileLoad fills a separate chart and hands the result over through CopyOwnInto, which copying a
 * chart uses too, so a new setting belongs there as well. Questions about the gauge go to traits_
 * with the index that GaugeIndex looks up afresh on each call.
 */
#include "instruments/depthcharts/CDepthChartFigure.h"

#include "common/OleDate.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/LocaleDate.h"
#include "document/timechart/TimeChartRecord.h"
#include "document/timechart/TimeChartTerm.h"

#include <limits>
#include <stdexcept>

namespace {

// Records older than the full record (neither "1.12.000" nor "2.00.000" on) hold lines 0 to 9.
constexpr int16_t OldLastLine = 9;
// The version from which the record holds the reference-date list.
constexpr const char* RefDatesSince = "6.90.005";

} // namespace

CDepthChartFigure::CDepthChartFigure(const DepthChartTraits& traits)
    : traits_(traits)
{
    Title = QString::fromUtf16(traits.Title);
    DateStd = OleDate::Today();
    CLSRefDateList.Add(DateStd);
    MePitch = 50.0;
    MeSubPitch = 10.0;
    DrawG0 = false;
    SetHeight(50.0);
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i].style = int16_t(i % 5);
        lines_[i].colour = int16_t(i % 15);
    }
}

CDepthChartFigure::~CDepthChartFigure() = default;

CDepthChartFigure::Line& CDepthChartFigure::LineAt(int16_t index)
{
    if (index < 0 || index >= LineRoom)
        throw std::out_of_range("chart line");
    return lines_[size_t(index)];
}

const CDepthChartFigure::Line& CDepthChartFigure::LineAt(int16_t index) const
{
    if (index < 0 || index >= LineRoom)
        throw std::out_of_range("chart line");
    return lines_[size_t(index)];
}

double CDepthChartFigure::Depth(int16_t index) const { return LineAt(index).depth; }
void CDepthChartFigure::SetDepth(int16_t index, double value) { LineAt(index).depth = value; }
int16_t CDepthChartFigure::LStyle(int16_t index) const { return LineAt(index).style; }
void CDepthChartFigure::SetLStyle(int16_t index, int16_t value) { LineAt(index).style = value; }
int16_t CDepthChartFigure::LThick(int16_t index) const { return LineAt(index).thick; }
void CDepthChartFigure::SetLThick(int16_t index, int16_t value) { LineAt(index).thick = value; }
int16_t CDepthChartFigure::lColor(int16_t index) const { return LineAt(index).colour; }
void CDepthChartFigure::SetlColor(int16_t index, int16_t value) { LineAt(index).colour = value; }
int16_t CDepthChartFigure::LMark(int16_t index) const { return LineAt(index).mark; }
void CDepthChartFigure::SetLMark(int16_t index, int16_t value) { LineAt(index).mark = value; }

void CDepthChartFigure::Move(double dx, double dy)
{
    // The CFigure:: prefix calls the base setters directly, so no override of them runs and
    // nothing but this box moves.
    CFigure::SetLeft(Left() + dx);
    CFigure::SetBottom(Bottom() + dy);
}

int32_t CDepthChartFigure::GaugeIndex() const
{
    // An empty name gives -1 without asking the store. Callers test for a negative index before
    // they use it with the traits.
    return fileName.isEmpty() ? -1 : traits_.Find(fileName, true);
}

int32_t CDepthChartFigure::GetCacheNo() const
{
    const int32_t index = GaugeIndex();
    return index >= 0 ? traits_.Revision(index) : 0;
}

QString CDepthChartFigure::ReferenceKey(double date, int32_t index) const
{
    // Without a gauge the key is the day alone. A survey of 5 March 2024 at 14:30 is kept under
    // "202403051430" when the time counts, otherwise under "20240305", where surveys of one day
    // share a key.
    const bool timeOfDay = !traits_.DayKeyOnly && index >= 0 && traits_.InputInterval(index) != 0;
    return LocaleDate::Format(date, timeOfDay ? QStringLiteral("yyyymmddhhnn") : QStringLiteral("yyyymmdd"));
}

void CDepthChartFigure::GetDataTerm(double& StartDate, double& EndDate) const
{
    // Both results are set before the early return, so a chart without a gauge reports NoDate
    // twice and not the caller's old values.
    StartDate = NoDate;
    EndDate = NoDate;
    const int32_t index = GaugeIndex();
    if (index < 0)
        return;
    double first = NoDate;
    double last = NoDate;
    traits_.DataTerm(index, first, last);
    TimeChartTerm::Widen(StartDate, EndDate, first, last, traits_.InputInterval(index));
}

void CDepthChartFigure::CopyDepthChartInto(CDepthChartFigure& to) const
{
    CopyChartInto(to);
    CopyOwnInto(to);
}

void CDepthChartFigure::CopyOwnInto(CDepthChartFigure& to) const
{
    to.fileName = fileName;
    to.DrawStyle = DrawStyle;
    // Lines from 100 on keep whatever the target already has; FileLoad therefore copies the whole
    // array afterwards.
    for (size_t i = 0; i < size_t(LineCount); ++i)
        to.lines_[i] = lines_[i];
    to.DrawHistGram = DrawHistGram;
    to.DrawDepthText = DrawDepthText;
    to.HistStyle = HistStyle;
    to.HistThick = HistThick;
    to.HistColor = HistColor;
    to.HistMark = HistMark;
    to.LstDateUndraw = LstDateUndraw.Copy();
    to.DrawFigFromDateStd = DrawFigFromDateStd;
    // A kind without this setting passes on false, whatever the member holds.
    to.AccumFromBottom = traits_.HasAccumFromBottom && AccumFromBottom;
    to.CLSRefDateList = CLSRefDateList.Copy();
}

void CDepthChartFigure::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // Mode 1 blanks the gauge name, the date and the depths but still writes a value in each
    // place, so the reader needs no separate layout for templates.
    const bool template_ = Mode == 1;
    const bool marks = TimeChartRecord::HoldsMarksOnSave(SaveVersion);
    WriteChartHead(fn, Mode, SaveVersion);
    fn.WriteLengthString(template_ ? QString() : fileName);
    fn.WriteDate(template_ ? 0.0 : DateStd);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    fn.WriteInt16(DrawStyle);
    DeFont.FileSave(fn, Mode);
    // The first versions wrote ten lines.
    const int16_t last = marks ? LineCount - 1 : OldLastLine;
    // This is the index of the last line, not the number of lines: 99 with marks, 9 without. The
    // reader loops up to and including it.
    fn.WriteInt16(last);
    for (int16_t i = 0; i <= last; ++i) {
        const Line& line = lines_[size_t(i)];
        fn.WriteDouble(template_ ? MissingValue : line.depth);
        fn.WriteInt16(line.style);
        fn.WriteInt16(line.thick);
        fn.WriteInt16(line.colour);
        if (marks)
            fn.WriteInt16(line.mark);
    }
    if (marks)
        fn.WriteDouble(LSize);
    TimeChartRecord::WriteScale(fn, *this, Mode);
    WriteLineGroups(fn, marks);
    // Versions compare as text from the left, which holds the order only while their parts keep
    // the same width.
    if (SaveVersion >= QLatin1String("2.01.000")) {
        fn.WriteInt16(DrawHistGram);
        fn.WriteBool(DrawDepthText);
        fn.WriteInt16(HistStyle);
        fn.WriteInt16(HistThick);
        fn.WriteInt16(HistColor);
        fn.WriteInt16(HistMark);
    }
    if (SaveVersion >= QLatin1String("4.00.005")) {
        fn.WriteInt32(DrawFigFromDateStd);
        LstDateUndraw.FileSave(fn, Mode);
    }
    if (traits_.HasAccumFromBottom)
        fn.WriteBool(AccumFromBottom);
    WriteMonthLinePitch(fn, SaveVersion);
    // A template keeps its reference dates.
    if (SaveVersion >= QLatin1String(RefDatesSince))
        CLSRefDateList.FileSave(fn, 0);
    WriteLineJoinRule(fn, SaveVersion);
}

void CDepthChartFigure::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    // Read aside, so that a damaged record leaves the chart as it was.
    CDepthChartFigure read(traits_);
    // This answer sets the size of each line entry and decides whether LSize follows, so a wrong
    // one would shift every later field. The kind chooses the test because the two differ in which
    // versions they count as holding marks.
    const bool marks = traits_.MarksFollowQzSignature ? TimeChartRecord::HoldsMarksOnLoad(LoadVersion)
                                                      : TimeChartRecord::HoldsMarksOnSave(LoadVersion);
    read.ReadChartHead(fn, Mode, FVersion, LoadVersion);
    read.fileName = fn.ReadLengthString();
    read.DateStd = fn.ReadDate();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    read.DrawStyle = fn.ReadInt16();
    read.DeFont.FileLoad(fn, Mode);
    const int16_t last = fn.ReadInt16();
    // The last index must fit lines_ before the loop writes there, so 0 to 198 is accepted. The
    // message shows the number of lines: an index of 199 is reported as 200.
    if (last < 0 || last >= LineRoom)
        throw DataFileError(QStringLiteral("%1の線の数が正しくありません。(%2)")
                                .arg(QString::fromUtf16(traits_.Name))
                                .arg(int(last) + 1));
    for (int16_t i = 0; i <= last; ++i) {
        Line& line = read.lines_[size_t(i)];
        line.depth = fn.ReadDouble();
        line.style = fn.ReadInt16();
        line.thick = fn.ReadInt16();
        line.colour = fn.ReadInt16();
        if (marks)
            line.mark = fn.ReadInt16();
    }
    if (marks)
        read.LSize = fn.ReadDouble();
    TimeChartRecord::ReadScale(fn, read, Mode);
    read.ReadLineGroups(fn, marks);
    // For an older record the fields skipped here and below keep the defaults of the fresh chart,
    // such as depth texts on.
    if (LoadVersion >= QLatin1String("2.01.000")) {
        read.DrawHistGram = fn.ReadInt16();
        read.DrawDepthText = fn.ReadBool();
        read.HistStyle = fn.ReadInt16();
        read.HistThick = fn.ReadInt16();
        read.HistColor = fn.ReadInt16();
        read.HistMark = fn.ReadInt16();
    }
    if (LoadVersion >= QLatin1String("4.00.005")) {
        read.DrawFigFromDateStd = fn.ReadInt32();
        read.LstDateUndraw.FileLoad(fn, Mode);
    }
    // Sheet bodies of the first format have no such field.
    if (traits_.HasAccumFromBottom && FVersion >= 2)
        read.AccumFromBottom = fn.ReadBool();
    // The month rule divides by the pitch: a pitch of no months takes the default.
    if (read.ReadMonthLinePitch(fn, LoadVersion) && read.LPitchG2 < 1)
        read.LPitchG2 = 1;
    // The constructor put today's date into this list; left there, it would become a reference
    // date of the loaded chart.
    read.CLSRefDateList = ColDate();
    if (LoadVersion < QLatin1String(RefDatesSince)) {
        read.CLSRefDateList.Add(read.DateStd);
    } else {
        const int32_t count = fn.ReadInt32();
        // A date takes 8 bytes, so with 80 bytes left a count of 11 is refused before the loop
        // starts. A count of 0 is valid and leaves the list empty.
        if (count > std::numeric_limits<int16_t>::max() || (count > 0 && count > fn.Remaining() / 8))
            throw DataFileError(QStringLiteral("%1の基準日の数が正しくありません。(%2)")
                                    .arg(QString::fromUtf16(traits_.Name))
                                    .arg(count));
        for (int32_t i = 0; i < count; ++i)
            read.CLSRefDateList.Add(fn.ReadDate());
    }
    read.ReadLineJoinRule(fn, LoadVersion);

    // All reading is done, so an exception from the reader can no longer leave this chart half
    // changed. The common part moves first, then the chart's own settings, then the full line
    // array, including the lines CopyOwnInto leaves out.
    TakeChartFrom(read);
    read.CopyOwnInto(*this);
    lines_ = read.lines_;
}

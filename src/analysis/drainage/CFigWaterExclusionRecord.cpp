// The threshold effective-rainfall figure's record inside a graph-sheet file
// or template, with its kept trial tables.
#include "analysis/drainage/CFigWaterExclusion.h"

#include "analysis/drainage/CWaterExclusionCalc.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/FigureBoxLimits.h"
#include "document/timechart/TimeChartRecord.h"

#include <algorithm>

namespace {

// A tally's class rows are stored as a one-dimensional array from 0, then its
// six own fields.
constexpr int16_t RowArrayDimensions = 1;
constexpr int32_t RowArrayLowerBound = 0;
// Four 4-byte integers and four 8-byte doubles, 16 + 32. A field added to WriteTally and ReadTally
// has to be counted here as well, because the space checks rest on this size.
constexpr qsizetype RowBytes = 48;
// The dimension count (2 bytes), the row count and the lower bound (4 bytes each), in the order
// WriteTally puts them.
constexpr qsizetype ArrayHeadBytes = 2 + 4 + 4;
// Five integers and the double Alpha: 5 * 4 + 8.
constexpr qsizetype TallyFieldBytes = 28;
// Classes start at 0, so a table has one row more than its top class.
constexpr int32_t NarrowRows = CWaterExclusionCalc::NarrowTopClass + 1;
constexpr int32_t WideRows = CWaterExclusionCalc::WideTopClass + 1;
// The least space a tally accepted by ReadTally can take. It lets ReadTrialTables test a tally
// count against the rest of the file before any table is allocated.
constexpr qsizetype SmallestTallyBytes = ArrayHeadBytes + NarrowRows * RowBytes + TallyFieldBytes;

bool IsStoredRowCount(size_t rows)
{
    return rows == size_t(NarrowRows) || rows == size_t(WideRows);
}

[[noreturn]] void ThrowBadCount()
{
    throw DataFileCountError(QStringLiteral("件数が正しくありません。"));
}

// `count` items of `bytes` each must fit in what is left of the file.
void CheckFits(const BinaryReader& fn, int64_t count, qsizetype bytes)
{
    // Dividing what is left, instead of multiplying the count, keeps a huge count from overflowing
    // the test. With 100 bytes left and 48 per row, 100 / 48 = 2, so two rows pass and three are
    // refused.
    if (count < 0 || count > fn.Remaining() / bytes)
        ThrowBadCount();
}

// The order and width of these fields are the file format: ReadTally must take them back in the
// same sequence, and the byte constants above must add up to what is written here.
void WriteTally(BinaryWriter& fn, const TrialTally& tally)
{
    fn.WriteInt16(RowArrayDimensions);
    // This is the number of rows itself, whereas WriteTrialTables stores the table sizes as
    // highest indexes.
    fn.WriteInt32(int32_t(tally.Rows.size()));
    fn.WriteInt32(RowArrayLowerBound);
    for (const TrialTallyRow& row : tally.Rows) {
        fn.WriteInt32(row.Class);
        fn.WriteInt32(row.DayCount);
        fn.WriteDouble(row.Threshold);
        fn.WriteInt32(row.DisplacementDayCount);
        fn.WriteInt32(row.OtherDayCount);
        fn.WriteDoubles(row.CumulativeAll, row.CumulativeDisplacement, row.Difference);
    }
    fn.WriteInt32(tally.DayCount);
    fn.WriteInt32(tally.DisplacementDayCount);
    fn.WriteInt32(tally.TopClass);
    fn.WriteInt32(tally.LargestDifferenceClass);
    fn.WriteDouble(tally.Alpha);
    fn.WriteInt32(tally.N);
}

// The class table's shape comes from the file: only the two the calculation
// makes are accepted, and only as far as the file holds them.
void ReadTally(BinaryReader& fn, TrialTally& tally)
{
    if (fn.ReadInt16() != RowArrayDimensions)
        ThrowBadCount();
    const int32_t rows = fn.ReadInt32();
    // A negative count is raised to 0 before the cast, as it would otherwise wrap to a huge
    // size_t; 0 is not an accepted row count, so it is refused like any other wrong one.
    if (fn.ReadInt32() != RowArrayLowerBound || !IsStoredRowCount(size_t(std::max(rows, 0))))
        ThrowBadCount();
    CheckFits(fn, rows, RowBytes);
    // Sized only after the row count has passed both checks, so a damaged count cannot cause a
    // large allocation.
    tally.Rows.resize(size_t(rows));
    for (TrialTallyRow& row : tally.Rows) {
        row.Class = fn.ReadInt32();
        row.DayCount = fn.ReadInt32();
        row.Threshold = fn.ReadDouble();
        row.DisplacementDayCount = fn.ReadInt32();
        row.OtherDayCount = fn.ReadInt32();
        fn.ReadDoubles(row.CumulativeAll, row.CumulativeDisplacement, row.Difference);
    }
    tally.DayCount = fn.ReadInt32();
    tally.DisplacementDayCount = fn.ReadInt32();
    tally.TopClass = fn.ReadInt32();
    tally.LargestDifferenceClass = fn.ReadInt32();
    tally.Alpha = fn.ReadDouble();
    tally.N = fn.ReadInt32();
}

// Alpha index 0 with every n index, then alpha index 1, and so on.
template <class Table, class Visit>
void ForEachInFileOrder(Table& table, Visit visit)
{
    // The first n row gives the alpha count for the whole table, so every other row must be at
    // least as long. TrialTablesWritable checks this before a save.
    const size_t alphas = table.empty() ? 0 : table.front().size();
    // The table is held n first but filed alpha first, hence the swapped loops. With 2 n values
    // and 2 alphas the visits are [0][0], [1][0], [0][1], [1][1]. Saving and loading share this
    // walk, which keeps both in the same order.
    for (size_t a = 0; a < alphas; ++a) {
        for (auto& byN : table)
            visit(byN[a]);
    }
}

} // namespace

// Tells whether the tables have the shape the file can express: one n count and one alpha count,
// both at least 1, shared by the before and after tables, and a row count in each tally that
// ReadTally accepts. FileSave asks this before it calls WriteTrialTables.
bool CFigWaterExclusion::TrialTablesWritable() const
{
    if (before_.empty() || before_.size() != after_.size())
        return false;
    const size_t alphas = before_.front().size();
    if (alphas == 0)
        return false;
    for (const TrialTallyTable* table : {&before_, &after_}) {
        for (const std::vector<TrialTally>& byN : *table) {
            // The file holds a single alpha count for both tables, so one row of another length
            // would shift everything read after it.
            if (byN.size() != alphas)
                return false;
            for (const TrialTally& tally : byN) {
                if (!IsStoredRowCount(tally.Rows.size()))
                    return false;
            }
        }
    }
    return true;
}

// Call it only when TrialTablesWritable() is true: the sizes come from before_ alone, and front()
// needs at least one n row.
void CFigWaterExclusion::WriteTrialTables(BinaryWriter& fn) const
{
    fn.WriteInt32(lngTrialAlphaSelectedIndex);
    fn.WriteInt32(lngTrialNSelectedIndex);
    // Both sizes are stored as highest indexes, so 5 n values are written as 4. ReadTrialTables
    // adds the 1 back when it checks the space.
    fn.WriteInt32(int32_t(before_.size()) - 1);
    fn.WriteInt32(int32_t(before_.front().size()) - 1);
    // The sum matches what WriteTally puts out for each tally, so the buffer can be reserved once
    // for both tables, which may hold many trials.
    qsizetype bytes = 0;
    for (const TrialTallyTable* table : {&before_, &after_})
        ForEachInFileOrder(*table, [&](const TrialTally& tally) {
            bytes += ArrayHeadBytes + qsizetype(tally.Rows.size()) * RowBytes + TallyFieldBytes;
        });
    fn.Reserve(bytes);
    ForEachInFileOrder(before_, [&](const TrialTally& tally) { WriteTally(fn, tally); });
    ForEachInFileOrder(after_, [&](const TrialTally& tally) { WriteTally(fn, tally); });
}

// Throws on counts that do not fit, by which time the selected indexes and perhaps some tallies
// are already overwritten. FileLoad therefore calls it on its separate copy.
void CFigWaterExclusion::ReadTrialTables(BinaryReader& fn)
{
    lngTrialAlphaSelectedIndex = fn.ReadInt32();
    lngTrialNSelectedIndex = fn.ReadInt32();
    const int32_t nUpper = fn.ReadInt32();
    const int32_t alphaUpper = fn.ReadInt32();
    // A highest index of 0 is valid and means a single value; only negative ones are refused.
    if (nUpper < 0 || alphaUpper < 0)
        ThrowBadCount();
    // The chosen trial indexes the tables it is stored with (-1: none chosen).
    if (lngTrialAlphaSelectedIndex < -1 || lngTrialAlphaSelectedIndex > alphaUpper || lngTrialNSelectedIndex < -1
        || lngTrialNSelectedIndex > nUpper)
        ThrowBadCount();
    // Both tables of that size, each tally at least a narrow class table.
    CheckFits(fn, (int64_t(nUpper) + 1) * (int64_t(alphaUpper) + 1) * 2, SmallestTallyBytes);
    // The tables must have their size before the walks below, since ForEachInFileOrder takes its
    // extents from the table and ReadTally only fills tallies that already exist.
    FSUBInitEffectiveRainList(nUpper, alphaUpper);
    ForEachInFileOrder(before_, [&](TrialTally& tally) { ReadTally(fn, tally); });
    ForEachInFileOrder(after_, [&](TrialTally& tally) { ReadTally(fn, tally); });
}

// Writes the record as a plain sequence without field names or lengths of its own, so FileLoad
// must read the same fields in the same order and width. New fields belong at the end, behind a
// version test like the one for the month-line pitch.
void CFigWaterExclusion::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    // Nothing at all is written for such a version, not even the base figure; FileLoad returns at
    // the same test. The versions are compared as text, character by character, not as numbers.
    if (SaveVersion < QLatin1String(RecordVersion))
        return;
    // Only the two gauge names depend on this flag here; they are written as empty strings rather
    // than left out, so the layout stays the same in both modes.
    const bool templateMode = Mode == TemplateMode;
    CFigure::FileSave(fn, Mode, SaveVersion);
    for (const bool side : writeWaku_)
        fn.WriteBool(side);
    TimeChartRecord::WritePartner(fn, partner_.get(), Mode, SaveVersion);
    fn.WriteBool(isShared_);
    // A template names no gauge of a site; RainDataName and EffectRainDataName
    // keep theirs below.
    fn.WriteLengthString(templateMode ? QString() : fileName);
    fn.WriteLengthString(templateMode ? QString() : fileName_EffectRain);
    fn.WriteLengthString(Title);
    TiFont.FileSave(fn, Mode);
    // The order inside these lists is part of the format too. FileLoad has a matching list of
    // pointers for each.
    for (const int16_t value : {DrawStyle, LStyle, LThick, lColor, HStyle})
        fn.WriteInt16(value);
    for (const bool flag : {AutoDataYMax, AutoDataYMin, AutoMePitch, AutoMeSubPitch})
        fn.WriteBool(flag);
    fn.WriteDoubles(DataYMax, DataYMin);
    fn.WriteInt16(MeStyle);
    fn.WriteDouble(MePitch);
    fn.WriteInt16(MeSubStyle);
    fn.WriteDouble(MeSubPitch);
    fn.WriteInt16(MeFontPos);
    MeFont.FileSave(fn, Mode);
    fn.WriteBool(DrawJKRain);
    fn.WriteDoubles(Alpha, RDays);
    fn.WriteInt16(LStyleJK);
    fn.WriteInt16(LThickJK);
    fn.WriteInt16(LColorJK);
    fn.WriteBool(DrawG1);
    fn.WriteInt16(LStyleG1);
    fn.WriteInt16(LThickG1);
    fn.WriteInt16(LColorG1);
    fn.WriteBool(DrawMonthLine);
    for (const int16_t value : {LStyleMonthLine, LThickMonthLine, LColorMonthLine, PracticalFormulaType})
        fn.WriteInt16(value);
    fn.WriteBool(BarWidthUserCheck);
    fn.WriteDouble(BarWidthUser);
    fn.WriteInt32(DrawFigFromDateStd);
    LstDateUndraw.FileSave(fn, Mode);
    fn.WriteDoubles(BeginDateInBeforeExec, EndDateInBeforeExec, BeginDateInAfterExec, EndDateInAfterExec);
    fn.WriteInt32(CalcEffectRainClass);
    for (const QString* name : {&RainDataName, &EffectRainDataName, &AnalyzeDataName, &AnalyzeRainName})
        fn.WriteLengthString(*name);
    fn.WriteBool(HasIncludedTodayData);
    fn.WriteInt32(WaterLvDiffJudgment);
    fn.WriteDoubles(AlphaTrialBegin, AlphaTrialEnd, AlphaTrialInc);
    for (const int16_t value : {NTrialBegin, NTrialEnd, NTrialInc})
        fn.WriteInt16(value);
    fn.WriteInt32(FluctuationDataType);
    fn.WriteLengthString(FluctuationDataName);
    fn.WriteDoubles(DepthForJudge, FluctuationForJudge, dblSignificanceLevel);
    fn.WriteInt32(lngBeforeExecRainFall);
    fn.WriteInt32(lngAfterExecRainFall);
    fn.WriteDoubles(dblDrawBeforeExecStartPos, dblDrawBeforeExecEndPos, dblDrawAfterExecStartPos,
                    dblDrawAfterExecEndPos);
    fn.WriteDoubles(MaxData, MinData);
    fn.WriteBool(DrawMemoriLine);
    for (const int16_t value : {LStyleMeLine, LThickMeLine, LColorMeLine})
        fn.WriteInt16(value);
    DeFont.FileSave(fn, Mode);
    fn.WriteBool(blnUseEffectRainZeroFlg);
    fn.WriteInt32(ExpandCalcClass);
    // Tables no reader could take back (never sized by a chosen trial) are
    // stored as not kept, so that the sheet stays readable.
    const bool keep = blnKeepTrialInfoFlg && TrialTablesWritable();
    // The result of the test is stored, not the member: a figure that wants its tables kept but
    // cannot write them loads with the flag off. The reader expects tables exactly when this is
    // true.
    fn.WriteBool(keep);
    if (keep)
        WriteTrialTables(fn);
    // Kept last, so that a record of an older version simply ends before these two values.
    if (SaveVersion >= QLatin1String(MonthPitchVersion)) {
        fn.WriteInt16(LPitchG2);
        fn.WriteInt16(LStartG2);
    }
}

void CFigWaterExclusion::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    if (LoadVersion < QLatin1String(RecordVersion))
        return;
    // Read aside, so that a damaged record leaves the figure as it was; what a
    // record does not hold (the month-line pitch of older versions, the tables
    // when none are kept) keeps this figure's values.
    CFigWaterExclusion read;
    // Seeds the copy with the current settings, so that the move at the end hands back unchanged
    // whatever the record did not supply.
    static_cast<WaterExclusionFigureSettings&>(read) = *this;
    read.CFigure::FileLoad(fn, Mode, FVersion, LoadVersion);
    FigureBoxLimits::CheckReadBox(read);
    for (bool& side : read.writeWaku_)
        side = fn.ReadBool();
    read.partner_ = TimeChartRecord::ReadPartner(fn, Mode, FVersion, LoadVersion);
    // The system never writes a partner with a partner of its own.
    if (read.partner_ && read.partner_->FigShare())
        throw DataFileError(QStringLiteral("しきい実効雨量図に重ねられたグラフが正しくありません。"));
    read.isShared_ = fn.ReadBool();
    read.fileName = fn.ReadLengthString();
    read.fileName_EffectRain = fn.ReadLengthString();
    read.Title = fn.ReadLengthString();
    read.TiFont.FileLoad(fn, Mode);
    // Pointers, because the loop has to assign to the members; their order mirrors the list in
    // FileSave.
    for (int16_t* value : {&read.DrawStyle, &read.LStyle, &read.LThick, &read.lColor, &read.HStyle})
        *value = fn.ReadInt16();
    for (bool* flag : {&read.AutoDataYMax, &read.AutoDataYMin, &read.AutoMePitch, &read.AutoMeSubPitch})
        *flag = fn.ReadBool();
    fn.ReadDoubles(read.DataYMax, read.DataYMin);
    read.MeStyle = fn.ReadInt16();
    read.MePitch = fn.ReadDouble();
    read.MeSubStyle = fn.ReadInt16();
    read.MeSubPitch = fn.ReadDouble();
    read.MeFontPos = fn.ReadInt16();
    read.MeFont.FileLoad(fn, Mode);
    read.DrawJKRain = fn.ReadBool();
    fn.ReadDoubles(read.Alpha, read.RDays);
    read.LStyleJK = fn.ReadInt16();
    read.LThickJK = fn.ReadInt16();
    read.LColorJK = fn.ReadInt16();
    read.DrawG1 = fn.ReadBool();
    read.LStyleG1 = fn.ReadInt16();
    read.LThickG1 = fn.ReadInt16();
    read.LColorG1 = fn.ReadInt16();
    read.DrawMonthLine = fn.ReadBool();
    for (int16_t* value :
         {&read.LStyleMonthLine, &read.LThickMonthLine, &read.LColorMonthLine, &read.PracticalFormulaType})
        *value = fn.ReadInt16();
    read.BarWidthUserCheck = fn.ReadBool();
    read.BarWidthUser = fn.ReadDouble();
    read.DrawFigFromDateStd = fn.ReadInt32();
    read.LstDateUndraw.FileLoad(fn, Mode);
    fn.ReadDoubles(read.BeginDateInBeforeExec, read.EndDateInBeforeExec, read.BeginDateInAfterExec,
                   read.EndDateInAfterExec);
    read.CalcEffectRainClass = fn.ReadInt32();
    for (QString* name : {&read.RainDataName, &read.EffectRainDataName, &read.AnalyzeDataName, &read.AnalyzeRainName})
        *name = fn.ReadLengthString();
    read.HasIncludedTodayData = fn.ReadBool();
    read.WaterLvDiffJudgment = fn.ReadInt32();
    fn.ReadDoubles(read.AlphaTrialBegin, read.AlphaTrialEnd, read.AlphaTrialInc);
    for (int16_t* value : {&read.NTrialBegin, &read.NTrialEnd, &read.NTrialInc})
        *value = fn.ReadInt16();
    read.FluctuationDataType = fn.ReadInt32();
    read.FluctuationDataName = fn.ReadLengthString();
    fn.ReadDoubles(read.DepthForJudge, read.FluctuationForJudge, read.dblSignificanceLevel);
    read.lngBeforeExecRainFall = fn.ReadInt32();
    read.lngAfterExecRainFall = fn.ReadInt32();
    fn.ReadDoubles(read.dblDrawBeforeExecStartPos, read.dblDrawBeforeExecEndPos, read.dblDrawAfterExecStartPos,
                   read.dblDrawAfterExecEndPos);
    fn.ReadDoubles(read.MaxData, read.MinData);
    read.DrawMemoriLine = fn.ReadBool();
    for (int16_t* value : {&read.LStyleMeLine, &read.LThickMeLine, &read.LColorMeLine})
        *value = fn.ReadInt16();
    read.DeFont.FileLoad(fn, Mode);
    read.blnUseEffectRainZeroFlg = fn.ReadBool();
    read.ExpandCalcClass = fn.ReadInt32();
    read.blnKeepTrialInfoFlg = fn.ReadBool();
    // Decides both whether the tables are read and whether they are taken over at the end.
    const bool tablesRead = read.blnKeepTrialInfoFlg;
    if (tablesRead)
        read.ReadTrialTables(fn);
    // The same limit as in FileSave; testing another version here would read past the record or
    // leave two values unread.
    if (LoadVersion >= QLatin1String(MonthPitchVersion)) {
        read.LPitchG2 = fn.ReadInt16();
        read.LStartG2 = fn.ReadInt16();
    }

    // From here on the figure itself changes; everything that reads the file is done. This moves
    // only the settings part of the copy, so its base record, frame sides, partner and tables are
    // still intact for the lines below.
    static_cast<WaterExclusionFigureSettings&>(*this) = std::move(read);
    CopyBaseRecordFrom(read);
    writeWaku_ = read.writeWaku_;
    // The partner read from the file now belongs to this figure, in place of the one it had.
    partner_ = std::move(read.partner_);
    isShared_ = read.isShared_;
    // Without this test, the copy's own tables, which nothing has filled, would replace the ones
    // this figure holds.
    if (tablesRead) {
        before_ = std::move(read.before_);
        after_ = std::move(read.after_);
    }
}

/*
 * Fills the working copies that a save dialog edits and puts them back into the instrument's
 * record. A Begin function takes either the record's own blocks or defaults built from the
 * instrument's header and reading period, and the matching Commit function stores both copies and
 * marks the record modified. CurXmlHeader serves both kinds, so a Begin for one kind replaces the
 * header left by the other, and a Commit must follow the Begin for the same kind and index. Both
 * kinds run through the same two templates and differ in the arguments they pass.
 */
#include "instruments/timeseries/XmlSheetDefaults.h"

#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/TiltModule.h"

#include <cmath>

namespace {

// Calendar days from `start` to `end`. A date's day is its whole part, also
// before day 0, where the fraction still counts forward from midnight.
int32_t CalendarDaysBetween(double start, double end)
{
    // Each end is cut to its day before subtracting: 10.75 to 12.25 gives 12 - 10 = 2, where
    // cutting the difference 1.5 would give 1. Truncation toward zero also suits negative dates,
    // as -1.25 is 06:00 on day -1.
    return int32_t(std::trunc(end) - std::trunc(start));
}

// What the defaults of an instrument without settings are built from.
template <class Record>
XmlSheetInstrument SheetInstrument(int16_t kind, const Record& record, double firstDate, double lastDate)
{
    XmlSheetInstrument instrument;
    instrument.Kind = kind;
    instrument.Header = record.Header;
    instrument.FirstDate = firstDate;
    instrument.LastDate = lastDate;
    return instrument;
}

} // namespace

namespace XMLStandardModule {

XmlTiltSettings DefaultXmlTiltSettings(const XmlHeaderSettings& headerDefaults, const InstHeader& instrument)
{
    XmlTiltSettings block;
    block.InstallDate = headerDefaults.TestStart;
    block.MeasureStart = headerDefaults.TestStart;
    block.MeasureEnd = headerDefaults.TestEnd;
    // A difference, not an inclusive count: a test that starts and ends on the same day gives 0.
    block.ElapsedDays = CalendarDaysBetween(block.MeasureStart, block.MeasureEnd);
    block.NsMaker = block.EwMaker = QStringLiteral("(計器会社名を入力します)");
    block.NsSerial = block.EwSerial = QStringLiteral("(番号入力します)");
    block.NsCoef = block.EwCoef = 1;
    block.Sketch = {};
    block.PointNo = headerDefaults.PointName;
    block.Comment = instrument.Remark;
    return block;
}

XmlExpandSettings DefaultXmlExpandSettings(const XmlHeaderSettings& headerDefaults, const InstHeader& instrument)
{
    XmlExpandSettings block;
    block.MaxGrainSize = MissingValue;
    block.MovingPileDate = headerDefaults.TestStart;
    block.RecorderPileDate = headerDefaults.TestStart;
    block.MeasureStart = headerDefaults.TestStart;
    const QString place =
        instrument.InstallPlace.isEmpty() ? QStringLiteral("(杭の設置場所を入力します)") : instrument.InstallPlace;
    block.MovingPilePlace = place;
    block.RecorderPilePlace = place;
    block.RecorderPileSpec = QStringLiteral("(杭の仕様を入力します)");
    block.Sketch = {};
    block.PointNo = headerDefaults.PointName;
    block.Comment = instrument.Remark;
    return block;
}

namespace {

// The tiltmeter and the extensometer differ only in their table, their kind,
// their record's own block with its working copy, and how its period and
// defaults are found.
template <class Record, class Block, class DataTerm, class Defaults>
bool BeginSheetSettings(std::vector<Record>& table, int32_t index, int16_t kind, Block Record::*block, Block& current,
                        DataTerm dataTerm, Defaults defaults)
{
    if (index < 0 || size_t(index) >= table.size())
        return false;
    // The test code alone decides whether a record holds settings. With an empty code the other
    // stored fields are ignored and the defaults are used.
    if (!table[size_t(index)].XmlHeader.TestCode.isEmpty()) {
        CurXmlHeader = table[size_t(index)].XmlHeader;
        current = table[size_t(index)].*block;
    } else {
        double first = NoDate;
        double last = NoDate;
        // Taking the reading period may read the readings first.
        dataTerm(index, first, last);
        // Bound after dataTerm, so the defaults see the record as it stands once its readings have
        // been taken.
        const Record& record = table[size_t(index)];
        CurXmlHeader = DefaultXmlHeaderSettings(SheetInstrument(kind, record, first, last), OpenGenba);
        // The block's defaults take their dates and point name from CurXmlHeader, so the header
        // must be filled first.
        current = defaults(CurXmlHeader, record.Header);
    }
    // Set after both branches: a stored block carries the index it had when it was committed,
    // which is stale once rows of the table have moved.
    CurXmlHeader.Kind = kind;
    current.Index = index;
    return true;
}

template <class Record, class Block, class MarkModified>
bool CommitSheetSettings(std::vector<Record>& table, int32_t index, Block Record::*block, const Block& current,
                         MarkModified markModified)
{
    if (index < 0 || size_t(index) >= table.size())
        return false;
    // The target is the caller's index; the Index inside the working copy is not consulted.
    Record& record = table[size_t(index)];
    record.XmlHeader = CurXmlHeader;
    record.*block = current;
    markModified(record);
    return true;
}

} // namespace

bool BeginTiltXmlSettings(int32_t index)
{
    return BeginSheetSettings(TiltGauges, index, KindTilt, &TiltGaugeRecord::XmlTilt, CurXmlTilt,
                              TiltModule::GetTiltDataTerm, DefaultXmlTiltSettings);
}

bool BeginExpandXmlSettings(int32_t index)
{
    return BeginSheetSettings(ExpandGauges, index, KindExpand, &ExpandGaugeRecord::XmlExpand, CurXmlExpand,
                              ExpandModule::GetExpandDataTerm, DefaultXmlExpandSettings);
}

bool CommitTiltXmlSettings(int32_t index)
{
    return CommitSheetSettings(TiltGauges, index, &TiltGaugeRecord::XmlTilt, CurXmlTilt, TiltModule::MarkTiltModified);
}

bool CommitExpandXmlSettings(int32_t index)
{
    return CommitSheetSettings(ExpandGauges, index, &ExpandGaugeRecord::XmlExpand, CurXmlExpand,
                               ExpandModule::MarkExpandModified);
}

} // namespace XMLStandardModule

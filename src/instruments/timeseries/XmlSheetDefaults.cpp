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

bool BeginTiltXmlSettings(int32_t index)
{
    if (index < 0 || size_t(index) >= TiltGauges.size())
        return false;
    if (!TiltGauges[size_t(index)].XmlHeader.TestCode.isEmpty()) {
        CurXmlHeader = TiltGauges[size_t(index)].XmlHeader;
        CurXmlTilt = TiltGauges[size_t(index)].XmlTilt;
    } else {
        double first = NoDate;
        double last = NoDate;
        // Taking the reading period may read the readings first.
        TiltModule::GetTiltDataTerm(index, first, last);
        const TiltGaugeRecord& record = TiltGauges[size_t(index)];
        CurXmlHeader = DefaultXmlHeaderSettings(SheetInstrument(KindTilt, record, first, last), OpenGenba);
        CurXmlTilt = DefaultXmlTiltSettings(CurXmlHeader, record.Header);
    }
    CurXmlHeader.Kind = KindTilt;
    CurXmlTilt.Index = index;
    return true;
}

bool BeginExpandXmlSettings(int32_t index)
{
    if (index < 0 || size_t(index) >= ExpandGauges.size())
        return false;
    if (!ExpandGauges[size_t(index)].XmlHeader.TestCode.isEmpty()) {
        CurXmlHeader = ExpandGauges[size_t(index)].XmlHeader;
        CurXmlExpand = ExpandGauges[size_t(index)].XmlExpand;
    } else {
        double first = NoDate;
        double last = NoDate;
        ExpandModule::GetExpandDataTerm(index, first, last);
        const ExpandGaugeRecord& record = ExpandGauges[size_t(index)];
        CurXmlHeader = DefaultXmlHeaderSettings(SheetInstrument(KindExpand, record, first, last), OpenGenba);
        CurXmlExpand = DefaultXmlExpandSettings(CurXmlHeader, record.Header);
    }
    CurXmlHeader.Kind = KindExpand;
    CurXmlExpand.Index = index;
    return true;
}

bool CommitTiltXmlSettings(int32_t index)
{
    if (index < 0 || size_t(index) >= TiltGauges.size())
        return false;
    TiltGaugeRecord& record = TiltGauges[size_t(index)];
    record.XmlHeader = CurXmlHeader;
    record.XmlTilt = CurXmlTilt;
    TiltModule::MarkTiltModified(record);
    return true;
}

bool CommitExpandXmlSettings(int32_t index)
{
    if (index < 0 || size_t(index) >= ExpandGauges.size())
        return false;
    ExpandGaugeRecord& record = ExpandGauges[size_t(index)];
    record.XmlHeader = CurXmlHeader;
    record.XmlExpand = CurXmlExpand;
    ExpandModule::MarkExpandModified(record);
    return true;
}

} // namespace XMLStandardModule

/*
 * Builds, for one time-series kind, a set of functions that let text exchange work on that kind's
 * records without knowing their types. For picks the kind and hands its table, point converters
 * and module functions to the Fill templates, which store them as lambdas. Those lambdas reach a
 * record by its index in the kind's global table, while find looks one up by name. Readings cross
 * between the two sides as InstTextReading, with a date, up to three values and a remark. Nothing
 * is copied from the tables when the set is built, so each call sees the records as they are at
 * that moment.
 */
#include "exchange/InstTextSeries.h"

#include "files/InstHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

namespace {

// The parts of the access that differ only by record and reading type.
// `toText` and `fromText` carry a reading between its record form and the
// text form; `interval` and `digits` read the record.
template <class Record, class ToText, class FromText, class Resize, class Mark>
void Fill(InstTextSeries& s, std::vector<Record>& (*table)(), ToText toText, FromText fromText, Resize resize,
          Mark mark)
{
    // The table function is called anew each time and no record reference is kept, so the access
    // stays usable when the vector grows and moves its records. The index must be a valid position
    // in the table, since operator[] does not check it.
    s.count = [table](int32_t index) { return GaugeSeries::HeldCount(table()[size_t(index)]); };
    s.forEach = [table, toText](int32_t index, const std::function<void(const InstTextReading&)>& visit) {
        const Record& record = table()[size_t(index)];
        const int32_t n = GaugeSeries::HeldCount(record);
        // One reading object serves the whole loop and is overwritten for the next point, so a
        // visitor that wants to keep a reading must copy it. The visitor must not add or remove
        // points or records either, because the count and the record reference are taken once
        // before the loop.
        InstTextReading reading;
        for (int32_t i = 0; i < n; ++i) {
            toText(record.Points[size_t(i)], reading);
            visit(reading);
        }
    };
    s.insertBlock = [table, fromText, resize, mark](int32_t index, int32_t row, std::vector<InstTextReading>&& block) {
        Record& record = table()[size_t(index)];
        using Point = typename decltype(record.Points)::value_type;
        // The size is taken before the insertion, because the readings are moved out of the block
        // there.
        const int32_t added = int32_t(block.size());
        GaugeSeries::InsertPointsBlockWith(record, row, block, [&fromText](InstTextReading&& reading) {
            // Value-initialised, so a field of the point that fromText does not set still has a
            // defined value.
            Point point{};
            fromText(std::move(reading), point);
            return point;
        });
        // Runs once for the whole block, after the points are in, and is told how many were added:
        // 500 readings give one call with 500. The record is marked last, when points and resize
        // are both done.
        resize(record, added);
        mark(record);
    };
    s.markModified = [table, mark](int32_t index) { mark(table()[size_t(index)]); };
}

// Fills only the first value slot. The other two keep what the reading was constructed with, as no
// other converter touches the same reading object during a forEach.
void SingleToText(const ObservationPoint& p, InstTextReading& r)
{
    r.date = p.date;
    r.values[0] = p.value;
    r.remark = p.remark;
}

// The reading is consumed: its remark is moved into the point, and value slots 1 and 2 are
// ignored.
void SingleFromText(InstTextReading&& r, ObservationPoint& p)
{
    p.date = r.date;
    p.value = r.values[0];
    p.remark = std::move(r.remark);
}

// Fill and FillHeader take a function returning the table, so tables that are plain variables are
// wrapped here. The anchor load and clinopole modules already offer such a function, Gauges, and
// need no wrapper.
std::vector<TiltGaugeRecord>& TiltTable() { return TiltGauges; }
std::vector<ExpandGaugeRecord>& ExpandTable() { return ExpandGauges; }
std::vector<OtherGaugeRecord>& OtherTable() { return OtherGauges; }
std::vector<GpsGaugeRecord>& GpsTable() { return GpsGauges; }
std::vector<FlowMeterGaugeRecord>& FlowTable() { return FlowMeterModule::FlowMeterTable; }
std::vector<WaterGaugeRecord>& WaterTable() { return WaterModule::WaterRecords; }
std::vector<WeatherGaugeRecord>& WeatherTable() { return WeatherModule::WeatherRecords; }

// The header fields shared by the kinds whose record begins with the common header.
template <class Record>
void FillHeader(InstTextSeries& s, std::vector<Record>& (*table)(), int kind, auto interval)
{
    s.decimalDigits = [table, kind](int32_t index) { return InstTextSeriesAccess::DigitsOf(table()[size_t(index)].Header, kind); };
    // The field is read through a callable because its name differs between records, InputInterval
    // in some and InpType in others.
    s.inputInterval = [table, interval](int32_t index) { return int16_t(interval(table()[size_t(index)])); };
    // Zero is the general case; a kind that needs another offset must assign its own after this
    // call, or it is overwritten.
    s.writeOffset = [](int32_t) { return 0.0; };
}

} // namespace

namespace InstTextSeriesAccess {

// A negative count in the header means none was chosen, and the kind's default applies. Zero is a
// real choice: 0 gives 0, while -1 gives the default.
int16_t DigitsOf(const InstHeader& header, int kind)
{
    return int16_t(header.DecimalDigits >= 0 ? header.DecimalDigits : InstModule::GetDefaultDecimalDigits(kind));
}

InstTextSeries For(int16_t kind)
{
    InstTextSeries s;
    switch (kind) {
    case KindWater:
        s.find = [](const QString& name) { return WaterModule::FindWaterGauge(name, true); };
        FillHeader(s, &WaterTable, kind, [](const WaterGaugeRecord& r) { return r.InputInterval; });
        // Replaces the zero set by FillHeader just above, so the order of the two matters. With
        // PipeHeight 2.5, a gauge of PipeType 1 gives 2.5 and one of another type gives 0.0.
        s.writeOffset = [](int32_t index) {
            const WaterGaugeRecord& r = WaterModule::WaterRecords[size_t(index)];
            return r.PipeType == 1 ? r.Header.PipeHeight : 0.0;
        };
        Fill(s, &WaterTable, SingleToText, SingleFromText, WaterModule::ResizeWaterPoints,
             WaterModule::MarkWaterModified);
        break;
    case KindTilt:
        s.find = [](const QString& name) { return TiltModule::FindTiltGauge(name, true); };
        FillHeader(s, &TiltTable, kind, [](const TiltGaugeRecord& r) { return r.InpType; });
        Fill(
            s, &TiltTable,
            [](const TiltObservationPoint& p, InstTextReading& r) {
                r.date = p.Date;
                // Tilt has two values, so the third slot is explicitly missing; the way back reads
                // only the first two.
                r.values = {p.TiltNS, p.TiltEW, MissingValue};
                r.remark = p.Comment;
            },
            [](InstTextReading&& r, TiltObservationPoint& p) {
                p.Date = r.date;
                p.TiltNS = r.values[0];
                p.TiltEW = r.values[1];
                p.Comment = std::move(r.remark);
            },
            TiltModule::ResizeTiltPoints, TiltModule::MarkTiltModified);
        break;
    case KindExpand:
        s.find = [](const QString& name) { return ExpandModule::FindExpandGauge(name, true); };
        FillHeader(s, &ExpandTable, kind, [](const ExpandGaugeRecord& r) { return r.InpType; });
        Fill(s, &ExpandTable, SingleToText, SingleFromText, ExpandModule::ResizeExpandPoints,
             ExpandModule::MarkExpandModified);
        break;
    case KindOther:
        s.find = [](const QString& name) { return OtherModule::FindOtherGauge(name, true); };
        FillHeader(s, &OtherTable, kind, [](const OtherGaugeRecord& r) { return r.InpType; });
        Fill(s, &OtherTable, SingleToText, SingleFromText, OtherModule::ResizeOtherPoints,
             OtherModule::MarkOtherModified);
        break;
    case KindAnchorLdm:
        s.find = [](const QString& name) { return AnchorLdmModule::FindAnchorLdmGauge(name, true); };
        FillHeader(s, &AnchorLdmModule::Gauges, kind, [](const AnchorLdmGaugeRecord& r) { return r.InpType; });
        Fill(s, &AnchorLdmModule::Gauges, SingleToText, SingleFromText, AnchorLdmModule::ResizeAnchorLdmPoints,
             AnchorLdmModule::MarkAnchorLdmModified);
        break;
    case KindFlowMeter:
        s.find = [](const QString& name) { return FlowMeterModule::FindFlowMeterGauge(name, true); };
        FillHeader(s, &FlowTable, kind, [](const FlowMeterGaugeRecord& r) { return r.InputInterval; });
        Fill(s, &FlowTable, SingleToText, SingleFromText, FlowMeterModule::ResizeFlowMeterPoints,
             FlowMeterModule::MarkFlowMeterModified);
        break;
    case KindGps:
        s.find = [](const QString& name) { return GpsModule::FindGpsGauge(name, true); };
        FillHeader(s, &GpsTable, kind, [](const GpsGaugeRecord& r) { return r.InpType; });
        Fill(
            s, &GpsTable,
            [](const GpsObservationPoint& p, InstTextReading& r) {
                r.date = p.Date;
                // The slot order must be the same in both converters, or a reading written out and
                // read back would swap its axes.
                r.values = {p.X, p.Y, p.Z};
                r.remark = p.Comment;
            },
            [](InstTextReading&& r, GpsObservationPoint& p) {
                p.Date = r.date;
                p.X = r.values[0];
                p.Y = r.values[1];
                p.Z = r.values[2];
                p.Comment = std::move(r.remark);
            },
            GpsModule::ResizeGpsPoints, GpsModule::MarkGpsModified);
        break;
    case KindClinoPole:
        s.find = [](const QString& name) { return ClinoPoleModule::FindClinoPoleGauge(name, true); };
        FillHeader(s, &ClinoPoleModule::Gauges, kind, [](const ClinoPoleGaugeRecord& r) { return r.InpType; });
        Fill(
            s, &ClinoPoleModule::Gauges,
            [](const ClinoPoleObservationPoint& p, InstTextReading& r) {
                r.date = p.date;
                // The third slot carries the temperature here, not a third axis.
                r.values = {p.X, p.Y, p.Temperature};
                r.remark = p.remark;
            },
            [](InstTextReading&& r, ClinoPoleObservationPoint& p) {
                p.date = r.date;
                p.X = r.values[0];
                p.Y = r.values[1];
                p.Temperature = r.values[2];
                p.remark = std::move(r.remark);
            },
            ClinoPoleModule::ResizeClinoPolePoints, ClinoPoleModule::MarkClinoPoleModified);
        break;
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat:
        // The four weather kinds share one table, so the kind goes into the lookup along with the
        // name. Once the index is known, the rest works alike for all four.
        s.find = [kind](const QString& name) { return WeatherModule::FindWeatherGauge(kind, name, true); };
        // Taken from the record's own field as stored, with no fallback to a default by kind as in
        // DigitsOf. FillHeader is not used for these kinds, so interval and offset are set here
        // too.
        s.decimalDigits = [](int32_t index) { return WeatherModule::WeatherRecords[size_t(index)].DecDigits; };
        s.inputInterval = [](int32_t index) { return WeatherModule::WeatherRecords[size_t(index)].InputInterval; };
        s.writeOffset = [](int32_t) { return 0.0; };
        // kindText and scale are assigned for the weather kinds alone; for other kinds they stay
        // as constructed, so test them before calling.
        s.kindText = [](int32_t index) { return WeatherModule::WeatherRecords[size_t(index)].KindText; };
        s.scale = [](int32_t index, double& minimum, double& maximum, int16_t& intDigits, int16_t& decimals) {
            const WeatherGaugeRecord& r = WeatherModule::WeatherRecords[size_t(index)];
            minimum = r.ScaleMin;
            maximum = r.ScaleMax;
            intDigits = r.IntDigits;
            decimals = r.DecDigits;
        };
        Fill(s, &WeatherTable, SingleToText, SingleFromText, WeatherModule::ResizeWeatherPoints,
             WeatherModule::MarkWeatherModified);
        break;
    // A kind not listed above, such as a depth kind, gets the access back with none of its
    // functions assigned.
    default:
        break;
    }
    return s;
}

} // namespace InstTextSeriesAccess

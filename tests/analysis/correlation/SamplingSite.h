/*
 * Builds small in-memory instrument sites for the correlation tests. Fixture puts the shared
 * global state (kind registry, record tables, open site, effective rain cache) into a known
 * condition before each test and empties it again afterwards. Each typed helper first gets a slot
 * from Add and then fills the record at that slot of its kind's global table, so the reference it
 * returns is the stored record and a test may adjust it further. Series then describes which
 * instrument and which of its values the sampling code is to read. Point and survey counts leave
 * out the spare entries stored behind the data.
 */
#pragma once

// An open site in memory with the real instrument kinds registered, and
// helpers that add an instrument of a kind with the readings a test gives.

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/EffectiveRainCache.h"
#include "../../instruments/AllKindsSite.h"

#include "common/OleDate.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/GpsGaugeRecord.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <QString>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace SamplingSite {

// A date of the calendar, the time to the second.
inline double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    // The parts must name an existing date and time, because the result is dereferenced without a
    // check.
    return *OleDate::FromParts(year, month, day, hour, minute, second);
}

// An undated or missing reading is expressed in place, with NoDate or MissingValue, and still
// counts as a reading.
struct Reading {
    double date;
    double value;
};

// Gives one point more than there are readings: three readings make four points, while the callers
// set PointCount to 3. Empty input still gives the one spare.
inline std::vector<ObservationPoint> Points(const std::vector<Reading>& readings)
{
    std::vector<ObservationPoint> points;
    for (const Reading& r : readings)
        points.push_back({r.date, r.value, QString()});
    points.emplace_back(); // the spare behind the last reading, as the stores keep it
    return points;
}

// Holds no readings itself; kind and name must be those the instrument was added with. The
// defaults leave the sub-kind at -1 and the depth missing, for kinds that have a single value per
// date.
inline CDataScatter Series(int kind, const QString& name, int dataKind = 1, int subKind = -1,
                           double depth = MissingValue)
{
    CDataScatter series;
    series.FileKind = kind;
    series.fileName = name;
    series.DataKind = dataKind;
    series.DataSubKind = subKind;
    series.DataDepth = depth;
    return series;
}

// Every kind registered over an empty open site, nothing loaded on demand.
class Fixture : public ::testing::Test {
protected:
    // The order matters: the registry is emptied before the kinds are registered, and the tables
    // are cleared only after that, because ClearTables reaches them through the registered
    // descriptors.
    void SetUp() override
    {
        FileModule::LoadDynaActive = false;
        KindRegistry::Reset();
        AllKindsSite::RegisterAllKinds();
        ClearTables();
        OpenGenba = GenbaRecord{};
        // The cache lives outside the fixture, so values computed from an earlier test's readings
        // must not be found by this one.
        EffectiveRainCache::Clear();
    }

    void TearDown() override
    {
        // Has to come before the registry reset; with no descriptors left, the loop would find no
        // table to clear.
        ClearTables();
        KindRegistry::Reset();
        OpenGenba = GenbaRecord{};
        EffectiveRainCache::Clear();
    }

    // Walks all kind numbers and skips those without a descriptor, so it may be called with a
    // partly filled or empty registry.
    static void ClearTables()
    {
        for (int kind = 0; kind < InstrumentKindCount; ++kind)
            if (const KindDescriptor* ops = KindRegistry::Find(kind))
                ops->Clear();
    }

    // A new instrument of the kind; its slot in the kind's table.
    static int32_t Add(int kind, const QString& name)
    {
        // The kind must be registered, which SetUp takes care of. EXPECT is used because the
        // ASSERT macros return without a value and so do not compile in a function that returns a
        // slot. A kind without a descriptor is reported as a failure and yields -1, which is no
        // valid index for the callers.
        const KindDescriptor* ops = KindRegistry::Find(kind);
        EXPECT_NE(ops, nullptr) << kind;
        const int32_t slot = ops ? ops->New(name) : -1;
        EXPECT_GE(slot, 0) << kind;
        return slot;
    }

    static WaterGaugeRecord& AddWater(const QString& name, const std::vector<Reading>& readings)
    {
        WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(Add(KindWater, name))];
        // Replaces whatever points the new record came with, so the count below always matches the
        // given readings.
        gauge.Points = Points(readings);
        gauge.PointCount = int32_t(readings.size());
        gauge.Loaded = true;
        return gauge;
    }

    // A single-value record of a time-series kind (readings, count, coefficient).
    template <class Record>
    static Record& Fill(Record& record, const std::vector<Reading>& readings)
    {
        // Sets only what the single-value records have in common; a coefficient, where needed, is
        // left to the caller.
        record.Points = Points(readings);
        record.PointCount = int32_t(readings.size());
        return record;
    }

    // The coefficient stays as the new record has it; a test that needs another sets it through
    // the returned reference.
    static ExpandGaugeRecord& AddExpand(const QString& name, const std::vector<Reading>& readings)
    {
        return Fill(ExpandGauges[size_t(Add(KindExpand, name))], readings);
    }

    static OtherGaugeRecord& AddOther(const QString& name, const std::vector<Reading>& readings)
    {
        OtherGaugeRecord& gauge = Fill(OtherGauges[size_t(Add(KindOther, name))], readings);
        // A coefficient of 1 lets a test compare sampled values directly with the readings it
        // passed in.
        gauge.Coef = 1.0;
        return gauge;
    }

    // The kind is a parameter because the weather kinds share one table; it must be a kind whose
    // new slots index WeatherRecords.
    static WeatherGaugeRecord& AddWeather(int kind, const QString& name, int16_t interval,
                                          const std::vector<Reading>& readings)
    {
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords[size_t(Add(kind, name))];
        gauge.Points = Points(readings);
        gauge.PointCount = int32_t(readings.size());
        gauge.InputInterval = interval;
        gauge.Loaded = true;
        return gauge;
    }

    // Two components measured at the same time, which is why Points, made for one value per date,
    // cannot be used here.
    struct Tilt {
        double date;
        double ns;
        double ew;
    };
    static TiltGaugeRecord& AddTilt(const QString& name, int16_t valueMode, double coef, const std::vector<Tilt>& readings)
    {
        TiltGaugeRecord& gauge = TiltGauges[size_t(Add(KindTilt, name))];
        for (const Tilt& t : readings)
            gauge.Points.push_back({t.date, t.ns, t.ew, {}});
        // The spare point is added by hand and stays outside PointCount, as in Points.
        gauge.Points.emplace_back();
        gauge.PointCount = int32_t(readings.size());
        gauge.Coef = coef;
        gauge.Header.ValueMode = valueMode;
        return gauge;
    }

    // An inclinometer with one row per depth in each survey, the X and Y tilts
    // of survey i at depth j given (coefficient 1, so the tilt is
    // (reading 0° - reading 180°) / 2).
    static InclinoGaugeRecord& AddInclino(const QString& name, const std::vector<double>& dates,
                                          const std::vector<double>& depths,
                                          const std::vector<std::vector<std::pair<double, double>>>& tilts)
    {
        // The tilts need one row per date and in each row one pair per depth; they are indexed
        // without a check.
        InclinoGaugeRecord& gauge = InclinoModule::InclinoRecords[size_t(Add(KindInclino, name))];
        for (size_t i = 0; i < dates.size(); ++i) {
            InclinoSurvey survey;
            survey.SurveyDate = dates[i];
            survey.RowCount = int16_t(depths.size());
            for (size_t j = 0; j < depths.size(); ++j) {
                survey.Depth.push_back(depths[j]);
                // Doubling undoes the halving of the 0° and 180° difference: a tilt of 1.5 is
                // stored as 3.0 and 0.0, and (3.0 - 0.0) / 2 gives 1.5 again.
                survey.X0.push_back(2 * tilts[i][j].first);
                survey.X180.push_back(0.0);
                survey.Y0.push_back(2 * tilts[i][j].second);
                survey.Y180.push_back(0.0);
            }
            // All five columns grow by the same spare row, so they stay equally long: two depths
            // give three entries each with RowCount 2.
            for (auto* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
                column->push_back(MissingValue);
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = int32_t(dates.size());
        gauge.Loaded = true;
        return gauge;
    }

    // A pipe strain gauge of one direction (X readings only) with one row per
    // depth, the strain of survey i at depth j given (coefficient 1).
    static DistGaugeRecord& AddDist(const QString& name, const std::vector<double>& dates,
                                    const std::vector<double>& depths, const std::vector<std::vector<double>>& strains)
    {
        // The strains are indexed by survey and then by depth, so their sizes must match the dates
        // and depths.
        DistGaugeRecord& gauge = DistModule::DistGauges[size_t(Add(KindDist, name))];
        gauge.GaugeLayout = 0;
        for (size_t i = 0; i < dates.size(); ++i) {
            DistSurvey survey;
            survey.SurveyDate = dates[i];
            survey.RowCount = int16_t(depths.size());
            for (size_t j = 0; j < depths.size(); ++j) {
                survey.Depth.push_back(depths[j]);
                // Stored doubled against a zero reverse reading, as for the inclinometer: half the
                // difference of 0.8 and 0.0 is the strain 0.4.
                survey.XN.push_back(2 * strains[i][j]);
                survey.XR.push_back(0.0);
                // The unused direction still gets an entry per row, so that one row index fits
                // every column.
                survey.YN.push_back(MissingValue);
                survey.YR.push_back(MissingValue);
            }
            for (auto* column : {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR})
                column->push_back(MissingValue);
            gauge.Surveys.push_back(std::move(survey));
        }
        gauge.SurveyCount = int32_t(dates.size());
        gauge.Loaded = true;
        return gauge;
    }

    // A multi-layer gauge whose surveys hold one value at each depth.
    static StratumGaugeRecord& AddStratum(const QString& name, int16_t valueMode, const std::vector<double>& dates,
                                          const std::vector<double>& depths,
                                          const std::vector<std::vector<double>>& values)
    {
        // There must be a value list for each date, as long as the depths, since RowCount is taken
        // from the depths alone.
        StratumGaugeRecord& gauge = StratumModule::StratumRecords[size_t(Add(KindStratum, name))];
        gauge.Header.ValueMode = valueMode;
        for (size_t i = 0; i < dates.size(); ++i) {
            StratumSurvey survey;
            survey.SurveyDate = dates[i];
            survey.RowCount = int16_t(depths.size());
            survey.Depth = depths;
            survey.Value = values[i];
            // Appended after the copies, so the spare row lies behind RowCount and the caller's
            // lists stay unchanged.
            survey.Depth.push_back(MissingValue);
            survey.Value.push_back(MissingValue);
            gauge.Surveys.push_back(std::move(survey));
        }
        // Here a spare survey follows the real ones too, which the inclinometer and pipe strain
        // helpers do not add: two dates give three surveys and SurveyCount 2.
        gauge.Surveys.emplace_back();
        gauge.SurveyCount = int32_t(dates.size());
        gauge.Loaded = true;
        return gauge;
    }
};

} // namespace SamplingSite

/*
 * Fills the instrument modules' global tables with small made-up gauges and turns the finished
 * table back into text that a test can compare. A test first adds a gauge, which yields its index,
 * and then passes that index to the survey helpers or to KeepInclinoOnDisk. Counts are stored
 * beside the lists they describe, so the helpers set both together. An inclinometer's surveys have
 * to be complete before it is put on disk, because that step writes them out and then empties them
 * in memory. The caption and its clock work on two members of the fixture, which a test reads and
 * sets directly.
 */
#pragma once

// An open site for the all-instrument table: empty instrument tables, helpers
// that add instruments with readings, a caption that records what it shows on
// a clock the test moves, and the table's lines as text.

#include "InstrumentTables.h"

#include "analysis/correlation/SoukanAllTable.h"
#include "analysis/correlation/SoukanProgressCaption.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/OleDate.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsGaugeRecord.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

// The add helpers are static because they touch just the global tables; Progress is not, as its
// callbacks use this object's captions and tick.
class SoukanSiteTest : public InstrumentSiteTest {
protected:
    struct Reading {
        double date;
        double value;
    };

    // The list gets exactly one entry per reading, with an empty remark and no spare entry behind
    // the last. AddTilt differs in this.
    static std::vector<ObservationPoint> Points(const std::vector<Reading>& readings)
    {
        std::vector<ObservationPoint> points;
        for (const Reading& r : readings)
            points.push_back({.date = r.date, .value = r.value, .remark = {}});
        return points;
    }

    // Returns the gauge's position in WaterRecords. PointCount is set along with Points, since the
    // record does not derive one from the other.
    static int32_t AddWater(const QString& name, const std::vector<Reading>& readings)
    {
        const int32_t index = WaterModule::NewWaterGauge(name);
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        record.Points = Points(readings);
        record.PointCount = int32_t(readings.size());
        return index;
    }

    static int32_t AddOther(const QString& name, double coefficient, const std::vector<Reading>& readings)
    {
        const int32_t index = OtherModule::NewOtherGauge(name);
        OtherGaugeRecord& record = OtherGauges[size_t(index)];
        // The coefficient is only stored; the readings go in as given, not multiplied.
        record.Coef = coefficient;
        record.Points = Points(readings);
        record.PointCount = int32_t(readings.size());
        return index;
    }

    static int32_t AddExpand(const QString& name, int16_t valueMode, const std::vector<Reading>& readings)
    {
        const int32_t index = ExpandModule::NewExpandGauge(name);
        ExpandGaugeRecord& record = ExpandGauges[size_t(index)];
        // The value mode sits in the record's header, unlike the coefficient of the other gauges.
        record.Header.ValueMode = valueMode;
        record.Points = Points(readings);
        record.PointCount = int32_t(readings.size());
        return index;
    }

    // The index returned is a position in WeatherRecords, the table that holds the weather gauges.
    static int32_t AddRain(const QString& name, const std::vector<Reading>& readings)
    {
        const int32_t index = WeatherModule::NewRainGauge(name);
        WeatherGaugeRecord& record = WeatherModule::WeatherRecords[size_t(index)];
        record.Points = Points(readings);
        record.PointCount = int32_t(readings.size());
        return index;
    }

    // One tilt reading carries both directions under a single date.
    struct Tilt {
        double date;
        double ns;
        double ew;
    };
    static int32_t AddTilt(const QString& name, double coefficient, int16_t valueMode, const std::vector<Tilt>& readings)
    {
        const int32_t index = TiltModule::NewTiltGauge(name);
        TiltGaugeRecord& record = TiltGauges[size_t(index)];
        record.Coef = coefficient;
        record.Header.ValueMode = valueMode;
        for (const Tilt& t : readings)
            record.Points.push_back({.Date = t.date, .TiltNS = t.ns, .TiltEW = t.ew, .Comment = {}});
        // Counts the readings without the spare entry added next: two readings give PointCount 2
        // and three entries in Points.
        record.PointCount = int32_t(readings.size());
        record.Points.emplace_back();
        return index;
    }

    // One row of a depth survey: depth and the four readings (two for a multi-layer gauge).
    struct DepthRow {
        double depth;
        double a;
        // Readings left out stay missing, so a multi-layer row can be written as {depth, value}.
        double b = MissingValue;
        double c = MissingValue;
        double d = MissingValue;
    };
    // Spreads the rows over one list per reading: a goes to values[0], b to values[1] and so on.
    // Pass at most four lists, as a row has four readings. Each list ends up one longer than the
    // rows, so RowCount must come from the rows and not from a list.
    static void FillRows(std::vector<double>& depth, std::vector<std::vector<double>*> values,
                         const std::vector<DepthRow>& rows)
    {
        depth.clear();
        for (std::vector<double>* v : values)
            v->clear();
        for (const DepthRow& row : rows) {
            depth.push_back(row.depth);
            const double cells[] = {row.a, row.b, row.c, row.d};
            // Readings beyond the lists given are dropped, which is how a multi-layer gauge uses a
            // alone.
            for (size_t i = 0; i < values.size(); ++i)
                values[i]->push_back(cells[i]);
        }
        // The spare row behind the last.
        depth.push_back(MissingValue);
        for (std::vector<double>* v : values)
            v->push_back(MissingValue);
    }

    // The gauge must already exist at this index. Use the returned reference before adding another
    // survey to the same gauge, since growing the list may move its entries.
    static InclinoSurvey& AddInclinoSurvey(int32_t index, double date, double coefficient,
                                           const std::vector<DepthRow>& rows)
    {
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        InclinoSurvey& survey = record.Surveys.emplace_back();
        survey.SurveyDate = date;
        survey.Coefficient = coefficient;
        survey.RowCount = int16_t(rows.size());
        // The order of the lists fixes the meaning of a row: a is X0, b X180, c Y0 and d Y180.
        FillRows(survey.Depth, {&survey.X0, &survey.X180, &survey.Y0, &survey.Y180}, rows);
        // Taken after the append, so the new survey is counted; there is no spare survey behind
        // the last.
        record.SurveyCount = int32_t(record.Surveys.size());
        return survey;
    }

    static DistSurvey& AddDistSurvey(int32_t index, double date, double coefficient,
                                     const std::vector<DepthRow>& rows)
    {
        DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
        DistSurvey& survey = record.Surveys.emplace_back();
        survey.SurveyDate = date;
        survey.Coefficient = coefficient;
        survey.RowCount = int16_t(rows.size());
        // Here a row means XN, XR, YN, YR.
        FillRows(survey.Depth, {&survey.XN, &survey.XR, &survey.YN, &survey.YR}, rows);
        record.SurveyCount = int32_t(record.Surveys.size());
        return survey;
    }

    // A multi-layer survey has no coefficient here and takes depth and a from each row.
    static void AddStratumSurvey(int32_t index, double date, const std::vector<DepthRow>& rows)
    {
        StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
        StratumSurvey& survey = record.Surveys.emplace_back();
        survey.SurveyDate = date;
        survey.RowCount = int16_t(rows.size());
        FillRows(survey.Depth, {&survey.Value}, rows);
        record.SurveyCount = int32_t(record.Surveys.size());
    }

    // Writes the inclinometer to a file in `folder` and registers it as the
    // site load does with loading on demand on: its name and count known, its
    // surveys not read.
    static void KeepInclinoOnDisk(int32_t index, const QTemporaryDir& folder)
    {
        // The same version goes to the record writer and into the file's header, so that header
        // and body agree.
        const QString version = QStringLiteral("7.03.000");
        BinaryWriter body;
        // ASSERT_TRUE leaves this helper on a failure, before the record is changed, but does not
        // stop the calling test.
        ASSERT_TRUE(InclinoModule::WriteInclinoRecord(body, index, version));
        const QString path = folder.filePath(QStringLiteral("B%1.icl").arg(index));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Signature, version and body follow one another without a separator.
        file.write(QByteArray(DataFileSignature::Inclino) + version.toLatin1() + body.Data());
        file.close();
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        // The surveys may go only now that they are in the file. SurveyCount is left alone, so the
        // number of surveys stays known.
        record.Surveys.clear();
        record.DataPath = path;
        record.Loaded = false;
        // This switch holds for the whole program, not for this gauge alone.
        FileModule::LoadDynaActive = true;
    }

    // Every caption shown, on a clock that stands still unless a test moves it.
    SoukanProgressCaption Progress()
    {
        // Both callbacks hold this fixture, so the caption must not outlive it. The clock reads
        // tick afresh at each call, so a test moves time by assigning to it.
        return SoukanProgressCaption([this](const QString& caption) { captions << caption; },
                                     [this] { return tick; });
    }

    // Header lines come first, then the rows. They are decoded from CP932, so tests can compare
    // them with ordinary string literals.
    static QStringList Lines(const SoukanAllModule::SoukanTable& table)
    {
        QStringList lines;
        for (const QByteArray& line : table.HeaderLines)
            lines << Cp932::Decode(line);
        for (const QByteArray& line : table.RowTexts)
            lines << Cp932::Decode(line);
        return lines;
    }

    // Every column chosen.
    static SoukanColumnList AllChosen(SoukanColumnList columns)
    {
        // The list came in by value, so the caller's own marks do not change.
        for (SoukanColumnRecord& column : columns)
            column.Chosen = true;
        return columns;
    }

    // Captions in the order they were shown, repeats included.
    QStringList captions;
    int64_t tick = 0;
};

#pragma once

// An inclinometer whose surveys lean as a test says, and its data file as the
// main program's own writer makes it.

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// Surveys 30 days apart from day 45000, one row per depth: the X readings
// ±lean(survey, row), the Y readings half of them.
inline InclinoGaugeRecord LeaningBorehole(const QString& name, int surveys, const std::vector<double>& depths,
                                          const std::function<double(int survey, size_t row)>& lean)
{
    InclinoGaugeRecord record;
    record.Header.Name = name;
    record.Loaded = true;
    for (int s = 0; s < surveys; ++s) {
        InclinoSurvey survey;
        survey.SurveyDate = 45000.0 + 30 * s;
        survey.RowCount = int16_t(depths.size());
        survey.Depth = depths;
        for (size_t r = 0; r < depths.size(); ++r) {
            const double x = lean(s, r);
            survey.X0.push_back(x);
            survey.X180.push_back(-x);
            survey.Y0.push_back(x / 2);
            survey.Y180.push_back(-x / 2);
        }
        for (auto* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
            column->push_back(MissingValue);
        record.Surveys.push_back(survey);
    }
    record.SurveyCount = surveys;
    return record;
}

// The whole data file of the one inclinometer; empty when the writer refuses it.
inline QByteArray InclinoFileBytes(const InclinoGaugeRecord& record, const QString& version = QStringLiteral("7.03.000"))
{
    InclinoModule::InclinoRecords = {record};
    BinaryWriter writer;
    FileModule::WriteFileHeader(writer, version, KindDataSignature(KindInclino));
    const bool written = InclinoModule::WriteInclinoRecord(writer, 0, version);
    InclinoModule::InclinoRecords.clear();
    return written ? writer.Data() : QByteArray();
}

#pragma once

#include "common/Values.h"
#include "instruments/inclinometer/correction/CDeviationStdSetting.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"

#include <QString>

#include <cstdint>
#include <memory>

class BinaryReader;
class BinaryWriter;

// The correction settings of one inclinometer, saved as the last field of its
// data file's body (format "4.90.000" on): the verification standard, the
// survey pitch, the immovable layer, the twist tables and one row per survey.
class CTaoreNejireHoseiInfo {
public:
    // True for equal settings: the fields, the standard, the twist tables and
    // the saved fields of the per-survey rows (dates and drift requests), so
    // that a change to any of what is saved counts as a change.
    bool Equal(const CTaoreNejireHoseiInfo& other) const;

    // Reads the record at the reader's position. Mode and version are handed
    // on and not used. On a read error (DataFileError) the record is left as it was.
    void FileLoad(BinaryReader& reader, int32_t mode = 0, const QString& version = {});
    // Appends the record; nothing is appended when a field cannot be written
    // (DataFileError).
    void FileSave(BinaryWriter& writer, int32_t mode = 0, const QString& version = {}) const;

    // Contents replaced, member objects kept; per-survey rows cloned.
    void CopyFrom(const CTaoreNejireHoseiInfo& source);
    std::unique_ptr<CTaoreNejireHoseiInfo> Clone() const;
    // As CopyFrom and Clone, leaving the per-survey table out.
    void CopyFromWithoutHoseiInfoTable(const CTaoreNejireHoseiInfo& source);
    std::unique_ptr<CTaoreNejireHoseiInfo> CloneWithoutHoseiInfoTable() const;

    QString GuageTypeName;
    CDeviationStdSetting DeviationStdSetting;
    double ExtraPipeLength = MissingValue; // m; rows shallower are not verified
    double SurveyPitch = 0.5;              // m
    double UpperImmovableLayer = MissingValue;
    double LowerImmovableLayer = MissingValue;
    int16_t CanNejireHosei = 0; // any value but 0 is on
    CNejireHoseiTable NejireHoseiValues;
    CNejireHoseiTable NejireHoseiCalcValues;
    CHoseiInfoTable HoseiInfoTable;
};

/*
 * Turns inclinometer records into the bytes of their data file and back, in the layout that the
 * version text selects. The same Holds tests steer reading and writing, so a field added on one
 * side needs the same test at the same place on the other. A read fills a fresh record that
 * replaces the old one only after the body has been read without an exception. With loading on
 * demand, the first read can stop after the survey count, and EnsureInclinoLoaded later has the
 * whole body read. Writing passes through SurveyRecordFile::WriteWhole, which is given the body as
 * a lambda.
 */
#include "instruments/inclinometer/store/InclinoModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/TypeModule.h"
#include "files/DoubleArrayBlock.h"
#include "files/GenbaModule.h"
#include "files/LoadOnDemand.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"
#include "instruments/inclinometer/store/InclinoCorrectionLink.h"
#include "instruments/inclinometer/store/SurveyRecordFile.h"

#include <new>

namespace {

// Versions are compared as text.
bool HoldsCasingTiltFields(const QString& version) { return version >= QLatin1String("2.00.000"); }
// Strictly later than this version: a 2.02.902 file still has the 16-bit count, although it
// already holds the input interval.
bool HoldsLongSurveyCount(const QString& version) { return version > QLatin1String("2.02.902"); }
bool HoldsInclinoInputInterval(const QString& version) { return version >= QLatin1String("2.02.901"); }
bool HoldsUsePreviousReading(const QString& version) { return version >= QLatin1String("4.00.004"); }
bool HoldsCorrectionSettings(const QString& version) { return version >= QLatin1String("4.90.000"); }
bool HoldsWholeSurveyRecords(const QString& version) { return version >= QLatin1String("5.90.000"); }

// The fewest bytes a survey takes in the layout of `version`: no rows and empty texts.
qsizetype SmallestInclinoSurvey(const QString& version)
{
    // 42 bytes: date 8, row count 2, five arrays of 2, coefficient 8, three texts of 2 and
    // correction depth 8.
    if (HoldsWholeSurveyRecords(version))
        return 8 + 2 + 5 * 2 + 8 + 3 * 2 + 8;
    // Without rows this layout stores nothing for the columns, which leaves 24 bytes, or 32 with
    // the correction depth.
    return 8 + 2 + 8 + 3 * 2 + (HoldsCasingTiltFields(version) ? 8 : 0);
}

constexpr qsizetype InclinoRowBytes = 5 * 8;

const QString& BadInclinoArray()
{
    static const QString message = QStringLiteral("配列の形式が正しくありません。");
    return message;
}

const QString& LargeInclinoArray()
{
    static const QString message = QStringLiteral("配列が大きすぎます。");
    return message;
}

// A column that holds its rows but lacks the spare after them gets one.
void AddMissingInclinoSpare(InclinoSurvey& survey)
{
    if (survey.RowCount <= 0)
        return;
    // With RowCount 3 a column of 3 elements grows to 4, the last one missing; a column that
    // already has 4 or more is left alone.
    const size_t needed = size_t(survey.RowCount) + 1;
    for (std::vector<double>* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
        if (column->size() < needed)
            column->resize(needed, MissingValue);
}

void ReadInclinoSurvey(BinaryReader& file, InclinoSurvey& survey, const QString& version)
{
    survey = InclinoSurvey{};
    survey.SurveyDate = file.ReadDate();
    survey.RowCount = file.ReadInt16();
    if (survey.RowCount < 0)
        throw DataFileError(QStringLiteral("件数が正しくありません。"));
    // The two layouts differ in more than the columns: texts here are byte-count strings, in the
    // older layout length strings, so the branches cannot share the reads that follow the rows.
    if (HoldsWholeSurveyRecords(version)) {
        DoubleArrayBlock::ReadColumns(file, survey.RowCount,
                                      {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180},
                                      BadInclinoArray());
        survey.Coefficient = file.ReadDouble();
        survey.Remark1 = file.ReadByteCountString();
        survey.Remark2 = file.ReadByteCountString();
        survey.Note = file.ReadByteCountString();
        survey.CorrectionDepth = file.ReadDouble();
        AddMissingInclinoSpare(survey);
        return;
    }
    const int16_t rows = survey.RowCount;
    // Checked before the columns are allocated, at 40 bytes a row: 100 rows stand for 4000 bytes
    // of file.
    file.CheckCount(rows, InclinoRowBytes);
    if (rows > 0) {
        // One element more than the rows, all missing at first. The loop fills only the first
        // RowCount elements, so the spare keeps MissingValue; with no rows the columns stay empty.
        for (std::vector<double>* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
            column->assign(size_t(rows) + 1, MissingValue);
        // Stored row by row, the five values of one row together, whereas the whole-record layout
        // stores column after column.
        for (size_t r = 0; r < size_t(rows); ++r) {
            survey.Depth[r] = file.ReadDouble();
            survey.X0[r] = file.ReadDouble();
            survey.X180[r] = file.ReadDouble();
            survey.Y0[r] = file.ReadDouble();
            survey.Y180[r] = file.ReadDouble();
        }
    }
    survey.Coefficient = file.ReadDouble();
    survey.Remark1 = file.ReadLengthString();
    survey.Remark2 = file.ReadLengthString();
    survey.Note = file.ReadLengthString();
    survey.CorrectionDepth = HoldsCasingTiltFields(version) ? file.ReadDouble() : MissingValue;
}

// Bounded by the column's own size, so a column shorter than RowCount is not read past its end.
double InclinoCell(const std::vector<double>& column, size_t r)
{
    return r < column.size() ? column[r] : MissingValue;
}

void WriteInclinoSurvey(BinaryWriter& file, const InclinoSurvey& survey, const QString& version)
{
    file.WriteDate(survey.SurveyDate);
    file.WriteInt16(survey.RowCount);
    if (HoldsWholeSurveyRecords(version)) {
        // Each column is handed over whole, its spare included, and the readings are not rounded
        // as they are in the older layout.
        for (const std::vector<double>* column : {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180})
            DoubleArrayBlock::Write(file, *column, LargeInclinoArray());
        file.WriteDouble(survey.Coefficient);
        file.WriteByteCountString(survey.Remark1);
        file.WriteByteCountString(survey.Remark2);
        file.WriteByteCountString(survey.Note);
        file.WriteDouble(survey.CorrectionDepth);
        return;
    }
    // Field by field, readings to three decimals; a row an array lacks is missing.
    for (size_t r = 0; r < size_t(std::max<int16_t>(survey.RowCount, 0)); ++r) {
        file.WriteDouble(InclinoCell(survey.Depth, r));
        // A reading of 1.23456 is stored as 1.235; the depth above keeps its full precision.
        file.WriteDouble(TypeModule::RoundHalfUp(InclinoCell(survey.X0, r), 3));
        file.WriteDouble(TypeModule::RoundHalfUp(InclinoCell(survey.X180, r), 3));
        file.WriteDouble(TypeModule::RoundHalfUp(InclinoCell(survey.Y0, r), 3));
        file.WriteDouble(TypeModule::RoundHalfUp(InclinoCell(survey.Y180, r), 3));
    }
    file.WriteDouble(survey.Coefficient);
    file.WriteLengthString(survey.Remark1);
    file.WriteLengthString(survey.Remark2);
    file.WriteLengthString(survey.Note);
    if (HoldsCasingTiltFields(version))
        file.WriteDouble(survey.CorrectionDepth);
}

// Reads the body into `record`, which the caller discards when this throws.
void ReadInclinoBody(BinaryReader& file, InclinoGaugeRecord& record, const QString& version, const QString& path)
{
    // Set before the header is read, so the default stands wherever that read leaves the digits
    // untouched.
    record.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(KindInclino);
    InstModule::ReadInstHeader(file, record.Header, version, GenbaModule::GetGenbaSignature());
    record.Memo = file.ReadLengthString();
    if (HoldsCasingTiltFields(version))
        record.CasingTiltCorrection = file.ReadInt16();
    const int32_t count = HoldsLongSurveyCount(version) ? file.ReadInt32() : file.ReadInt16();
    // Also checked when the surveys stay on disk: callers loop over the count.
    file.CheckCount(count, SmallestInclinoSurvey(version));
    record.SurveyCount = count;

    // Registering ends here, before the surveys. The current date, input interval,
    // previous-reading flag and correction settings lie behind them in the file, so these keep the
    // values the record had before.
    if (!path.isEmpty() && FileModule::LoadDynaActive) {
        record.Surveys.clear();
        record.DataPath = path;
        record.Loaded = false;
        record.Unsaved = false;
        return;
    }

    std::vector<InclinoSurvey> surveys(static_cast<size_t>(count));
    for (InclinoSurvey& survey : surveys)
        ReadInclinoSurvey(file, survey, version);
    record.Surveys = std::move(surveys);
    record.CurrentDate = file.ReadDate();
    if (HoldsInclinoInputInterval(version))
        record.InputInterval = file.ReadInt16();
    if (HoldsUsePreviousReading(version))
        record.UsePreviousReading = file.ReadInt16();
    // Each read puts a new object in place and never changes the old one, which the caller's
    // record still shares until the read has succeeded.
    record.CorrectionSettings = HoldsCorrectionSettings(version) ? InclinoCorrectionLink::LoadSettings(file, version)
                                                                 : InclinoCorrectionLink::NewSettings();
    // An older layout is rewritten in the current one at the next save.
    record.Unsaved = !HoldsWholeSurveyRecords(version);
    record.Loaded = true;
}

} // namespace

namespace InclinoModule {

bool ReadInclinoRecord(BinaryReader& file, InclinoGaugeRecord& record, const QString& version, const QString& path)
{
    // All reading goes into this separate record; an exception half-way through the surveys
    // therefore leaves the caller's record untouched. SurveyCount and Surveys start empty here, as
    // the body supplies the count.
    InclinoGaugeRecord read;
    // Everything but the surveys, which the read replaces (or leaves on disk).
    read.Header = record.Header;
    read.Memo = record.Memo;
    read.CurrentDate = record.CurrentDate;
    read.Unsaved = record.Unsaved;
    read.CasingTiltCorrection = record.CasingTiltCorrection;
    read.InputInterval = record.InputInterval;
    read.UsePreviousReading = record.UsePreviousReading;
    read.CorrectionSettings = record.CorrectionSettings;
    read.DataPath = record.DataPath;
    read.Loaded = record.Loaded;
    read.Revision = record.Revision;
    read.Changed = record.Changed;
    try {
        ReadInclinoBody(file, read, version, path);
    } catch (const DataFileError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false; // more than memory holds: unreadable like a damaged file
    }
    record = std::move(read);
    return true;
}

bool WriteInclinoRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (index < 0 || size_t(index) >= InclinoRecords.size())
        return false;
    InclinoGaugeRecord& record = InclinoRecords[size_t(index)];
    // One value serves both WriteWhole and the count field, so they agree on the width; a 16-bit
    // count ends at 32767.
    const bool longCount = HoldsLongSurveyCount(version);
    return SurveyRecordFile::WriteWhole(file, record, longCount, [&](BinaryWriter& body) {
        // The defaults are put into the record itself, so memory afterwards holds the same
        // settings object that is written.
        if (HoldsCorrectionSettings(version) && !record.CorrectionSettings)
            record.CorrectionSettings = InclinoCorrectionLink::NewSettings();
        // From here on the order must mirror ReadInclinoBody field for field, since the fields
        // carry no tags and a shift would misread everything after it.
        InstModule::WriteInstHeader(body, record.Header, version);
        body.WriteLengthString(record.Memo);
        if (HoldsCasingTiltFields(version))
            body.WriteInt16(record.CasingTiltCorrection);
        SurveyRecordFile::WriteSurveyCount(body, record.SurveyCount, longCount);
        for (const InclinoSurvey& survey : record.Surveys)
            WriteInclinoSurvey(body, survey, version);
        body.WriteDate(record.CurrentDate);
        if (HoldsInclinoInputInterval(version))
            body.WriteInt16(record.InputInterval);
        if (HoldsUsePreviousReading(version))
            body.WriteInt16(record.UsePreviousReading);
        if (HoldsCorrectionSettings(version))
            InclinoCorrectionLink::SaveSettings(body, record.CorrectionSettings, version);
    });
}

bool EnsureInclinoLoaded(int32_t index)
{
    if (index < 0 || size_t(index) >= InclinoRecords.size())
        return false;
    // An unknown version is not read: the next use tries again.
    return SurveyRecordFile::LoadWaiting(InclinoRecords[size_t(index)], DataFileSignature::Inclino, true,
                                         [](BinaryReader& file, InclinoGaugeRecord& record, const QString& version) {
                                             // The empty path makes ReadInclinoBody go on to the
                                             // surveys; with a path and loading on demand active
                                             // it would merely register the record again.
                                             return ReadInclinoRecord(file, record, version, QString());
                                         });
}

} // namespace InclinoModule

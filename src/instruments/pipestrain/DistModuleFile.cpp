/*
 * Reads and writes the body of a pipe strain gauge file in the layout that its version text
 * selects. Surveys have two layouts: the older field form stores values row by row, the record
 * form stores each column as one array. Reading fills a copy of the record and replaces the
 * original only on success; errors inside are thrown and become false at ReadDistRecord. With
 * loading on demand the first read stops after the survey count, and EnsureDistLoaded later reads
 * the same body again to its end. Reader and writer must keep the same order of fields, since
 * nothing in the body names them.
 */
#include "instruments/pipestrain/DistModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/DebugLib.h"
#include "files/DoubleArrayBlock.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"
#include "files/XmlHeaderSettings.h"
#include "instruments/inclinometer/store/SurveyRecordFile.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"

#include <new>

namespace {

// Versions are compared as text: "01.04.27" sorts below "1.07.000".
bool DistHoldsLongSurveyCount(const QString& version) { return version > QLatin1String("2.02.902"); }
// Selects more than the survey layout: SmallestDistSurvey depends on it too, and a gauge read from
// an older layout is marked unsaved.
bool DistHoldsRecordForm(const QString& version) { return version >= QLatin1String("5.90.000"); }
bool DistHoldsDepthOptions(const QString& version) { return version >= QLatin1String("4.00.001"); }
bool DistHoldsUseFollow(const QString& version) { return version >= QLatin1String("4.00.004"); }

// Of the known versions only "1.00.000" lacks the input interval.
bool DistHoldsInputInterval(const QString& version)
{
    // The short versions are listed one by one because text order cannot separate them: "01.04.27"
    // sorts below "1.00.000", though it has the interval and the latter lacks it.
    return version == QLatin1String("1.07.000") || version == QLatin1String("01.04.27") ||
           version == QLatin1String("1.10.000") || version == QLatin1String("1.12.000") ||
           version >= QLatin1String("2.00.000");
}

// The smallest survey: date, row count, coefficient and three empty texts;
// the record form adds five empty arrays.
qsizetype SmallestDistSurvey(const QString& version)
{
    // Each empty text or array counts 2 bytes. That gives 24 bytes in the field form and 34 in the
    // record form, a lower bound used to test a survey count before memory is taken for it.
    return 8 + 2 + 8 + 3 * 2 + (DistHoldsRecordForm(version) ? 5 * 2 : 0);
}

// One row in the field form: five doubles of 8 bytes, 40 in all.
constexpr qsizetype DistRowBytes = 5 * 8;

std::vector<double>* DistSurveyColumns(DistSurvey& survey, size_t c)
{
    // The order Depth, XN, XR, YN, YR is the order in the file. Changing it here or in the const
    // version below would exchange columns in saved data.
    std::vector<double>* columns[] = {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR};
    return columns[c];
}

const std::vector<double>& DistSurveyColumn(const DistSurvey& survey, size_t c)
{
    const std::vector<double>* columns[] = {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR};
    return *columns[c];
}

void ThrowBadDistSurvey()
{
    throw DataFileError(QStringLiteral("パイプ式歪計の観測データが正しくありません。"));
}

void ReadDistSurveyFields(BinaryReader& file, DistSurvey& survey)
{
    survey.SurveyDate = file.ReadDate();
    const int16_t rows = file.ReadInt16();
    // A negative count would become a huge size once converted to size_t, so it ends the read. The
    // exception is caught in ReadDistRecord.
    if (rows < 0)
        ThrowBadDistSurvey();
    survey.RowCount = rows;
    if (rows > 0) {
        // The count is tested against 40 bytes a row before the columns are allocated, so that a
        // damaged count is noticed first.
        file.CheckCount(rows, DistRowBytes);
        // One cell more than the rows: the loop below fills the first `rows` cells and the last
        // stays missing as the spare.
        for (size_t c = 0; c < 5; ++c)
            DistSurveyColumns(survey, c)->assign(size_t(rows) + 1, MissingValue);
        // Values are interleaved: two rows are stored as the five values of row 0, then the five
        // of row 1. The record form stores all depths first, then all XN and so on.
        for (size_t r = 0; r < size_t(rows); ++r)
            for (size_t c = 0; c < 5; ++c)
                (*DistSurveyColumns(survey, c))[r] = file.ReadDouble();
    } else {
        for (size_t c = 0; c < 5; ++c)
            DistSurveyColumns(survey, c)->clear();
    }
    survey.Coefficient = file.ReadDouble();
    survey.CoefText1 = file.ReadLengthString();
    survey.CoefText2 = file.ReadLengthString();
    survey.Remark = file.ReadLengthString();
}

void ReadDistSurveyRecord(BinaryReader& file, DistSurvey& survey)
{
    survey.SurveyDate = file.ReadDate();
    const int16_t rows = file.ReadInt16();
    if (rows < 0)
        ThrowBadDistSurvey();
    survey.RowCount = rows;
    // The columns are read as separate arrays, with the row count passed along so they can be held
    // against it.
    DoubleArrayBlock::ReadColumns(file, rows, {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR},
                                  QStringLiteral("パイプ式歪計の観測データが正しくありません。"));
    // Every column holds the rows; each is cut or given its spare to fit them.
    if (rows > 0) {
        for (size_t c = 0; c < 5; ++c)
            DistSurveyColumns(survey, c)->resize(size_t(rows) + 1, MissingValue);
    }
    survey.Coefficient = file.ReadDouble();
    // The record form stores its texts differently from the field form, so the two string readers
    // are not interchangeable.
    survey.CoefText1 = file.ReadByteCountString();
    survey.CoefText2 = file.ReadByteCountString();
    survey.Remark = file.ReadByteCountString();
}

void ReadDistBody(BinaryReader& file, DistGaugeRecord& record, const QString& version, const QString& path)
{
    // The default goes in before the header is read; set afterwards, it would replace a value
    // taken from the file.
    record.Header.DecimalDigits = InstModule::GetDefaultDecimalDigits(KindDist);
    InstModule::ReadInstHeader(file, record.Header, version, GenbaModule::GetGenbaSignature());
    record.Memo = file.ReadLengthString();
    // The count takes 2 bytes up to version 2.02.902 and 4 bytes after it. Reading the wrong width
    // would shift every field that follows.
    const int32_t count = DistHoldsLongSurveyCount(version) ? file.ReadInt32() : file.ReadInt16();
    // Also checked when the surveys stay on disk: callers loop over the count.
    file.CheckCount(count, SmallestDistSurvey(version));
    record.SurveyCount = count;

    // The read ends here with the count known and Surveys empty, the state in which
    // DistSurveysHeld gives 0. The path is kept for the later read, and Loaded = false marks the
    // gauge as waiting. An empty path forces a full read even while loading on demand is active.
    if (!path.isEmpty() && FileModule::LoadDynaActive) {
        record.Surveys.clear();
        record.DataPath = path;
        record.Loaded = false;
        record.Unsaved = false;
        return;
    }

    const bool recordForm = DistHoldsRecordForm(version);
    // All surveys are made at once, which is acceptable because the count has passed CheckCount
    // above.
    std::vector<DistSurvey> surveys(static_cast<size_t>(count));
    for (DistSurvey& survey : surveys) {
        if (recordForm)
            ReadDistSurveyRecord(file, survey);
        else
            ReadDistSurveyFields(file, survey);
    }
    record.Surveys = std::move(surveys);
    record.CurrentDate = file.ReadDate();
    record.GaugeLayout = file.ReadInt16();
    // When the layout lacks a field, as here or with UseFollow below, the record keeps the value
    // it had before the read.
    if (DistHoldsInputInterval(version))
        record.InputInterval = file.ReadInt16();
    if (XMLStandardModule::HoldsXmlSettings(version)) {
        XMLStandardModule::ReadXmlHeaderSettings(file, version, record.XmlHeader);
        DistXml::ReadXmlDistSettings(file, version, record.XmlDist);
    }
    if (DistHoldsDepthOptions(version)) {
        // Loaded into a new table rather than the present one, which the caller's record still
        // shares with this copy. A failed read would otherwise leave that record with altered
        // options.
        auto options = std::make_shared<CDistDepthOptionTable>();
        options->Load(file, version);
        record.DepthOptions = std::move(options);
    } else {
        DistModule::SetDefaultDepthOptions(record);
    }
    if (DistHoldsUseFollow(version))
        record.UseFollow = file.ReadBool();
    // A file in the field form is rewritten in the record form at the next save.
    record.Unsaved = !recordForm;
    record.Loaded = true;
}

void WriteDistSurveyFields(BinaryWriter& file, const DistSurvey& survey)
{
    file.WriteDate(survey.SurveyDate);
    // A negative row count is written as 0, because the reader rejects a negative one.
    const int16_t rows = std::max<int16_t>(survey.RowCount, 0);
    file.WriteInt16(rows);
    for (size_t r = 0; r < size_t(rows); ++r) {
        for (size_t c = 0; c < 5; ++c) {
            const std::vector<double>& column = DistSurveyColumn(survey, c);
            // A column shorter than the row count is filled up with missing values. Each row must
            // have its five values, or the reader would take later fields for readings.
            file.WriteDouble(r < column.size() ? column[r] : MissingValue);
        }
    }
    file.WriteDouble(survey.Coefficient);
    file.WriteLengthString(survey.CoefText1);
    file.WriteLengthString(survey.CoefText2);
    file.WriteLengthString(survey.Remark);
}

void WriteDistSurveyRecord(BinaryWriter& file, const DistSurvey& survey)
{
    file.WriteDate(survey.SurveyDate);
    file.WriteInt16(std::max<int16_t>(survey.RowCount, 0));
    for (size_t c = 0; c < 5; ++c) {
        // The whole vector is passed, spare included, so an array may be longer than the row count
        // written before it. Reading resizes each column to the rows plus one.
        DoubleArrayBlock::Write(file, DistSurveyColumn(survey, c),
                                QStringLiteral("パイプ式歪計の観測データが大きすぎます。"));
    }
    file.WriteDouble(survey.Coefficient);
    file.WriteByteCountString(survey.CoefText1);
    file.WriteByteCountString(survey.CoefText2);
    file.WriteByteCountString(survey.Remark);
}

} // namespace

namespace DistModule {

bool ReadDistRecord(BinaryReader& file, DistGaugeRecord& record, const QString& version, const QString& path)
{
    // Pipe strain files are the largest; their reads and writes are timed.
    DebugLib_::Instance().CountStart(0, false);
    // Work is done on a copy because the body is filled in step by step: an error halfway would
    // otherwise leave new header fields beside old surveys.
    DistGaugeRecord read = record;
    try {
        ReadDistBody(file, read, version, path);
    } catch (const DataFileError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false; // more than memory holds: unreadable like a damaged file
    }
    record = std::move(read);
    DebugLib_::Instance().CountResult(0, QStringLiteral("LoadDist()"));
    return true;
}

bool WriteDistRecord(BinaryWriter& file, int32_t index, const QString& version)
{
    if (index < 0 || size_t(index) >= DistGauges.size())
        return false;
    DebugLib_::Instance().CountStart(0, false);
    DistGaugeRecord& record = DistGauges[size_t(index)];
    // Decided once and used twice, for WriteWhole and for the count itself, so that both go by the
    // same width.
    const bool longCount = DistHoldsLongSurveyCount(version);
    // The body is passed as a function that WriteWhole can call. The field order inside must match
    // ReadDistBody: header, memo, count, surveys, current date, layout, interval, then the parts
    // that depend on the version.
    const bool written = SurveyRecordFile::WriteWhole(file, record, longCount, [&](BinaryWriter& body) {
        InstModule::WriteInstHeader(body, record.Header, version);
        body.WriteLengthString(record.Memo);
        SurveyRecordFile::WriteSurveyCount(body, record.SurveyCount, longCount);
        const bool recordForm = DistHoldsRecordForm(version);
        // The loop goes over Surveys while the count comes from SurveyCount, so the two must agree
        // for the file to be read back.
        for (const DistSurvey& survey : record.Surveys) {
            if (recordForm)
                WriteDistSurveyRecord(body, survey);
            else
                WriteDistSurveyFields(body, survey);
        }
        body.WriteDate(record.CurrentDate);
        body.WriteInt16(record.GaugeLayout);
        body.WriteInt16(record.InputInterval);
        if (XMLStandardModule::HoldsXmlSettings(version)) {
            XMLStandardModule::WriteXmlHeaderSettings(body, version, record.XmlHeader);
            DistXml::WriteXmlDistSettings(body, version, record.XmlDist);
        }
        if (DistHoldsDepthOptions(version)) {
            // A record may have no table of its own. The layout still expects one at this place,
            // so the defaults are written instead.
            if (record.DepthOptions)
                record.DepthOptions->Save(body, version);
            else
                CDistDepthOptionTable::MakeDefault()->Save(body, version);
        }
        if (DistHoldsUseFollow(version))
            body.WriteBool(record.UseFollow);
    });
    DebugLib_::Instance().CountResult(0, QStringLiteral("SaveDist()"));
    return written;
}

bool EnsureDistLoaded(int32_t index)
{
    if (index < 0 || size_t(index) >= DistGauges.size())
        return false;
    // An unknown version is read in the layout its text names. A gauge of
    // another site keeps its registered name beginning with "<".
    return SurveyRecordFile::LoadWaiting(DistGauges[size_t(index)], DataFileSignature::Dist, false,
                                         [](BinaryReader& file, DistGaugeRecord& record, const QString& version) {
                                             return ReadDistRecord(file, record, version, QString());
                                         });
}

} // namespace DistModule

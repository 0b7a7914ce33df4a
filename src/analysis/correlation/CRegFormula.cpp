/*
 * Turns a fitted line and its child lines into a binary record and back, and into one row of CSV
 * text. ReadFields and WriteFields hold the layout of the five fields for parent and child alike,
 * so the two must change together. CopyFields leaves the children behind, which is what keeps a
 * copy at two levels. Loading fills a local formula and hands it over only once the last child is
 * read.
 */
#include "analysis/correlation/CRegFormula.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/LocaleNumber.h"

namespace {

// A child's record: the smallest counted title (its count alone), a, b, r and the index.
constexpr qsizetype SmallestChildRecord = 2 + 3 * 8 + 4;

QString CsvNumber(double value)
{
    return value == MissingValue ? QString() : LocaleNumber::FormatGeneral(value);
}

} // namespace

CRegFormula CRegFormula::CopyFields(const CRegFormula& from)
{
    CRegFormula copy;
    copy.Title = from.Title;
    copy.analyzeA = from.analyzeA;
    copy.analyzeB = from.analyzeB;
    copy.analyzeR = from.analyzeR;
    copy.spanIndex = from.spanIndex;
    return copy;
}

CRegFormula CRegFormula::Copy() const
{
    CRegFormula copy = CopyFields(*this);
    copy.ColRegFormula.reserve(ColRegFormula.size());
    for (const CRegFormula& child : ColRegFormula)
        copy.ColRegFormula.push_back(CopyFields(child));
    return copy;
}

void CRegFormula::ReadFields(BinaryReader& reader, CRegFormula& into)
{
    into.Title = reader.ReadLengthString();
    reader.ReadDoubles(into.analyzeA, into.analyzeB, into.analyzeR);
    into.spanIndex = reader.ReadInt32();
}

void CRegFormula::WriteFields(BinaryWriter& writer, const CRegFormula& from)
{
    writer.WriteLengthString(from.Title);
    writer.WriteDoubles(from.analyzeA, from.analyzeB, from.analyzeR);
    writer.WriteInt32(from.spanIndex);
}

void CRegFormula::DataFileLoad(BinaryReader& reader, int16_t, const QString&)
{
    CRegFormula read = CopyFields(*this);
    ReadFields(reader, read);
    // Dividing the bytes left by the smallest record bounds the count without a product that could
    // overflow: with 95 bytes left and 30 to a record, 3 passes and 4 throws.
    const int32_t count = reader.ReadInt32();
    // A count the rest of the record cannot hold is garbage, not a cut file.
    if (count < 0 || count > reader.Remaining() / SmallestChildRecord)
        throw DataFileCountError(QStringLiteral("件数が正しくありません。"));
    read.ColRegFormula = ColRegFormula;
    // The count is bounded by now, so a garbage value cannot ask for a huge allocation here.
    read.ColRegFormula.reserve(read.ColRegFormula.size() + size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        CRegFormula child;
        ReadFields(reader, child);
        read.ColRegFormula.push_back(std::move(child));
    }
    *this = std::move(read);
}

void CRegFormula::DataFileSave(BinaryWriter& writer, int16_t, const QString&) const
{
    WriteFields(writer, *this);
    writer.WriteInt32(int32_t(ColRegFormula.size()));
    for (const CRegFormula& child : ColRegFormula)
        WriteFields(writer, child);
}

QString CRegFormula::CsvString() const
{
    // With all three values missing the row still has its four columns, as in "2024年,,,".
    return Title + u',' + CsvNumber(analyzeR) + u',' + CsvNumber(analyzeA) + u',' + CsvNumber(analyzeB);
}

bool CRegFormula::IsValid() const
{
    return analyzeR != MissingValue && analyzeA != MissingValue && analyzeB != MissingValue;
}

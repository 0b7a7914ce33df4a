#include "common/DataFileHeader.h"

#include <string_view>

namespace {

// Every signature is exactly one field wide.
constexpr bool AllSignaturesHaveFieldLength()
{
    for (const char* s : DataFileSignature::All)
        if (std::string_view(s).size() != DataFileSignature::Length)
            return false;
    return true;
}
static_assert(AllSignaturesHaveFieldLength());

// A table entry newer than the current version would end the look-up early, so
// the table may hold none; entry 0 is the current version.
constexpr bool NoEntryNewerThanCurrent()
{
    const std::string_view current = FileModule::VersionTable[0];
    for (const char* v : FileModule::VersionTable)
        if (std::string_view(v).size() != FileModule::VersionLength || std::string_view(v) > current)
            return false;
    return true;
}
static_assert(NoEntryNewerThanCurrent());

QString& CurrentDrawSignature()
{
    static QString signature = QLatin1String(DataFileSignature::DrawQZ);
    return signature;
}

} // namespace

namespace FileModule {

void WriteFileHeader(BinaryWriter& fn, const QString& version, const QString& signature)
{
    fn.WriteFixedBytes(signature.toLatin1(), DataFileSignature::Length, '_');
    fn.WriteFixedBytes(version.toLatin1(), VersionLength, ' ');
}

HeaderCheckResult ReadFileHeader(BinaryReader& fn, const QString& expectedSignature, QString& versionOut)
{
    // A file that ends inside the header is answered without reading past its
    // end, so a short or empty file can never pass for the expected kind.
    if (fn.Remaining() < HeaderLength) {
        const QByteArray rest = fn.ReadBytes(fn.Remaining());
        versionOut = QString::fromLatin1(rest.mid(DataFileSignature::Length));
        return HeaderCheckResult::OtherKind;
    }

    const QString signature = QString::fromLatin1(fn.ReadBytes(DataFileSignature::Length));
    versionOut = QString::fromLatin1(fn.ReadBytes(VersionLength));

    const QLatin1String draw(DataFileSignature::Draw);
    bool matches = signature == expectedSignature;
    if (expectedSignature == draw && (signature == draw || signature == QLatin1String(DataFileSignature::DrawQZ))) {
        // Set before the version is looked up: a sheet of an unknown version
        // still tells the figure readers which family they read.
        SetDrawSignature(signature);
        matches = true;
    }
    return matches ? VersionIndex(versionOut) : HeaderCheckResult::OtherKind;
}

HeaderCheckResult VersionIndex(const QString& version)
{
    for (size_t i = 0; i < VersionTable.size(); ++i) {
        if (version == QLatin1String(VersionTable[i]))
            return i == 0 ? HeaderCheckResult::CurrentVersion : HeaderCheckResult::OlderVersion;
    }
    return HeaderCheckResult::UnknownVersion;
}

QString GetDrawSignature()
{
    return CurrentDrawSignature();
}

void SetDrawSignature(const QString& signature)
{
    CurrentDrawSignature() = signature;
}

void ResetDrawSignature()
{
    CurrentDrawSignature() = QLatin1String(DataFileSignature::DrawQZ);
}

} // namespace FileModule

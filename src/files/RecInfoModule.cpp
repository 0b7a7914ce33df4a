/*
 * Moves the site's notes between the shared RirekiItems list and the bytes of their file. The file
 * functions handle the header and hand the rest to ReadRireki and WriteRireki, which work on the
 * body alone.
 */
#include "files/RecInfoModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"

#include <limits>

namespace {

// A date and two empty counted strings.
constexpr qsizetype SmallestNoteBytes = 8 + 2 + 2;

} // namespace

namespace RecInfoModule {

int16_t RirekiCount()
{
    return int16_t(RirekiItems.size());
}

void ClearRireki()
{
    RirekiItems = {};
}

void ReadRireki(BinaryReader& fn)
{
    const int16_t count = fn.ReadInt16();
    if (count <= 0) {
        ClearRireki();
        return;
    }
    // The count is checked before the vector is sized by it: a note takes at least 12 bytes, so
    // 1000 notes need 12000.
    fn.CheckCount(count, SmallestNoteBytes);
    std::vector<RirekiItem> notes(static_cast<size_t>(count));
    for (RirekiItem& note : notes) {
        note.DateTime = fn.ReadDate();
        note.Category = fn.ReadLengthString();
        note.Article = fn.ReadLengthString();
    }
    // Replaced only once the last note has been read, since any read above may throw.
    RirekiItems = std::move(notes);
}

void WriteRireki(BinaryWriter& fn)
{
    // The count field ends at 32767; RirekiCount would narrow a larger size to a wrong number.
    if (RirekiItems.size() > size_t(std::numeric_limits<int16_t>::max()))
        throw DataFileError(QStringLiteral("現場記事の件数が多すぎます。"));
    fn.WriteInt16(RirekiCount());
    for (const RirekiItem& note : RirekiItems) {
        fn.WriteDate(note.DateTime);
        fn.WriteLengthString(note.Category);
        fn.WriteLengthString(note.Article);
    }
}

void ReadRirekiFile(const QByteArray& bytes)
{
    BinaryReader fn(bytes);
    QString version;
    const auto check = FileModule::ReadFileHeader(fn, QString::fromLatin1(DataFileSignature::Rireki), version);
    if (check == FileModule::HeaderCheckResult::OtherKind)
        throw DataFileError(QStringLiteral("現場記事ファイルではありません。"));
    ReadRireki(fn);
}

QByteArray RirekiFileBytes(const QString& version)
{
    BinaryWriter fn;
    FileModule::WriteFileHeader(fn, version, QString::fromLatin1(DataFileSignature::Rireki));
    WriteRireki(fn);
    return fn.TakeData();
}

} // namespace RecInfoModule

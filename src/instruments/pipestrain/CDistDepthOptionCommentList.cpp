/*
 * Joins a fixed array of built-in comments and the user's own string list into one list numbered
 * from 1. Positions within the array's size are answered from it, and higher ones are shifted down
 * by that size to index user_. Saving and loading use the same layout and touch only user_.
 * Loading appends, so loading the same file twice doubles its comments.
 */
#include "instruments/pipestrain/CDistDepthOptionCommentList.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/SafeFile.h"

#include <QFileInfo>

#include <array>

namespace {

// The order here sets positions 1 to 7, and the array's size sets where the user's comments start.
// Adding an entry moves each user comment up by one position.
const std::array<QString, 7>& BuiltInComments()
{
    static const std::array<QString, 7> comments = {
        QStringLiteral("確定(C)-顕著"),       QStringLiteral("確定(T)-顕著"),
        QStringLiteral("準確定(C)-やや顕著"), QStringLiteral("準確定(T)-やや顕著"),
        QStringLiteral("潜在(C)-ややあり"),   QStringLiteral("潜在(T)-ややあり"),
        QStringLiteral("異常-なし"),
    };
    return comments;
}

// The smallest stored comment: an empty counted string.
constexpr qsizetype SmallestStoredComment = 2;

void SetError(QString* errorText, const QString& text)
{
    if (errorText)
        *errorText = text;
}

} // namespace

CDistDepthOptionCommentList::CDistDepthOptionCommentList() = default;

CDistDepthOptionCommentList& CDistDepthOptionCommentList::Instance()
{
    static CDistDepthOptionCommentList list;
    return list;
}

void CDistDepthOptionCommentList::Add(const QString& comment)
{
    user_.append(comment);
}

bool CDistDepthOptionCommentList::Remove(int32_t position)
{
    if (position <= DefaultCommnetsCount() || position > count())
        return false;
    // With seven built-in comments, position 8 is the user's first comment (index 0) and position
    // 10 the third (index 2).
    user_.removeAt(position - DefaultCommnetsCount() - 1);
    return true;
}

int32_t CDistDepthOptionCommentList::DefaultCommnetsCount() const
{
    return int32_t(BuiltInComments().size());
}

QString CDistDepthOptionCommentList::Item(int32_t position) const
{
    if (position < 1 || position > count())
        return {};
    if (position <= DefaultCommnetsCount())
        return BuiltInComments()[size_t(position - 1)];
    return user_[position - DefaultCommnetsCount() - 1];
}

QString CDistDepthOptionCommentList::UserComment(int32_t k) const
{
    if (k < 1 || k > UserCommnetsCount())
        return {};
    return user_[k - 1];
}

bool CDistDepthOptionCommentList::SaveUserCommnets(const QString& filePath, QString* errorText) const
{
    BinaryWriter writer;
    try {
        // Everything is built in memory first, so a comment that cannot be encoded ends the save
        // before the file is touched.
        writer.WriteInt32(UserCommnetsCount());
        for (const QString& comment : user_)
            writer.WriteLengthString(comment);
    } catch (const DataFileError& error) {
        SetError(errorText, error.Message());
        return false;
    }
    return SafeFile::WriteFileWhole(filePath, writer.Data(), errorText);
}

bool CDistDepthOptionCommentList::LoadUserCommnets(const QString& filePath, QString* errorText)
{
    // No file yet is the normal state before the first save, so it counts as success and leaves
    // the list unchanged.
    if (!QFileInfo::exists(filePath))
        return true;
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(filePath);
    if (!bytes) {
        SetError(errorText, QStringLiteral("ファイル %1 を読み込めません。").arg(filePath));
        return false;
    }
    // Comments are gathered aside, so an error halfway through leaves user_ as it was.
    QStringList read;
    try {
        BinaryReader file(*bytes);
        const int32_t n = file.ReadInt32();
        // The check comes before reserve, so a damaged count cannot ask for a huge allocation. At
        // 2 bytes or more per comment, a count of 100 needs at least 200 bytes.
        file.CheckCount(n, SmallestStoredComment); // a negative count is refused too
        read.reserve(n);
        for (int32_t i = 0; i < n; ++i)
            read.append(file.ReadLengthString());
    } catch (const DataFileError& error) {
        SetError(errorText, error.Message());
        return false;
    }
    user_.append(read);
    return true;
}

#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The comments the depth-options dialog offers: seven built-in classification
// comments, then the user's own in the order they were added, addressed from 1
// as one list. Only the user's comments are kept in a file.
class CDistDepthOptionCommentList {
public:
    // The user comment file in the program's settings folder.
    static constexpr char FileName[] = "DistDepthComments.ini";

    CDistDepthOptionCommentList();

    // The program's one list, made on first use and kept until the program ends.
    static CDistDepthOptionCommentList& Instance();

    // Appends a user comment. Nothing is checked: the dialog refuses empty
    // and over-long texts before it calls this.
    void Add(const QString& comment);
    // Removes the user comment at `position` of the whole list; false, with
    // nothing changed, for a built-in comment or a position outside the list.
    bool Remove(int32_t position);

    int32_t count() const { return DefaultCommnetsCount() + UserCommnetsCount(); }
    int32_t DefaultCommnetsCount() const;
    int32_t UserCommnetsCount() const { return int32_t(user_.size()); }

    // The comment at `position` (1 to count); empty for any other position.
    QString Item(int32_t position) const;
    // User comment k (1 for the first); empty for any other k.
    QString UserComment(int32_t k) const;

    // Writes the user comments as the whole file: a 32-bit count, then each
    // comment as a counted string. False, with the reason in `errorText` when
    // given and the old file left as it was, when it cannot be written.
    bool SaveUserCommnets(const QString& filePath, QString* errorText = nullptr) const;
    // Appends the user comments of the file. A missing file holds none. A
    // file that cannot be read or does not hold what its count says adds
    // nothing and answers false with the reason. Bytes after the last comment
    // are left unread: an older program overwrote a longer file in place.
    bool LoadUserCommnets(const QString& filePath, QString* errorText = nullptr);

private:
    QStringList user_;
};

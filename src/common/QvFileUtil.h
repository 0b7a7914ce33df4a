#pragma once

#include <QString>

#include <cstdint>

// Text operations on file paths (folder part, file name, extension, trailing
// separator) and a guarded directory search. Paths use "/" as the folder
// separator. One shared instance; no other can be made.
class QvFileUtil {
public:
    // Attribute bits of DirEx: with 0 only ordinary files match.
    enum Attribute : int16_t {
        AttrNormal = 0,
        AttrHidden = 2,
        AttrDirectory = 16,
    };

    static QvFileUtil& Instance();

    QvFileUtil(const QvFileUtil&) = delete;
    QvFileUtil& operator=(const QvFileUtil&) = delete;

    // Name (without folder) of the first entry, in name order, that matches the
    // pattern ("folder/name*.ext", wildcards * and ? in the last part) and the
    // attribute bits; empty for a blank pattern or when the search fails.
    QString DirEx(const QString& pattern, int16_t attributes) const;

    // The path with a "/" appended unless it already ends with one.
    QString AddLastEnMark(const QString& path) const;
    // The path without one trailing "/", when it has one.
    QString ExtractLastEnMark(const QString& path) const;

    // The folder part with its trailing "/"; a path without any dot is taken as a
    // folder and comes back whole.
    QString GetDir(const QString& path) const;
    // The part after the last "/"; empty when the path holds no dot at all.
    QString GetFileName(const QString& path) const;
    // The path without its extension and the dot before it.
    QString ExtractExt(const QString& path) const;
    // The text after the last dot of the file name; empty when the name has no dot
    // or ends with one. A dot in a folder name is no extension.
    QString GetFileExt(const QString& path) const;

private:
    QvFileUtil() = default;
};

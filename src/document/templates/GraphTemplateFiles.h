#pragma once

#include "document/CDrawInfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The graph templates: one "<name>.tpl" per template in the template folder,
// a Template header and then a sheet record written without what ties a sheet
// to one site. Files found in the folder are trusted in nothing: their size,
// kind, counts and lengths are checked before anything is taken from them.
namespace GraphTemplateFiles {

// The template folder "テンプレート一覧"; set by the program's composition.
inline std::function<QString()> FolderPath;

// Writes a file whole through a temporary file renamed over the old one, or
// leaves the old one as it was (false, with the reason in `errorText`). Set by
// the program's composition; without it no template can be written.
inline std::function<bool(const QString& path, const QByteArray& bytes, QString* errorText)> WriteFileWhole;

// The oldest version whose sheet record a new sheet can be made from.
inline constexpr char OldestReadableVersion[] = "1.12.000";

// The version every template is written in.
inline constexpr char WrittenVersion[] = "7.03.000";

// Larger files are no templates of this program and are not read.
inline constexpr qsizetype LargestTemplateBytes = 32 * 1024 * 1024;

// The template folder, made when missing; empty without FolderPath.
QString Folder();

// The file names (with ".tpl") of the folder's templates, in name order. Only
// ordinary files are listed. The folder is made when missing.
QStringList List();

// The name a template is listed under: its file name less the last four characters.
QString DisplayName(const QString& fileName);

// Whether a file without the Template signature is read from its first byte as
// a bare sheet record, as the register dialog reads listed files.
enum class Foreign { Refuse, ReadAsBareRecord };

enum class DescriptionResult {
    Read,
    // No such ordinary file any more, or it cannot be opened.
    Missing,
    // No Template signature (refused).
    OtherKind,
    // Too short or damaged to yield a description.
    Damaged,
};

// The description of the template file, read without its sheet; `description`
// is set only when it was read.
DescriptionResult ReadDescription(const QString& path, QString& description, Foreign foreign = Foreign::Refuse);

enum class LoadResult {
    Loaded,
    // No such file any more.
    Missing,
    // A template older than OldestReadableVersion.
    OlderVersion,
    // Its sheet record was written by a newer program; under VersionRule::Known
    // also a header version this program does not know (a newer one among them).
    NewerVersion,
    // Not a template (or too short to say).
    OtherKind,
    // Cannot be opened, is too large, or its sheet record cannot be read whole.
    Unreadable,
};

// Which header versions a template may carry. The template list refuses those
// older than OldestReadableVersion; the analysis commands read their fixed
// templates whatever version they carry (Any), or only those of a version the
// program knows (Known), so that a newer program's template makes no sheet.
enum class VersionRule { OldestReadable, Any, Known };

// Takes the template's whole sheet record into `sheet` (its caption becomes
// the template's empty one). On any result but Loaded `sheet` is left as it
// was and nothing has been shown to the user.
LoadResult LoadSheet(const QString& path, CDrawInfo& sheet, VersionRule versions = VersionRule::OldestReadable);

// The template file of these parts: the Template header, then the sheet record
// in template mode. The parts are only read. Throws DataFileError when a
// figure cannot be written.
QByteArray TemplateBytes(const CDrawInfo::RecordParts& parts);

// Writes the template file `path` (which must lie in the template folder) whole.
// False, with the reason in Japanese in `errorText`, when it was not written;
// an old template of that name is then left as it was.
bool Write(const QString& path, const CDrawInfo::RecordParts& parts, QString* errorText);

} // namespace GraphTemplateFiles

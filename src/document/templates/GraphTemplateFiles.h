#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CDrawInfo;

// The graph templates: one "<name>.tpl" per template in the template folder,
// a Template header and then a sheet record written without what ties a sheet
// to one site. Read only here; the sheet settings dialog writes them.
namespace GraphTemplateFiles {

// The template folder "テンプレート一覧"; set by the program's composition.
inline std::function<QString()> FolderPath;

// The oldest version whose sheet record a new sheet can be made from.
inline constexpr char OldestReadableVersion[] = "1.12.000";

// The template folder, made when missing; empty without FolderPath.
QString Folder();

// The file names (with ".tpl") of the folder's templates, in name order. The
// folder is made when missing.
QStringList List();

// The name a template is listed under: its file name less the last four characters.
QString DisplayName(const QString& fileName);

// The description of the template file, read without its sheet; nothing when
// the file is gone, is no template, or is too damaged to yield one.
std::optional<QString> ReadDescription(const QString& path);

enum class LoadResult {
    Loaded,
    // No such file any more.
    Missing,
    // A template older than OldestReadableVersion.
    OlderVersion,
    // Not a template (or too short to say).
    OtherKind,
    // Cannot be opened, or its sheet record cannot be read whole.
    Unreadable,
};

// Takes the template's whole sheet record into `sheet` (its caption becomes
// the template's empty one). A record of a newer program is told to the user
// and leaves `sheet` as it was, which still counts as loaded; on a failure
// `sheet` is left as it was.
LoadResult LoadSheet(const QString& path, CDrawInfo& sheet);

} // namespace GraphTemplateFiles

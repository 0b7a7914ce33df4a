#pragma once

#include "document/templates/GraphTemplateFiles.h"

#include <QString>

#include <memory>

class CDrawInfo;
class QWidget;

// The ready-made analysis graphs start from fixed templates that ship with the
// program in the template folder. Unlike the templates of the template list,
// such a file is read whatever version its header carries, and the sheet it
// makes is proposed under a new name for the site.
namespace AnalysisTemplate {

// What a command says when it cannot make its sheet: its own first line, then
// a second line that sends the user to the new-graph command, under its title.
struct Refusal {
    QString firstLine;
    QString title;
};

// The refusal as it is shown: the first line, CR LF, then the second line.
QString RefusalText(const Refusal& refusal);

// The template `name` (".tpl" added) of the template folder read whole into a
// new sheet, whose window is made but not shown, captioned "無題" followed by
// the site's sheet count plus one. A missing file, one of another kind, or one
// that cannot be read whole (locked, too short, damaged, from a newer program)
// is refused: the message, with the warning icon, over `parent`, and nullptr.
// `versions` says which header versions are read.
std::shared_ptr<CDrawInfo> Read(QWidget* parent, const QString& name, const Refusal& refusal,
                                GraphTemplateFiles::VersionRule versions = GraphTemplateFiles::VersionRule::Any);

} // namespace AnalysisTemplate

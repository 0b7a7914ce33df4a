#include "document/templates/AnalysisTemplate.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/templates/GraphTemplateFiles.h"
#include "platform/MessageBoxes.h"

#include <QDir>

namespace AnalysisTemplate {

QString RefusalText(const Refusal& refusal)
{
    return refusal.firstLine + QStringLiteral("\r\n") +
           QStringLiteral("「グラフの新規登録」コマンドからグラフを作成してください。");
}

std::shared_ptr<CDrawInfo> Read(QWidget* parent, const QString& name, const Refusal& refusal)
{
    const QString folder = GraphTemplateFiles::Folder();
    auto sheet = std::make_shared<CDrawInfo>();
    // Only a sheet read whole goes on: one read in part could never be saved.
    if (folder.isEmpty() ||
        GraphTemplateFiles::LoadSheet(QDir(folder).filePath(name + QStringLiteral(".tpl")), *sheet,
                                      GraphTemplateFiles::VersionRule::Any) != GraphTemplateFiles::LoadResult::Loaded) {
        MessageBoxes::Show(parent,
                           {.text = RefusalText(refusal), .title = refusal.title, .icon = MessageBoxes::Icon::Warning});
        return nullptr;
    }
    sheet->Caption = QStringLiteral("無題") + QString::number(ProgramSheets::Current().count() + 1);
    return sheet;
}

} // namespace AnalysisTemplate

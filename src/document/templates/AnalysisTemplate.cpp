#include "document/templates/AnalysisTemplate.h"

#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/templates/GraphTemplateFiles.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>

namespace AnalysisTemplate {

QString RefusalText(const Refusal& refusal)
{
    return refusal.firstLine + QStringLiteral("\r\n") +
           QStringLiteral("「グラフの新規登録」コマンドからグラフを作成してください。");
}

std::shared_ptr<CDrawInfo> Read(QWidget* parent, const QString& name, const Refusal& refusal,
                                GraphTemplateFiles::VersionRule versions)
{
    const QString folder = GraphTemplateFiles::Folder();
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(name + QStringLiteral(".tpl"));
    std::shared_ptr<CDrawInfo> sheet;
    // No sheet, and so no window, for a file that is not there. Only a sheet
    // read whole goes on: one read in part could never be saved.
    if (QFileInfo(path).isFile()) {
        sheet = std::make_shared<CDrawInfo>();
        if (GraphTemplateFiles::LoadSheet(path, *sheet, versions) !=
            GraphTemplateFiles::LoadResult::Loaded)
            sheet.reset();
    }
    if (!sheet) {
        MessageBoxes::Show(parent,
                           {.text = RefusalText(refusal), .title = refusal.title, .icon = MessageBoxes::Icon::Warning});
        return nullptr;
    }
    sheet->Caption = QStringLiteral("無題") + QString::number(ProgramSheets::Current().count() + 1);
    return sheet;
}

} // namespace AnalysisTemplate

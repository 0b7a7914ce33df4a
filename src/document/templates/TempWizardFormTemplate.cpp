#include "document/templates/TempWizardForm.h"

#include "document/templates/GraphTemplateFiles.h"
#include "document/templates/SaveTempForm.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

void TempWizardForm::RunTemplateRegister()
{
    SaveTempForm form(this);
    form.exec();
    if (form.ret)
        WriteTemplateFile(form.TmpName, form.TmpRemark);
}

bool TempWizardForm::WriteTemplateFile(const QString& path, const QString& remark)
{
    QString reason = QStringLiteral("グラフの設定がありません。");
    if (GraphInfo && PaperInfo) {
        const QString noCaption;
        // A sheet made from a template starts with its period following its
        // figures' data, as every new sheet does.
        const CDrawInfo::RecordParts parts{remark,  noCaption, *GraphInfo,   *PaperInfo, LstFigure,
                                           LstText, LstQuote,  LstDimension, lstbar,     true};
        if (GraphTemplateFiles::Write(path, parts, &reason))
            return true;
    }
    MessageBoxes::Show(this, {.text = QStringLiteral("テンプレート「%1」を保存できませんでした。")
                                          .arg(GraphTemplateFiles::DisplayName(QFileInfo(path).fileName())) +
                                      QStringLiteral("\r\n") + reason,
                              .title = QStringLiteral("テンプレートの登録"),
                              .icon = MessageBoxes::Icon::Critical});
    return false;
}

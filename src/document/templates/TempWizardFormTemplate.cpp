/*
 * Registers the wizard's settings as a template in two steps: ShowTemplateRegister asks for the
 * path and remark, and WriteTemplateFile later saves the settings under them. The members
 * registered_, registeredPath_ and registeredRemark_ carry the answer from one to the other.
 */
#include "document/templates/TempWizardForm.h"

#include "document/templates/GraphTemplateFiles.h"
#include "document/templates/SaveTempForm.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

// A cancel clears registered_ but leaves the earlier path and remark in place, so only the flag
// tells whether they count.
bool TempWizardForm::ShowTemplateRegister()
{
    SaveTempForm form(this);
    form.exec();
    registered_ = form.ret;
    if (registered_) {
        registeredPath_ = form.TmpName;
        registeredRemark_ = form.TmpRemark;
    }
    return registered_;
}

// False without a message means nothing was registered; a failed save also returns false, but
// after telling the user why.
bool TempWizardForm::WriteTemplateFile()
{
    if (!registered_)
        return false;
    // This text stands when the graph or paper settings are absent; otherwise Write gets the
    // chance to replace it with its own reason.
    QString reason = QStringLiteral("グラフの設定がありません。");
    if (GraphInfo && PaperInfo) {
        const QString noCaption;
        // A sheet made from a template starts with its period following its
        // figures' data, as every new sheet does.
        const CDrawInfo::RecordParts parts{registeredRemark_, noCaption, *GraphInfo,   *PaperInfo, LstFigure,
                                           LstText,           LstQuote,  LstDimension, lstbar,     true};
        if (GraphTemplateFiles::Write(registeredPath_, parts, &reason))
            return true;
    }
    MessageBoxes::Show(this, {.text = QStringLiteral("テンプレート「%1」を保存できませんでした。")
                                          .arg(GraphTemplateFiles::DisplayName(QFileInfo(registeredPath_).fileName())) +
                                      QStringLiteral("\r\n") + reason,
                              .title = QStringLiteral("テンプレートの登録"),
                              .icon = MessageBoxes::Icon::Critical});
    return false;
}

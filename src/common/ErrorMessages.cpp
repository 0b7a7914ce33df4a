#include "common/ErrorMessages.h"

#include "common/HtmlHelpModule.h"
#include "common/ResourceFolder.h"
#include "platform/MessageBoxes.h"

namespace ErrorMessages {

QString OutOfMemoryText()
{
    return QStringLiteral("メモリが不足したため、処理できませんでした。");
}

QString InvalidFileNameText()
{
    return QStringLiteral("\\ / : , ; * ? \"< > | の文字は使用できません。");
}

void ReportOutOfMemory(QWidget* parent)
{
    MessageBoxes::Show(parent, OutOfMemoryText(), MessageBoxes::Icon::Warning);
}

void ReportExcelError(int16_t mode, const QString& description, QWidget* parent)
{
    const QString cr = QStringLiteral("\r");
    const QString head = QStringLiteral("Excelファイルをオープンできませんでした。") + cr + description;
    if (mode != -1) {
        MessageBoxes::Show(parent, head, MessageBoxes::Icon::Critical);
        return;
    }
    const auto answer = MessageBoxes::Show(parent, head + cr + cr + QStringLiteral("対処方法の説明を開きますか？"),
                                           MessageBoxes::Icon::Critical, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes)
        HtmlHelpModule::OpenDocument(ResourceFolder::Path() + QStringLiteral("/Manual/HelpExcel.pdf"));
}

} // namespace ErrorMessages

#include "exchange/derived/NewItemName.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "platform/MessageBoxes.h"
#include "site/InputBox.h"

namespace NewItemName {

QString Tidy(const QString& typed)
{
    QString name = typed;
    FileModule::RemoveCrLf(name);
    return FileModule::TrimBlanks(name);
}

bool CheckTyped(QWidget* owner, const QString& name)
{
    bool accepted = true;
    if (!FileModule::IsValidFileName(name)) {
        MessageBoxes::Show(owner, FileModule::InvalidNameMessage(), MessageBoxes::Icon::Warning);
        accepted = false;
    }
    if (MathModule::AnsiByteLength(name) > MaxBytes) {
        MessageBoxes::Show(owner, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字")),
                           MessageBoxes::Icon::Warning);
        accepted = false;
    }
    return accepted;
}

QString Ask(QWidget* owner, int kind, const QString& proposed)
{
    QString prompt;
    switch (kind) {
    case KindGraph: prompt = QStringLiteral("新しいグラフ名を入力して下さい。"); break;
    case KindPlane: prompt = QStringLiteral("新しい平面図名を入力して下さい。"); break;
    case KindCross: prompt = QStringLiteral("新しい断面図名を入力して下さい。"); break;
    default: prompt = QStringLiteral("新しい計器名を入力して下さい。"); break;
    }
    for (;;) {
        QString typed = proposed;
        if (!InputBox(owner, prompt, QStringLiteral("新規登録"), typed))
            return {};
        const QString name = Tidy(typed);
        if (name.isEmpty())
            return {};
        if (CheckTyped(owner, name))
            return name;
    }
}

bool IsGraphNameFree(QWidget* owner, const QString& name)
{
    if (!OpenGenba.NameList[KindGraph].contains(name, Qt::CaseInsensitive))
        return true;
    MessageBoxes::Show(owner, QStringLiteral("このグラフ名は既に使用されています。別の名前に変更してください。"),
                       MessageBoxes::Icon::Warning);
    return false;
}

} // namespace NewItemName

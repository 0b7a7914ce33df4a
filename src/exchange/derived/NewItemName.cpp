/*
 * Asks for and checks the names of new items. Ask loops over input, tidying and the form rules,
 * and returns a name that satisfies the form but may still be taken; callers test that separately.
 * The form rules sit in one helper, so the warnings and their order are the same wherever a name
 * is refused.
 */
#include "exchange/derived/NewItemName.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "platform/MessageBoxes.h"
#include "site/InputBox.h"

#include <QStringList>

namespace NewItemName {

namespace {

// Each rule of the form that the name breaks, as its warning, in the order they are told.
QStringList BrokenNameRules(const QString& name)
{
    QStringList broken;
    if (!FileModule::IsValidFileName(name))
        broken.append(FileModule::InvalidNameMessage());
    // Bytes count, not characters: in the Japanese code page a full-width character takes two, so
    // 30 of them fit and 31 are refused.
    if (MathModule::AnsiByteLength(name) > MaxBytes)
        broken.append(TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字")));
    return broken;
}

void WarnName(QWidget* owner, const QString& text)
{
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

} // namespace

QString Tidy(const QString& typed, Trim trim)
{
    QString name = typed;
    // Line breaks go first, as a break at the end would otherwise shield the blanks before it from
    // a trim of blanks only.
    FileModule::RemoveCrLf(name);
    return trim == Trim::AnySpace ? name.trimmed() : FileModule::TrimBlanks(name);
}

QString FormRefusal(const QString& name)
{
    // value(0) gives an empty string for an empty list, so a name that breaks no rule needs no
    // separate test.
    return BrokenNameRules(name).value(0);
}

bool CheckTyped(QWidget* owner, const QString& name)
{
    const QStringList broken = BrokenNameRules(name);
    for (const QString& warning : broken)
        WarnName(owner, warning);
    return broken.isEmpty();
}

bool IsFreeValidName(QWidget* owner, const QString& name)
{
    const QString refusal = FormRefusal(name);
    if (!refusal.isEmpty()) {
        WarnName(owner, refusal);
        return false;
    }
    // The kind's check shows its own warning.
    return !GenbaModule::ExistItemName(name);
}

QString Ask(QWidget* owner, int kind, const QString& proposed, Trim trim)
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
        const QString name = Tidy(typed, trim);
        // Tested after tidying, so an answer of blanks alone ends the loop like a cancel.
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
    WarnName(owner, QStringLiteral("このグラフ名は既に使用されています。別の名前に変更してください。"));
    return false;
}

} // namespace NewItemName

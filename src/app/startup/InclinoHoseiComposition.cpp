#include "app/startup/InclinoHoseiComposition.h"

#include "instruments/inclinometer/correction/TaoreNejireModule.h"
#include "instruments/inclinometer/correction/dialogs/EditDeviationForm.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

namespace InclinoHoseiComposition {

namespace {

void ReportDeviationLibrary(QWidget* owner, const char* what, const QString& reason)
{
    QString text = QStringLiteral("「%1」の%2に失敗しました。")
                       .arg(QFileInfo(TaoreNejireModule::DeviationLibraryPath()).fileName(), QString::fromUtf8(what));
    if (!reason.isEmpty())
        text += QLatin1Char('\r') + reason;
    MessageBoxes::Show(owner, text, MessageBoxes::Icon::Warning);
}

} // namespace

void EditDeviationLibrary(QWidget* owner)
{
    QString reason;
    if (!TaoreNejireModule::LoadDeviationLibrary(&reason)) {
        ReportDeviationLibrary(owner, "読み込み", reason);
        return;
    }
    EditDeviationForm form(owner);
    if (form.ShowForm(TaoreNejireModule::DeviationLibrary(), false) != 1)
        return;
    if (!TaoreNejireModule::SaveDeviationLibrary(&reason))
        ReportDeviationLibrary(owner, "保存", reason);
}

} // namespace InclinoHoseiComposition

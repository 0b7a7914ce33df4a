/*
 * Opens the inclinometer correction dialogs and carries data between them and the stores.
 * EditDeviationLibrary runs load, edit and save in that order and stops at the first step that
 * fails or is cancelled. ShowCorrection works on the settings object of a record, and
 * ShowCasingTiltCorrection on depths owned by the caller.
 */
#include "app/startup/InclinoHoseiComposition.h"

#include "instruments/inclinometer/correction/TaoreNejireModule.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/dialogs/EditDeviationForm.h"
#include "instruments/inclinometer/correction/dialogs/InclinoHoseiForm.h"
#include "instruments/inclinometer/correction/dialogs/TaoreNejireHoseiForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

namespace InclinoHoseiComposition {

namespace {

// Both values go into one arg call, which replaces them in a single pass, so a file name
// containing "%2" is not itself substituted. The text in what must be UTF-8.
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
    // Only the answer 1 leads to the save; any other ends here with the file untouched.
    if (form.ShowForm(TaoreNejireModule::DeviationLibrary(), false) != 1)
        return;
    if (!TaoreNejireModule::SaveDeviationLibrary(&reason))
        ReportDeviationLibrary(owner, "保存", reason);
}

void ShowCorrection(QWidget* owner, int32_t index)
{
    // The dialog takes the index as int16_t, so larger values are refused: 40000 would arrive as
    // -25536.
    if (index < 0 || size_t(index) >= InclinoModule::InclinoRecords.size() || index > INT16_MAX)
        return;
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
    // An inclinometer read from a file before correction settings existed gets them now.
    if (!record.CorrectionSettings)
        record.CorrectionSettings = std::make_shared<CTaoreNejireHoseiInfo>();
    // The dialog holds the settings object it writes back into, whatever happens to the record meanwhile.
    const std::shared_ptr<CTaoreNejireHoseiInfo> settings = record.CorrectionSettings;
    TaoreNejireHoseiForm form(owner);
    form.ShowForm(*settings, int16_t(index));
}

InclinoCtlHooks::CorrectionAnswer ShowCasingTiltCorrection(QWidget* owner, const QString& name, int16_t method,
                                                           const ColDate& referenceDates, std::vector<double>& depths)
{
    InclinoHoseiForm form(depths, owner);
    form.ListDateStandard = referenceDates.Copy();
    // The name and method must be set before exec, which blocks until the dialog closes.
    form.SettingData(name, method);
    form.exec();
    InclinoCtlHooks::CorrectionAnswer answer;
    // Both members count as true only at exactly -1; any other value, even 1, gives false.
    answer.confirmed = form.ReturnDialog == -1;
    answer.readingsReplaced = form.ReallyDataChange == -1;
    return answer;
}

} // namespace InclinoHoseiComposition

/*
 * Connects one multi-layer gauge to the shared depth print dialog. The gauge is looked up once by
 * file name, and the overrides answer from that index, most of them with a fallback when it names
 * no record. Output first settles the base survey and the page limit, then fills the
 * StratumRptModule work table, which the preview or the workbook builder reads.
 */
#include "reports/multilayer/StrPrForm.h"

#include "instruments/multilayer/StratumModule.h"
#include "platform/grid/SpreadGrid.h"
#include "print/DetailPrintForm.h"
#include "print/PaperPageLimitModule.h"
#include "print/PrintModule.h"
#include "reports/multilayer/StratumCalcSheet.h"
#include "reports/multilayer/StratumRptModule.h"

#include <algorithm>

StrPrForm::StrPrForm(const QString& name, QWidget* parent)
    : DepthPrintForm(name, 3, QStringLiteral("多層移動量計計算書の印刷"), parent)
{
    setObjectName(QStringLiteral("StrPrForm"));
    SetHint(QStringLiteral("※「印刷の設定」で印刷範囲の期間を狭めると時間短縮ができます。"));
    // Must be set before Load, because the overrides find their gauge through it.
    index_ = StratumModule::FindStratumGauge(fileName, true);
    Load();
}

void StrPrForm::ShowFor(QWidget* owner, const QString& fileName)
{
    StrPrForm form(fileName, owner);
    form.exec();
}

const StratumGaugeRecord* StrPrForm::Gauge() const
{
    const auto& records = StratumModule::StratumRecords;
    return index_ >= 0 && size_t(index_) < records.size() ? &records[size_t(index_)] : nullptr;
}

const InstHeader* StrPrForm::Header() const
{
    const StratumGaugeRecord* g = Gauge();
    return g ? &g->Header : nullptr;
}

int32_t StrPrForm::SurveyCount() const
{
    const StratumGaugeRecord* g = Gauge();
    // Limited to the surveys held, so every number below the count is a valid index for
    // SurveyDate.
    return g ? std::clamp<int32_t>(g->SurveyCount, 0, int32_t(g->Surveys.size())) : 0;
}

double StrPrForm::SurveyDate(int32_t survey) const
{
    // Needs an existing gauge and a survey below SurveyCount; neither is tested here.
    return Gauge()->Surveys[size_t(survey)].SurveyDate;
}

double StrPrForm::SurveyCoefficient(int32_t) const
{
    return MissingValue;
}

int32_t StrPrForm::FindSurveyOnOrAfter(double date) const
{
    return StratumModule::FindNearestSurvey(index_, date, false);
}

int16_t StrPrForm::TickLockFlag() const
{
    // A gauge storing differences prints every date of the range: each builds on the one before.
    const StratumGaugeRecord* g = Gauge();
    return g ? g->Header.ValueMode : int16_t(1);
}

void StrPrForm::Settings()
{
    DetailPrintForm settings(this);
    // The borehole labels: "孔番号" and "孔口標高".
    settings.InstType = 2;
    ShowPrintSettings(settings);
}

void StrPrForm::StartOutput(bool toSpreadsheet)
{
    const StratumGaugeRecord* g = Gauge();
    if (!g)
        return;
    const int32_t base = BaseSurveyOrWarn();
    if (base < 0)
        return;
    // Every ticked date counts the base survey's rows.
    PaperPageLimitModule::CountSelectedRows(*vaSpread1, std::max<int32_t>(g->Surveys[size_t(base)].RowCount, 0));
    // Tested before PrepareTable, so a refused output leaves the work table untouched.
    if (!PaperPageLimitModule::CheckPageLimit(this, StratumRptModule::CalcSheetTitle))
        return;
    if (toSpreadsheet) {
        CreateExcel();
        return;
    }
    PrepareTable(base);
    Preview([&](PrintDocument& document) {
        PrintModule::PrintSheetByTitle(document, StratumRptModule::CalcSheetTitle, fileName, this);
    });
}

void StrPrForm::CreateExcel()
{
    if (Building() || !Gauge())
        return;
    // Gauge and base are looked up again because this method is public and can be called without
    // StartOutput.
    const int32_t base = FindBaseSurvey();
    if (base < 0)
        return;
    PrepareTable(base);
    Build([this] { StratumRptModule::BuildCalcSheetExcel(this); });
}

void StrPrForm::PrepareTable(int32_t base)
{
    // The order matters: the name selects the gauge the table is prepared for, and the base and
    // the ticks are entered into the prepared table. A ticked survey is stored as -1.
    PrintModule::PrintItemName = fileName;
    StratumRptModule::PrepareCalcSheet();
    StratumRptModule::SetBaseDateIndex(base);
    CopyTicks([](bool ticked, int32_t survey) { StratumRptModule::SetDateSelected(ticked ? -1 : 0, survey); });
}

/*
 * Takes the user from choosing a report to its preview or workbook. ShowFor asks for the report
 * type and opens the dialog with it; StartOutput then checks the gauge, the base survey and the
 * page limit before it previews the pages or goes on to CreateExcel. Both ways call PrepareTable
 * before the builder hook runs, because the gauge name, base survey and print flags travel in
 * state shared with DistRptModule and PrintModule, while the request carries the remaining
 * choices. A hook that is not set leads to a message instead of output.
 */
#include "reports/pipestrain/DistPrForm.h"

#include "common/NotYetAvailable.h"
#include "instruments/pipestrain/DistModule.h"
#include "print/PaperPageLimitModule.h"
#include "print/PrintModule.h"
#include "reports/DateGridPrintCore.h"
#include "reports/pipestrain/DistCalcSheet.h"
#include "reports/pipestrain/DistFluctuationList.h"
#include "reports/pipestrain/DistPrSelectForm.h"
#include "reports/pipestrain/DistReportHooks.h"
#include "reports/pipestrain/DistRptModule.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The report's name as its caption and the not-yet-available answers use it.
QString ReportName(int16_t reportType)
{
    if (reportType == 3)
        return DistRptModule::FluctuationListTitle;
    // Report types count from 1 and sheet kinds from 0: type 2 is kind 1, and everything else here
    // is kind 0.
    return DistRptModule::SheetName(reportType == 2 ? 1 : 0);
}

} // namespace

DistPrForm::DistPrForm(const QString& name, int16_t reportType, QWidget* parent)
    : DepthPrintFormOf(DistModule::DistGauges, name, 2, CaptionOf(reportType), parent)
{
    setObjectName(QStringLiteral("DistPrForm"));
    Label2 = new QLabel(QStringLiteral("入力値の印刷"));
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* group = new QButtonGroup(this);
    const QString options[2] = {QStringLiteral("する"), QStringLiteral("しない")};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(options[i]);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(Option1[i], i);
    }
    Option1[0]->setChecked(true);
    // The button ids are the option values. idClicked reports clicks only, not the setChecked call
    // above, so the field's initial 0 has to agree with the button checked there.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { inputValuesOption_ = int16_t(id); });
    DepthColorOptionsButton = PrintDialogButton(QStringLiteral("深度別設定"), "DepthColorOptionsButton");
    connect(DepthColorOptionsButton, &QPushButton::clicked, this, &DistPrForm::EditDepthOptions);
    auto* row = new QHBoxLayout;
    row->addWidget(Label2);
    row->addWidget(Option1[0]);
    row->addWidget(Option1[1]);
    row->addWidget(DepthColorOptionsButton);
    row->addStretch(1);
    OptionRows().addLayout(row);
    // The tab order is set after the row has joined the dialog's layout, as setTabOrder needs its
    // widgets in one window. Hidden widgets are passed over, so one chain serves the sheets and
    // the list.
    setTabOrder(CommandDate, Option1[0]);
    setTabOrder(Option1[0], DepthColorOptionsButton);
    setTabOrder(DepthColorOptionsButton, Command1);

    // This shows and hides the widgets made above, so it cannot come earlier.
    SetSelectedDispReportType(reportType);
    index_ = DistModule::FindDistGauge(fileName, true);
    Load();
}

void DistPrForm::ShowFor(QWidget* owner, const QString& fileName)
{
    // The choice dialog has its own scope and is gone before the output dialog opens.
    int16_t reportType = 1;
    {
        DistPrSelectForm choice(owner);
        if (choice.ShowForm() != 1)
            return;
        reportType = choice.SelectedDistReportType();
    }
    DistPrForm form(fileName, reportType, owner);
    form.exec();
}

SpreadGrid* DistPrForm::DateGrid()
{
    return DateGridOfKind(2);
}

QString DistPrForm::CaptionOf(int16_t reportType)
{
    return ReportName(reportType) + QStringLiteral("の印刷");
}

void DistPrForm::SetSelectedDispReportType(int16_t reportType)
{
    // A type such as 0 or 4 becomes 1. The title is then set from the corrected type, replacing
    // the caption the constructor made from the raw argument.
    reportType_ = reportType >= 1 && reportType <= 3 ? reportType : int16_t(1);
    setWindowTitle(CaptionOf(reportType_));
    const bool list = reportType_ == 3;
    Label2->setVisible(!list);
    Option1[0]->setVisible(!list);
    Option1[1]->setVisible(!list);
    DepthColorOptionsButton->setVisible(list);
}

int32_t DistPrForm::FindSurveyOnOrAfter(double date) const
{
    return DistModule::FindNearestSurvey(index_, date, false);
}

int32_t DistPrForm::HelpTopic() const
{
    return reportType_ == 3 ? 50104 : 50100;
}

QString DistPrForm::CalcSheetTitle() const
{
    // This is more than a caption: for the two sheets it becomes the request's sheetTitle, by
    // which the page builder is looked up.
    const DistGaugeRecord* g = Gauge();
    return g && g->GaugeLayout == 1 ? QStringLiteral("パイプ式歪計計算書 (2方向4ゲージ)")
                                    : QStringLiteral("パイプ式歪計計算書 (1方向2ゲージ)");
}

void DistPrForm::StartOutput(bool toSpreadsheet)
{
    const DistGaugeRecord* g = Gauge();
    if (!g)
        return;
    const int32_t base = BaseSurveyOrWarn();
    if (base < 0)
        return;
    // Every ticked survey counts the base survey's rows; the list is checked
    // as the calculation sheet of the gauge's layout.
    PaperPageLimitModule::CountSelectedRows(*vaSpread1, std::max<int32_t>(g->Surveys[size_t(base)].RowCount, 0));
    // The check is given no row count of its own, so the ticked rows have to be counted first.
    if (!PaperPageLimitModule::CheckPageLimit(this, CalcSheetTitle()))
        return;
    if (toSpreadsheet) {
        CreateExcel();
        return;
    }
    if (!DistReportHooks::BuildPages) {
        NotYetAvailable::Tell(this, CaptionOf(reportType_));
        return;
    }
    // The table must be ready before the preview calls the builder. The request is captured by
    // reference and has to live until Preview is done with it.
    PrepareTable(base);
    const DistReportRequest request = Request(base);
    Preview([&](PrintDocument& document) { DistReportHooks::BuildPages(document, request, this); });
}

void DistPrForm::CreateExcel()
{
    // CreateExcel is public and can be called without StartOutput, so it makes its own checks. The
    // gauge test also covers the use of Gauge() below and in Request, which does not test it.
    if (Building() || !Gauge())
        return;
    if (!DistReportHooks::BuildWorkbook) {
        NotYetAvailable::Tell(this, ReportName(reportType_) + QStringLiteral("のExcel出力"));
        return;
    }
    const int32_t base = FindBaseSurvey();
    const int16_t layout = Gauge()->GaugeLayout;
    // The sheets have a workbook for each of the two layouts only.
    if (base < 0 || (reportType_ != 3 && layout != 0 && layout != 1))
        return;
    PrepareTable(base);
    const DistReportRequest request = Request(base);
    Build([&] { DistReportHooks::BuildWorkbook(request, this); });
}

// The order matters. PrepareCalcSheet finds the gauge through PrintItemName and sizes the table by
// its surveys, and SetDatePrintFlag ignores a survey the table does not hold, so ticks copied
// earlier could be lost.
void DistPrForm::PrepareTable(int32_t base)
{
    PrintModule::PrintItemName = fileName;
    // Types 1 and 2 become kinds 0 and 1, and the list uses kind 0. Only kind 1 makes
    // ComputeSheetValues work out the change differences.
    DistRptModule::PrepareCalcSheet(reportType_ == 3 ? int16_t(0) : int16_t(reportType_ - 1));
    DistRptModule::SetBaseDateIndex(base);
    CopyTicks([](bool ticked, int32_t survey) { DistRptModule::SetDatePrintFlag(ticked, survey); });
}

DistReportRequest DistPrForm::Request(int32_t base) const
{
    DistReportRequest request;
    request.reportType = reportType_;
    request.gaugeName = fileName;
    request.gaugeIndex = index_;
    request.gaugeLayout = Gauge()->GaugeLayout;
    request.baseSurvey = base;
    request.printInputValues = inputValuesOption_ == 0;
    request.sheetTitle = reportType_ == 3 ? QStringLiteral("深度別変動量一覧表") : CalcSheetTitle();
    request.progress = ProgressBar1;
    return request;
}

void DistPrForm::EditDepthOptions()
{
    if (Building() || !Gauge())
        return;
    if (!DistReportHooks::EditDepthOptions) {
        NotYetAvailable::Tell(this, QStringLiteral("深度別設定"));
        return;
    }
    DistReportHooks::EditDepthOptions(this, index_);
}

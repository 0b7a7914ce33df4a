/*
 * Leads the user from picking a sheet type to printing or exporting an inclinometer calculation
 * sheet. The choice dialog yields a type number, and the print dialog built for it sends both
 * preview and workbook through one routine. That routine first settles the base survey and the
 * page count, then has a report module prepare its work table, and after that passes it the base
 * survey and the print flags. Type 2 uses InclinoHendouRptModule throughout; the other types use
 * InclinoRptModule.
 */
#include "reports/inclinometer/IncDstPrForm.h"

#include "common/NotYetAvailable.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "print/PaperPageLimitModule.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/GouseiHendouryouDetailPrintForm.h"
#include "reports/inclinometer/InclinoHendouRptModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QPushButton>

namespace {

const QString TypeCaptions[3] = {QStringLiteral("孔内傾斜計計算書 (累積変動量)"),
                                 QStringLiteral("孔内傾斜計計算書 (変動量差)"), QStringLiteral("区間合成変位量計算書")};

} // namespace

IncPrSelectForm::IncPrSelectForm(const QString& name, QWidget* parent)
    : DepthReportChoiceForm(QStringLiteral("孔内傾斜計印刷タイプ選択"), TypeCaptions, "IncPrSelectForm", parent),
      fileName(name)
{
}

void IncPrSelectForm::ShowFor(QWidget* owner, const QString& fileName)
{
    int16_t type = 0;
    {
        // The inner block destroys the choice dialog before the print dialog opens, so only the
        // type number outlives it.
        IncPrSelectForm choice(fileName, owner);
        if (choice.exec() != QDialog::Accepted)
            return;
        type = choice.ChosenType();
    }
    IncDstPrForm form(fileName, type, owner);
    form.exec();
}

IncDstPrForm::IncDstPrForm(const QString& name, int16_t rptType, QWidget* parent)
    : DepthPrintFormOf(InclinoModule::InclinoRecords, name, 1, CaptionOf(rptType), parent), iRptType(rptType)
{
    setObjectName(QStringLiteral("IncDstPrForm"));
    index_ = InclinoModule::FindInclinoGauge(fileName, true);
    Load();
    if (Gauge() && SurveyCount() <= 0)
        ExcelButton->setEnabled(false);
    // The interval sheet needs its depths chosen in its print settings first.
    if (iRptType == 2) {
        Command2->setEnabled(false);
        ExcelButton->setEnabled(false);
    }
}

IncDstPrForm::~IncDstPrForm()
{
    // The flag is static and outlives the dialog. Left at 1, it would let the next interval dialog
    // pass the depth check in StartOutput before depths were chosen there.
    iDepthSelectComp = 0;
}

SpreadGrid* IncDstPrForm::DateGrid()
{
    return DateGridOfKind(1);
}

QString IncDstPrForm::CaptionOf(int16_t rptType)
{
    if (rptType == 2)
        return QStringLiteral("区間合成変位量計算書の印刷");
    return InclinoRptModule::SheetName(rptType) + QStringLiteral("の印刷");
}

int32_t IncDstPrForm::FindSurveyOnOrAfter(double date) const
{
    return InclinoModule::FindNearestSurvey(index_, date, false);
}

void IncDstPrForm::Settings()
{
    if (iRptType != 2) {
        DepthPrintForm::Settings();
        return;
    }
    GouseiHendouryouDetailPrintForm settings(this);
    settings.fileName = fileName;
    ShowPrintSettings(settings);
    // The buttons open up however the settings dialog was closed; StartOutput still tests
    // iDepthSelectComp and asks for the depths when it is 0.
    Command2->setEnabled(true);
    ExcelButton->setEnabled(true);
}

void IncDstPrForm::StartOutput(bool toSpreadsheet)
{
    const int32_t base = BaseSurveyOrWarn();
    if (base < 0)
        return;
    // Each ticked survey prints its own rows: 21 on the first page, 30 after;
    // the interval sheet a row per ticked survey.
    const bool interval = iRptType == 2;
    std::vector<int32_t> tickedRows;
    CopyTicks([&](bool ticked, int32_t i) {
        // The index goes straight into Surveys, so ticks outside the survey list are dropped
        // first.
        if (ticked && i >= 0 && i < SurveyCount())
            tickedRows.push_back(Gauge()->Surveys[size_t(i)].RowCount);
    });
    // With 21 and 30 rows a page, a ticked survey of 52 rows takes three pages (21 + 30 + 1). The
    // limit is tested before a work table is prepared, so a refused job leaves the table as it
    // was.
    const int64_t pages = interval ? InclinoHendouRptModule::PageCount(int64_t(tickedRows.size()))
                                   : InclinoRptModule::CountSheetPages(tickedRows);
    if (pages > PaperPageLimitModule::PageLimit) {
        MessageBoxes::Show(this, PaperPageLimitModule::OverLimitMessage, MessageBoxes::Icon::Warning);
        return;
    }
    // BuildCalcSheetWorkbook returns silently when Create is empty, so the user is told here.
    if (toSpreadsheet && !TsXlsWriter::Create) {
        NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
        return;
    }
    // The page and workbook builders find their gauge by this name, so it must be set before they
    // run.
    PrintModule::PrintItemName = fileName;
    if (interval) {
        if (iDepthSelectComp == 0) {
            MessageBoxes::Show(this, QStringLiteral("印刷の設定ボタンをクリックして、上深度・下深度を選択してください。"),
                               MessageBoxes::Icon::Question);
            return;
        }
        InclinoHendouRptModule::PrepareCalcSheet();
    } else {
        InclinoRptModule::PrepareCalcSheet(iRptType);
    }
    ApplyBaseAndFlags(base);
    if (toSpreadsheet) {
        Build([&] {
            if (interval)
                InclinoHendouRptModule::BuildCalcSheetExcel(this);
            else
                InclinoRptModule::BuildCalcSheetExcel(this);
        });
        return;
    }
    Preview([&](PrintDocument& document) {
        PrintModule::PrintSheetByTitle(
            document, interval ? InclinoHendouRptModule::SheetTitle : InclinoRptModule::SheetTitle, fileName, this);
    });
}

void IncDstPrForm::ApplyBaseAndFlags(int32_t base)
{
    if (base < 0 || index_ < 0)
        return;
    if (iRptType == 2) {
        InclinoHendouRptModule::SetBaseSurvey(base);
        // The builders compare the flag with -1 to include a survey; 0 leaves it out.
        CopyTicks([](bool ticked, int32_t i) { InclinoHendouRptModule::SetPrintFlag(ticked ? -1 : 0, i); });
        return;
    }
    InclinoRptModule::SetBaseSurvey(base);
    CopyTicks([](bool ticked, int32_t i) { InclinoRptModule::SetPrintFlag(ticked ? -1 : 0, i); });
}

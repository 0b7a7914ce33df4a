#include "reports/inclinometer/IncDstPrForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/dates/DateForm.h"
#include "files/GenbaRecord.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/DetailPrintForm.h"
#include "print/PaperPageLimitModule.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/inclinometer/GouseiHendouryouDetailPrintForm.h"
#include "reports/inclinometer/InclinoHendouRptModule.h"
#include "reports/inclinometer/InclinoRptModule.h"
#include "reports/timeseries/DateGridPrintCore.h"
#include "reports/timeseries/TsXlsWriter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

IncDstPrForm*& OpenForm()
{
    static IncDstPrForm* form = nullptr;
    return form;
}


const InclinoGaugeRecord* GaugeAt(int32_t index)
{
    return index >= 0 && size_t(index) < InclinoModule::InclinoRecords.size()
               ? &InclinoModule::InclinoRecords[size_t(index)]
               : nullptr;
}

int32_t SurveysOf(const InclinoGaugeRecord& g)
{
    return std::clamp<int32_t>(g.SurveyCount, 0, int32_t(g.Surveys.size()));
}

} // namespace

IncPrSelectForm::IncPrSelectForm(const QString& name, QWidget* parent) : QDialog(parent), fileName(name)
{
    setObjectName(QStringLiteral("IncPrSelectForm"));
    setWindowTitle(QStringLiteral("孔内傾斜計印刷タイプ選択"));
    setModal(true);
    const QString captions[3] = {QStringLiteral("孔内傾斜計計算書 (累積変動量)"),
                                 QStringLiteral("孔内傾斜計計算書 (変動量差)"), QStringLiteral("区間合成変位量計算書")};
    auto* group = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        RptTypeRadio[i] = new QRadioButton(captions[i]);
        RptTypeRadio[i]->setObjectName(QStringLiteral("RptTypeRadio_%1").arg(i));
        group->addButton(RptTypeRadio[i], i);
        layout->addWidget(RptTypeRadio[i]);
    }
    RptTypeRadio[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { chosen_ = int16_t(id); });
    OKButtom = new QPushButton(QStringLiteral("OK"));
    OKButtom->setObjectName(QStringLiteral("OKButtom"));
    OKButtom->setDefault(true);
    CancelButtom = PrintDialogButton(QStringLiteral("キャンセル"), "CancelButtom");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButtom);
    buttons->addWidget(CancelButtom);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    connect(OKButtom, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButtom, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
    setMinimumWidth(width() + 40);
    FormModule::CenterForm(this);
}

void IncPrSelectForm::ShowFor(QWidget* owner, const QString& fileName)
{
    int16_t type = 0;
    {
        IncPrSelectForm choice(fileName, owner);
        if (choice.exec() != QDialog::Accepted)
            return;
        type = choice.ChosenType();
    }
    IncDstPrForm form(fileName, type, owner);
    form.exec();
}

IncDstPrForm::IncDstPrForm(const QString& name, int16_t rptType, QWidget* parent)
    : QDialog(parent), fileName(name), iRptType(rptType), baseDate_(NoDate)
{
    setObjectName(QStringLiteral("IncDstPrForm"));
    setWindowTitle(CaptionOf(rptType));
    setModal(true);

    vaSpread1 = new SpreadGrid;
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumSize(400, 320);
    core_ = new DateGridPrintCore(
        *vaSpread1,
        [] { return std::pair{PrintModule::SheetPrintHeader.StartIndex, PrintModule::SheetPrintHeader.EndIndex}; },
        this);
    core_->SetValueColumns({QStringLiteral("補正係数")});

    CommandCheckOn = PrintDialogButton(QStringLiteral("全ON"), "CommandCheckOn");
    CommandCheckOff = PrintDialogButton(QStringLiteral("全OFF"), "CommandCheckOff");
    auto* baseCaption = new QLabel(QStringLiteral("観測基準年月日"));
    baseCaption->setObjectName(QStringLiteral("Label1_0"));
    LabelDate = new QLabel;
    LabelDate->setObjectName(QStringLiteral("LabelDate"));
    LabelDate->setFrameShape(QFrame::Panel);
    LabelDate->setFrameShadow(QFrame::Sunken);
    LabelDate->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("平成30年12月31日 00:00")) + 16);
    CommandDate = PrintDialogButton(QStringLiteral("..."), "CommandDate");
    CommandDate->setFixedWidth(CommandDate->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    Command1 = PrintDialogButton(QStringLiteral("印刷の設定..."), "Command1");
    Command2 = PrintDialogButton(QStringLiteral("印刷..."), "Command2");
    ExcelButton = PrintDialogButton(QStringLiteral("Excel出力"), "ExcelButton");
    Command3 = PrintDialogButton(QStringLiteral("キャンセル"), "Command3");
    Command4 = PrintDialogButton(QStringLiteral("ヘルプ"), "Command4");
    auto* hint = new QLabel(QStringLiteral("※「印刷の設定」であらかじめ印刷範囲の期間を狭めると、時間短縮ができます。"));
    hint->setObjectName(QStringLiteral("Label1_1"));
    hint->setWordWrap(true);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);

    auto* ticks = new QHBoxLayout;
    ticks->addWidget(CommandCheckOn);
    ticks->addWidget(CommandCheckOff);
    ticks->addStretch(1);
    auto* base = new QHBoxLayout;
    base->addWidget(baseCaption);
    base->addWidget(LabelDate, 1);
    base->addWidget(CommandDate);
    auto* left = new QVBoxLayout;
    left->addWidget(vaSpread1, 1);
    left->addLayout(ticks);
    left->addLayout(base);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, ExcelButton, Command3, Command4})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(hint);
    layout->addWidget(ProgressBar1);
    QWidget* order[] = {vaSpread1, CommandCheckOn, CommandCheckOff, CommandDate, Command1,
                        Command2,  ExcelButton,    Command3,        Command4};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(CommandCheckOn, &QPushButton::clicked, this, [this] {
        if (building_)
            return;
        SetAllChecks(true);
        core_->SetHeaderToggle(false);
    });
    connect(CommandCheckOff, &QPushButton::clicked, this, [this] {
        if (building_)
            return;
        SetAllChecks(false);
        core_->SetHeaderToggle(true);
    });
    connect(CommandDate, &QPushButton::clicked, this, &IncDstPrForm::CommandDateClick);
    connect(Command1, &QPushButton::clicked, this, &IncDstPrForm::Settings);
    connect(Command2, &QPushButton::clicked, this, [this] { StartOutput(false); });
    connect(ExcelButton, &QPushButton::clicked, this, [this] { StartOutput(true); });
    connect(Command3, &QPushButton::clicked, this, &IncDstPrForm::reject);
    connect(Command4, &QPushButton::clicked, this, [] { HelpTopics::Show(50100); });

    OpenForm() = this;
    index_ = InclinoModule::FindInclinoGauge(fileName, true);
    InitPrintHeader();
    FillDateGrid();
    // The interval sheet needs its depths chosen in its print settings first.
    if (iRptType == 2) {
        Command2->setEnabled(false);
        ExcelButton->setEnabled(false);
    }
    ProgressBar1->setValue(0);
    adjustSize();
    FormModule::CenterForm(this);
}

IncDstPrForm::~IncDstPrForm()
{
    PrintModule::ClearPrintDates();
    iDepthSelectComp = 0;
    if (OpenForm() == this)
        OpenForm() = nullptr;
}

SpreadGrid* IncDstPrForm::DateGrid()
{
    return OpenForm() ? OpenForm()->vaSpread1 : nullptr;
}

QString IncDstPrForm::CaptionOf(int16_t rptType)
{
    switch (rptType) {
    case 1: return QStringLiteral("孔内傾斜計計算書(変動量差)の印刷");
    case 2: return QStringLiteral("区間合成変位量計算書の印刷");
    default: return QStringLiteral("孔内傾斜計計算書(累積変動量)の印刷");
    }
}

QString IncDstPrForm::SurveyDateText(int32_t survey) const
{
    const InclinoGaugeRecord* g = GaugeAt(index_);
    if (!g || survey < 0 || survey >= SurveysOf(*g))
        return {};
    const double date = g->Surveys[size_t(survey)].SurveyDate;
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
    if (!text.isEmpty() && g->InputInterval != 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

int32_t IncDstPrForm::FindBaseSurvey() const
{
    if (index_ < 0 || baseDate_ == NoDate)
        return -1;
    return InclinoModule::FindNearestSurvey(index_, baseDate_, false);
}

void IncDstPrForm::InitPrintHeader()
{
    const InclinoGaugeRecord* g = GaugeAt(index_);
    if (!g)
        return;
    PrintHeader& h = PrintModule::SheetPrintHeader;
    h.GenbaName = OpenGenba.Name;
    h.KeikiName = PrintModule::GetPrintItemName(fileName);
    h.BlockName = g->Header.BlockName;
    h.Sokusen = g->Header.LineName;
    h.Bikou = g->Header.Remark;
    h.SetPosition = g->Header.InstallPlace;
    const int32_t count = SurveysOf(*g);
    if (count <= 0) {
        h.StartIndex = -1;
        h.EndIndex = -1;
        for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, ExcelButton, vaSpread1})
            w->setEnabled(false);
        return;
    }
    h.StartIndex = 0;
    h.EndIndex = count - 1;
    h.Hyoukou = g->Header.Position.Elevation;
    h.Dates.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        h.Dates[size_t(i)] = g->Surveys[size_t(i)].SurveyDate;
    h.DateCount = count;
}

void IncDstPrForm::FillDateGrid()
{
    LabelDate->clear();
    baseDate_ = NoDate;
    const InclinoGaugeRecord* g = GaugeAt(index_);
    if (!g)
        return;
    const int32_t count = SurveysOf(*g);
    core_->Fill(
        count,
        [this, g](int32_t i) {
            return QStringList{SurveyDateText(i),
                               TypeModule::FormatNumberOrBlank(g->Surveys[size_t(i)].Coefficient, MissingValue, 0, 1, 4)
                                   .trimmed()};
        },
        1);
    int16_t flag = 1;
    PrintModule::CheckDateRowsInRange(*vaSpread1, 0, count - 1, flag);
    if (count > 0) {
        baseDate_ = g->Surveys[0].SurveyDate;
        LabelDate->setText(SurveyDateText(0));
    }
}

void IncDstPrForm::SetAllChecks(bool on)
{
    core_->SetAllTicks(on);
}

void IncDstPrForm::CommandDateClick()
{
    if (building_)
        return;
    const InclinoGaugeRecord* g = GaugeAt(index_);
    const double start = baseDate_ == NoDate ? OleDate::Today() : baseDate_;
    const double chosen = DateForm::Pick(this, start, g ? std::min<int16_t>(g->InputInterval, 2) : int16_t(0),
                                         QStringLiteral("観測基準年月日の設定"));
    if (chosen != NoDate)
        ChooseBaseDate(chosen);
}

void IncDstPrForm::ChooseBaseDate(double date)
{
    const InclinoGaugeRecord* g = GaugeAt(index_);
    const int32_t survey = g ? InclinoModule::FindNearestSurvey(index_, date, false) : -1;
    if (survey < 0) {
        MessageBoxes::Show(this, QStringLiteral("基準日が観測期間から外れています。"), MessageBoxes::Icon::Warning);
        return;
    }
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
    if (g->InputInterval != 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    baseDate_ = g->Surveys[size_t(survey)].SurveyDate;
    LabelDate->setText(text);
    if (SurveyDateText(survey) != text) {
        MessageBoxes::Show(this, QStringLiteral("指定した日を観測日時に合わせました。"), MessageBoxes::Icon::Information);
        LabelDate->setText(SurveyDateText(survey));
    }
}

void IncDstPrForm::Settings()
{
    const InclinoGaugeRecord* g = GaugeAt(index_);
    if (building_ || !g)
        return;
    if (iRptType == 2) {
        GouseiHendouryouDetailPrintForm settings(this);
        settings.fileName = fileName;
        settings.InstType = 0;
        settings.datetype = g->InputInterval;
        settings.Kind = 1;
        settings.exec();
        Command2->setEnabled(true);
        ExcelButton->setEnabled(true);
    } else {
        DetailPrintForm settings(this);
        settings.InstType = 0;
        settings.datetype = g->InputInterval;
        settings.Kind = 1;
        settings.exec();
    }
    core_->SetHeaderToggle(false);
}

void IncDstPrForm::StartOutput(bool toSpreadsheet)
{
    if (building_)
        return;
    const int32_t base = FindBaseSurvey();
    if (base < 0) {
        MessageBoxes::Show(this, QStringLiteral("基準観測日が不正です。"), MessageBoxes::Icon::Warning);
        return;
    }
    // Each ticked survey prints its own rows: 21 on the first page, 30 after;
    // the interval sheet a row per ticked survey.
    const InclinoGaugeRecord* g = GaugeAt(index_);
    const bool interval = iRptType == 2;
    std::vector<int32_t> tickedRows;
    core_->CopyTicks([&](bool ticked, int32_t i) {
        if (ticked && i >= 0 && i < SurveysOf(*g))
            tickedRows.push_back(g->Surveys[size_t(i)].RowCount);
    });
    const int64_t pages = interval ? InclinoHendouRptModule::PageCount(int64_t(tickedRows.size()))
                                   : InclinoRptModule::CountSheetPages(tickedRows);
    if (pages > PaperPageLimitModule::PageLimit) {
        MessageBoxes::Show(this, PaperPageLimitModule::OverLimitMessage, MessageBoxes::Icon::Warning);
        return;
    }
    if (toSpreadsheet && !TsXlsWriter::Create) {
        NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
        return;
    }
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
        PrintDialogBuildGuard guard(*this, building_);
        if (interval)
            InclinoHendouRptModule::BuildCalcSheetExcel(this);
        else
            InclinoRptModule::BuildCalcSheetExcel(this);
        return;
    }
    PreviewDlg preview(this);
    {
        PrintDialogBuildGuard guard(*this, building_);
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(),
                                       interval ? InclinoHendouRptModule::SheetTitle : InclinoRptModule::SheetTitle,
                                       fileName, this);
    }
    preview.exec();
}

void IncDstPrForm::ApplyBaseAndFlags(int32_t base)
{
    if (base < 0 || index_ < 0)
        return;
    if (iRptType == 2) {
        InclinoHendouRptModule::SetBaseSurvey(base);
        core_->CopyTicks([](bool ticked, int32_t i) { InclinoHendouRptModule::SetPrintFlag(ticked ? -1 : 0, i); });
        return;
    }
    InclinoRptModule::SetBaseSurvey(base);
    core_->CopyTicks([](bool ticked, int32_t i) { InclinoRptModule::SetPrintFlag(ticked ? -1 : 0, i); });
}

void IncDstPrForm::reject()
{
    if (!building_)
        QDialog::reject();
}

void IncDstPrForm::closeEvent(QCloseEvent* event)
{
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

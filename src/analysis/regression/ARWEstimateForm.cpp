/*
 * Runs one regression and shows it as formula labels, an x-y plot and a list of steps. The
 * constructor only builds the widgets; PreparationForm copies the caller's regression into data_,
 * and FormLoad runs it once into run_, with runSucceeded_ telling whether there is a result.
 * Labels are then filled from data_, the plot from data_ and run_, and the grid from run_ within
 * the period held in data_. A later choice of listing refills the grid alone from the stored run,
 * so nothing is calculated again.
 */
#include "analysis/regression/ARWEstimateForm.h"

#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/ARWcalcModulePlot.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/RegressionDialogParts.h"
#include "common/HelpTopics.h"
#include "common/LocaleNumber.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/forms/NamedButton.h"
#include "common/forms/WritableSaveDialog.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

using namespace RegressionDialogParts;

constexpr int32_t HelpTopic = 80204;
constexpr int32_t ColumnCount = 5;
// Grid columns count from 1, so this is also the last column and the last index of LaidOutWidths,
// whose entry 0 is a filler.
constexpr int32_t AccumulatedColumn = 5;

// Column widths in characters of the grid's font: as laid out, and for a
// target without accumulated values, whose fifth column is hidden.
constexpr double LaidOutWidths[ColumnCount + 1] = {0, 12.25, 7.62, 7.62, 7.62, 8.87};
constexpr double WideValueWidth = 10.58;

// Decides three things together in FillResultGrid: whether the accumulated column is shown, which
// widths columns 2 to 4 get, and whether the remark about changes per day appears.
bool IsChangeTarget(int16_t kind)
{
    return kind == GroundTiltKind || kind == GroundExpandKind;
}

// All value columns go through this one call, so predicted, measured, base and accumulated values
// share a format, with MissingValue as the value to leave blank.
QString ValueText(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 1, 3).trimmed();
}

// An hourly run has several steps on one day, so the date alone would not tell its rows apart; the
// time is added after a blank.
QString StepDateText(double date, bool hourly)
{
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, 1);
    if (hourly)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

} // namespace

// plot_ is built in the initializer list because the body takes the size of PictureArea from its
// image. Until PreparationForm is called, data_ is a default object and the labels and grid hold
// no result.
ARWEstimateForm::ARWEstimateForm(QWidget* parent)
    : QDialog(parent), data_(std::make_unique<CDataARW>()), plot_(PlotWidthTwips, PlotHeightTwips)
{
    setObjectName(QStringLiteral("ARWEstimateForm"));
    setWindowTitle(QStringLiteral("解析結果から実測値と予測値の表示"));

    PictureArea = NamedLabel(QStringLiteral("PictureArea"));
    PictureArea->setFixedSize(plot_.Image().size());
    CommandSaveBMP = FormModule::NamedButton(this, QStringLiteral("分布図保存"), "CommandSaveBMP");
    auto* plotColumn = new QVBoxLayout;
    plotColumn->addWidget(PictureArea);
    plotColumn->addWidget(CommandSaveBMP, 0, Qt::AlignLeft);
    plotColumn->addStretch();

    auto* formulaFrame = new QGroupBox(QStringLiteral("回帰式情報"));
    LabelCorrelationFormula = NamedLabel(QStringLiteral("LabelCorrelationFormula"));
    LabelLegend = NamedLabel(QStringLiteral("LabelLegend"));
    LabelCorrelationValue = NamedLabel(QStringLiteral("LabelCorrelationValue"));
    auto* formulaLayout = new QVBoxLayout(formulaFrame);
    formulaLayout->addWidget(LabelCorrelationFormula);
    formulaLayout->addWidget(LabelLegend);
    formulaLayout->addWidget(LabelCorrelationValue);

    auto* termFrame = new QGroupBox(QStringLiteral("解析期間とサンプリング設定"));
    termFrame->setObjectName(QStringLiteral("FrameAnalyzeTerm"));
    auto* options = new QButtonGroup(this);
    const QString optionTexts[2] = {QStringLiteral("実測日のみ"), QStringLiteral("対象期間内毎日")};
    for (int i = 0; i < 2; ++i) {
        OptionAnalyzeTarget[size_t(i)] = new QRadioButton(optionTexts[i]);
        OptionAnalyzeTarget[size_t(i)]->setObjectName(QStringLiteral("OptionAnalyzeTarget%1").arg(i));
        // The button ids 0 and 1 are the values of listingOption_ and also the indices into
        // OptionAnalyzeTarget, so the order of the texts above must stay in step with the test in
        // FillResultGrid.
        options->addButton(OptionAnalyzeTarget[size_t(i)], i);
    }
    for (int i = 0; i < 4; ++i)
        LabelAnalyzeTermDate[size_t(i)] = NamedLabel(QStringLiteral("LabelAnalyzeTermDate%1").arg(i));
    // This label is a fixed caption; the other three are written by ShowSettingsLabels.
    LabelAnalyzeTermDate[3]->setText(QStringLiteral("出力範囲"));
    auto* termLayout = new QVBoxLayout(termFrame);
    auto* period = new QHBoxLayout;
    period->addWidget(NamedLabel(QStringLiteral("LabelAnalyzeTerm0"), QStringLiteral("開始日")));
    period->addWidget(LabelAnalyzeTermDate[0]);
    period->addWidget(NamedLabel(QStringLiteral("LabelAnalyzeTerm1"), QStringLiteral("～   終了日")));
    period->addWidget(LabelAnalyzeTermDate[1]);
    period->addStretch();
    termLayout->addLayout(period);
    termLayout->addWidget(LabelAnalyzeTermDate[2]);
    auto* listing = new QHBoxLayout;
    listing->addWidget(LabelAnalyzeTermDate[3]);
    listing->addWidget(OptionAnalyzeTarget[0]);
    listing->addWidget(OptionAnalyzeTarget[1]);
    listing->addStretch();
    termLayout->addLayout(listing);

    LabelAnalyzeSampling = NamedLabel(QStringLiteral("LabelAnalyzeSampling"));
    SpreadResults = new SpreadGrid;
    SpreadResults->setObjectName(QStringLiteral("SpreadResults"));
    SpreadResults->SetMaxCols(ColumnCount);
    SpreadResults->SetMaxRows(0);
    // Cells are selected for copying and never typed into.
    SpreadResults->SetLockBackColor(Qt::white);
    SpreadResults->SetAutoClipboard(false);
    const QString headings[ColumnCount] = {QStringLiteral("年月日"), QStringLiteral("予測値"),
                                           QStringLiteral("実測値(縦)"), QStringLiteral("実測値(横)"),
                                           QStringLiteral("予測累積値")};
    // The headings array counts from 0 and the grid from 1: column 5 takes headings[4].
    for (int32_t c = 1; c <= ColumnCount; ++c)
        SpreadResults->SetColHeaderText(c, 0, headings[c - 1]);
    SpreadResults->setMinimumSize(420, 300);
    LabelRemark = NamedLabel(QStringLiteral("LabelRemark"));

    auto* copyCommand = FormModule::NamedButton(this, QStringLiteral("データコピー"), "CopyCommand");
    auto* helpCommand = FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "HelpCommand");
    auto* okButton = FormModule::NamedButton(this, QStringLiteral("閉じる"), "OKButton");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copyCommand);
    buttons->addStretch();
    buttons->addWidget(helpCommand);
    buttons->addWidget(okButton);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(formulaFrame);
    listColumn->addWidget(termFrame);
    listColumn->addWidget(LabelAnalyzeSampling);
    listColumn->addWidget(SpreadResults, 1);
    listColumn->addWidget(LabelRemark);
    listColumn->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(plotColumn);
    layout->addLayout(listColumn, 1);

    // idClicked comes from a user's click and not from setChecked, so the preselection in FormLoad
    // does not fill the grid an extra time.
    connect(options, &QButtonGroup::idClicked, this, [this](int id) { OptionAnalyzeTargetClick(int16_t(id)); });
    connect(CommandSaveBMP, &QPushButton::clicked, this, [this] { CommandSaveBMPClick(); });
    connect(copyCommand, &QPushButton::clicked, this, [this] { CopyCommandClick(); });
    connect(helpCommand, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here, where CDataARW is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ARWEstimateForm::~ARWEstimateForm() = default;

// The copy must come first, since FormLoad and everything it calls read data_ and not the
// argument.
void ARWEstimateForm::PreparationForm(const CDataARW& data)
{
    data_->CopyData(data);
    FormLoad();
}

void ARWEstimateForm::FormLoad()
{
    // The plot and the grid both show this one run.
    runSucceeded_ = ARWcalcModule::SetBaseTarget(*data_, run_);
    // Any AnalyzeDraw other than 1 falls back to 0, which keeps the index within the two buttons:
    // 2, for example, selects the measured days.
    listingOption_ = data_->AnalyzeDraw == 1 ? 1 : 0;
    OptionAnalyzeTarget[size_t(listingOption_)]->setChecked(true);
    ShowSettingsLabels();
    ShowPlot();
    FillResultGrid();
    SpreadResults->SetShadowColor(HeadingColour);
    SpreadConst::ActivateCell(*SpreadResults, 1, 1);
}

void ARWEstimateForm::ShowSettingsLabels()
{
    LabelAnalyzeSampling->setText(QStringLiteral("解析対象 - ") + data_->AnalyzeSampling);
    LabelAnalyzeTermDate[0]->setText(TypeModule::FormatDateOrBlank(data_->DateAnaStart, NoDate, 1));
    LabelAnalyzeTermDate[1]->setText(TypeModule::FormatDateOrBlank(data_->DateAnaEnd, NoDate, 1));
    // Stays empty for a sampling target other than 0 or 1, which clears the label instead of
    // leaving an earlier text.
    QString sampling;
    if (data_->AnalyzeSamplingTarget == 0)
        sampling = QStringLiteral("サンプリング対象 - 実測日のみ");
    else if (data_->AnalyzeSamplingTarget == 1)
        sampling = QStringLiteral("サンプリング対象 - 解析期間内毎日");
    LabelAnalyzeTermDate[2]->setText(sampling);
    ShowFormulaLabels();
}

void ARWEstimateForm::ShowFormulaLabels()
{
    QString formula, legend;
    data_->ShowCalcResultCorrelationNew(formula, legend, QStringLiteral(" "));
    LabelCorrelationFormula->setText(formula);
    LabelLegend->setText(legend);
    // Without a coefficient the label is emptied, so the MissingValue marker is never shown as a
    // number.
    const double r = data_->CorrelationValue();
    LabelCorrelationValue->setText(r == MissingValue ? QString()
                                                     : QStringLiteral("相関係数 = ") + LocaleNumber::FormatFixed(r, 5));
}

// The pixmap is a converted copy of the image, so it has to be set again after every drawing. A
// failed run is passed on as well, with runSucceeded_ telling the drawing so.
void ARWEstimateForm::ShowPlot()
{
    ARWcalcModule::DrawRegressionPlot(plot_, *data_, run_, runSucceeded_);
    PictureArea->setPixmap(QPixmap::fromImage(plot_.Image()));
}

// Rebuilds the whole list from the stored run. A first pass collects the steps to list, so that
// the row count is set once, before a second pass writes the cells.
void ARWEstimateForm::FillResultGrid()
{
    const bool changes = IsChangeTarget(data_->MaxIndexCheck);
    const int unit = SpreadResults->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Characters times the width of "0", rounded to whole pixels, plus 6. With a digit 7 pixels
    // wide, 12.25 characters give 85.75, rounded to 86, so 92 pixels.
    auto pixels = [unit](double chars) { return int(chars * unit + 0.5) + 6; };
    // An hourly date with its time is longer than the laid-out column.
    const bool hourly = data_->dateSpan != 0;
    const int dateWidth =
        hourly ? SpreadResults->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 12 : 0;
    SpreadResults->SetColWidth(1, std::max(pixels(LaidOutWidths[1]), dateWidth));
    for (int32_t c = 2; c <= 4; ++c)
        SpreadResults->SetColWidth(c, pixels(changes ? LaidOutWidths[c] : WideValueWidth));
    SpreadResults->SetColWidth(AccumulatedColumn, pixels(LaidOutWidths[AccumulatedColumn]));
    SpreadResults->SetColHidden(AccumulatedColumn, !changes);
    LabelRemark->setText(changes ? QStringLiteral("（注）予測値・実測値は 1 日あたりの変動量に換算してあります。")
                                 : QString());

    // Only the steps of the analysis period are listed, also where the
    // sampling period reaches beyond it; a failed run has no result to list.
    const size_t steps =
        runSucceeded_ ? std::min({run_.ARWDates.size(), run_.ARWBaseValues.size(), run_.ARWMeasuredValues.size(),
                                  run_.ARWAnalysedValues.size(), run_.ARWTargetValues.size()})
                      : 0;
    // Holds step indices, not values. `steps` is the shortest of the five arrays, so an index
    // below it is valid in each. If step 0 lies before the period and step 3 has no measured
    // value, steps 0 to 4 give 1, 2, 4 in rows 1 to 3 under option 0, and 1, 2, 3, 4 under option
    // 1.
    std::vector<size_t> listed;
    for (size_t i = 0; i < steps; ++i) {
        const double date = run_.ARWDates[i];
        // Both ends of the period belong to it. A step without a base value is left out under
        // either option.
        if (date < data_->DateAnaStart || date > data_->DateAnaEnd || run_.ARWBaseValues[i] == MissingValue)
            continue;
        // Only the "measured days" option asks for a measured value; the daily option keeps the
        // step.
        if (listingOption_ == 0 && run_.ARWMeasuredValues[i] == MissingValue)
            continue;
        listed.push_back(i);
    }
    // Drawing is off while the cells are written, so a return added before the closing
    // SetReDraw(true) would leave it off.
    SpreadResults->SetReDraw(false);
    SpreadResults->SetMaxRows(int32_t(listed.size()));
    int32_t row = 0;
    for (size_t i : listed) {
        ++row;
        SpreadResults->SetText(1, row, StepDateText(run_.ARWDates[i], hourly));
        SpreadResults->SetText(2, row, ValueText(run_.ARWAnalysedValues[i]));
        SpreadResults->SetText(3, row, ValueText(run_.ARWTargetValues[i]));
        SpreadResults->SetText(4, row, ValueText(run_.ARWBaseValues[i]));
        // The accumulated values are not among the arrays that limit `steps`, so they need their
        // own bound check.
        if (changes && i < run_.ARWAccumulatedValues.size())
            SpreadResults->SetText(AccumulatedColumn, row, ValueText(run_.ARWAccumulatedValues[i]));
    }
    // Row and column -1 address the whole sheet. The lock is set after the row count, so that it
    // covers the rows of this filling.
    SpreadResults->SetRow(-1);
    SpreadResults->SetCol(-1);
    SpreadResults->SetLock(true);
    SpreadResults->SetReDraw(true);
}

// Changes the listing only: data_, run_ and the plot stay as they are. The first cell is made
// active again because the new list may have fewer rows than the old one.
void ARWEstimateForm::OptionAnalyzeTargetClick(int16_t index)
{
    listingOption_ = index;
    FillResultGrid();
    SpreadConst::ActivateCell(*SpreadResults, 1, 1);
}

void ARWEstimateForm::CommandSaveBMPClick()
{
    SavePlotBitmap();
}

// Saves the image held by plot_, not the pixmap on the label. A cancelled dialog ends quietly,
// while a failed write shows the error text of the result.
void ARWEstimateForm::SavePlotBitmap()
{
    // The folder of the last bitmap saved is offered the next time.
    static QString folder;
    const QString path = WritableSaveDialog::AskFileName(this, QStringLiteral("図形の保存"),
                                                         QStringLiteral("SaveBMPDialog"),
                                                         QStringLiteral("サンプリング図形 (*.bmp)"),
                                                         QStringLiteral("bmp"), QString(), folder);
    if (path.isEmpty())
        return;
    // Blanks typed around the name are not part of it.
    const QFileInfo chosen(path);
    // Only the file name is trimmed, the folder is kept as chosen: " plot.bmp " in a folder
    // becomes "plot.bmp" in the same folder. A name of nothing but blanks saves nothing.
    const QString name = chosen.fileName().trimmed();
    if (name.isEmpty())
        return;
    const PlotPictureBox::SaveResult result = plot_.SaveBitmap(chosen.absoluteDir().filePath(name));
    if (!result.saved)
        MessageBoxes::Show(this, result.errorText, MessageBoxes::Icon::Critical);
}

void ARWEstimateForm::CopyCommandClick()
{
    SpreadConst::CopySelection(*SpreadResults);
}

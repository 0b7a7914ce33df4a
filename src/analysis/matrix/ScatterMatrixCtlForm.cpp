// The scatter matrix settings dialog: its working state, opening, loading,
// applying and cancelling, the tab strip and the mark size.

#include "analysis/matrix/ScatterMatrixCtlForm.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/matrix/CFigScatterMatrix.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "analysis/scatter/detail/ScatterLineSettings.h"
#include "common/CommonTXModule.h"
#include "common/FormModule.h"
#include "common/LocaleNumber.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "drawing/ImageComboModule.h"
#include "files/GenbaModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

namespace {

constexpr double MarkSizeMin = 0.1;
constexpr double MarkSizeMax = 2.0;

} // namespace

ScatterMatrixCtlForm::ScatterMatrixCtlForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("散布図(複数データ一括閲覧)の詳細設定"));
    setObjectName(QStringLiteral("ScatterMatrixCtlForm"));
    checks_ = new FieldLeaveChecks(this);
    BuildAxisDataPage();
    BuildDrawDataPage();
    BuildWholePage();
    ConnectHandlers();
}

ScatterMatrixCtlForm::~ScatterMatrixCtlForm() = default;

bool ScatterMatrixCtlForm::ShowInDirect(CFigScatterMatrix& rFigOrg, QWidget* parent)
{
    ScatterMatrixCtlForm form(parent);
    form.CopyIn(rFigOrg);
    form.IsLoading = true;
    form.FormLoad();
    FormModule::CenterForm(&form);
    form.exec();
    if (form.IsAccepted)
        form.WriteBack(rFigOrg);
    return form.IsAccepted;
}

void ScatterMatrixCtlForm::CopyIn(const CFigScatterMatrix& figure)
{
    EditedFigure = const_cast<CFigScatterMatrix*>(&figure);
    FigureHeight = figure.Height();
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t axis = 0; axis < 2; ++axis)
            WorkSeries[size_t(axis)][size_t(col)][size_t(row)] = figure.ScatMatrix(axis, col, row).Copy();
    });
    HeadTitle = figure.HeadTitle;
    HeadFont = figure.HeadFont.Copy();
    MeFont = figure.MeFont.Copy();
    DateFigureStart = figure.DateFigureStart;
    DateFigureEnd = figure.DateFigureEnd;
    isDateNoLimit = figure.isDateNoLimit != 0;
    PickupType = figure.PickupType;
    AxisColTitle = figure.AxisColTitle;
    AxisRowTitle = figure.AxisRowTitle;
    AxisColFont = figure.AxisColFont.Copy();
    AxisRowFont = figure.AxisRowFont.Copy();
    UseDataSize = {figure.UseDataCols, figure.UseDataRows};
    FileNameFont = figure.FileNameFont.Copy();
    ScatterLineSettings::ReadLines(figure, lColor_, WorkLineStyle);
    LMark = figure.LMark;
    LSize = figure.LSize;
    isSubLine = figure.isSubLine != 0;
    isSquareDraw = figure.isSquareDraw != 0;
    isJiScatterSpanDiv = figure.isJiScatterSpanDiv;
}

void ScatterMatrixCtlForm::WriteBack(CFigScatterMatrix& figure)
{
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t axis = 0; axis < 2; ++axis)
            figure.SetScatMatrix(axis, col, row, WorkSeries[size_t(axis)][size_t(col)][size_t(row)].Copy());
    });
    figure.HeadTitle = HeadTitle;
    figure.HeadFont = HeadFont.Copy();
    figure.MeFont = MeFont.Copy();
    figure.DateFigureStart = DateFigureStart;
    figure.DateFigureEnd = DateFigureEnd;
    figure.isDateNoLimit = isDateNoLimit ? FileTrue : FileFalse;
    figure.PickupType = PickupType;
    figure.AxisColTitle = AxisColTitle;
    figure.AxisRowTitle = AxisRowTitle;
    figure.AxisColFont = AxisColFont.Copy();
    figure.AxisRowFont = AxisRowFont.Copy();
    figure.UseDataCols = UseDataSize[0];
    figure.UseDataRows = UseDataSize[1];
    figure.FileNameFont = FileNameFont.Copy();
    ScatterLineSettings::WriteLines(lColor_, WorkLineStyle, figure);
    figure.LMark = LMark;
    figure.LSize = LSize;
    figure.isSubLine = isSubLine ? FileTrue : FileFalse;
    figure.isSquareDraw = isSquareDraw ? FileTrue : FileFalse;
    figure.isJiScatterSpanDiv = isJiScatterSpanDiv;
    figure.bRecalcNeed = FileTrue;
}

void ScatterMatrixCtlForm::FormLoad()
{
    try {
        IsUpdating = false;
        TabStrip1->setCurrentIndex(0);
        TabStripClick();
        for (int16_t i = 0; i < 3; ++i)
            ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo2[size_t(i)], lColor_[size_t(i)]);
        for (int16_t i = 1; i < 3; ++i)
            ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo1[size_t(i)],
                                             WorkLineStyle[size_t(i)]);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo4, LMark);
        ShowMarkSize();
        TextHeadTitle->setText(HeadTitle);
        Text1[0]->setText(AxisColTitle);
        Text1[1]->setText(AxisRowTitle);
        InitKindCombos();
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            for (int16_t axis = 0; axis < 2; ++axis) {
                const CDataScatter& s = WorkSeries[size_t(axis)][size_t(col)][size_t(row)];
                const int32_t n = s.FileKind < 0 || s.fileName.isEmpty()
                                      ? -1
                                      : GenbaModule::FindItemIndex(s.FileKind, s.fileName, true);
                SelectCellInstrument(axis, col, row, n);
            }
        });
        for (int16_t axis = 0; axis < 2; ++axis) {
            const size_t a = size_t(axis);
            const CDataScatter& s = WorkSeries[a][0][0];
            Combo1[a]->setCurrentIndex(SoukanAllModule2nd::FileKindToComboIndex(int16_t(s.FileKind)));
            ComboKind[a]->setCurrentIndex(s.DataKind >= 0 && s.DataKind < ComboKind[a]->count() ? s.DataKind : -1);
            ComboSubdiv[a]->setCurrentIndex(
                s.DataSubKind >= 0 && s.DataSubKind < ComboSubdiv[a]->count() ? s.DataSubKind : -1);
            TextDep[a]->setText(ScatterCtlTexts::DepthText(s.DataDepth));
            SetAxisOptionsByCells(axis);
        }
        for (int16_t i = 0; i < 2; ++i)
            TextMatrixSize[size_t(i)]->setText(QString::number(UseDataSize[size_t(i)]));
        LockUnusedCells(UseDataSize[0], UseDataSize[1]);
        for (int16_t axis = 0; axis < 2; ++axis)
            ShowAxisDataTerm(axis);
        TextDate[0]->setText(ScatterCtlTexts::DateText(DateFigureStart));
        TextDate[1]->setText(ScatterCtlTexts::DateText(DateFigureEnd));
        CheckNoDateLimit->setChecked(isDateNoLimit);
        ShowNoDateLimit(isDateNoLimit);
        if (PickupType >= 0 && PickupType < 3)
            Option4[size_t(PickupType)]->setChecked(true);
        LoadScaleGrid();
        SetScaleGridLock();
        SampleScaleRanges();
        CheckSquareDraw->setChecked(isSquareDraw);
        CheckSubLine->setChecked(isSubLine);
        EnableGridLineControls(isSubLine);
        for (int16_t i = 0; i < 2; ++i) {
            Combo1[size_t(i)]->setMaxVisibleItems(std::max(1, Combo1[size_t(i)]->count()));
            ComboKind[size_t(i)]->setMaxVisibleItems(20);
            ComboSubdiv[size_t(i)]->setMaxVisibleItems(20);
        }
    } catch (const std::bad_alloc&) {
        LoadFailed = true;
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString(), this);
        return; // IsLoading stays set: the half-filled controls store nothing
    } catch (const std::exception& error) {
        LoadFailed = true;
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()), this);
        return;
    }
    IsLoading = false;
    IsAccepted = false;
}

void ScatterMatrixCtlForm::TabStripClick()
{
    const int current = TabStrip1->currentIndex();
    // Pages 1 and 2 take input only while shown; page 3 stays enabled.
    for (int i = 0; i < 2; ++i)
        ScatterPic[size_t(i)]->setEnabled(i == current);
    if (current == 1) {
        FillDrawDateRange();
        optInstGrp[0]->setChecked(true);
        FillInstrumentList(0);
    }
}

void ScatterMatrixCtlForm::OKButtonClick()
{
    // After a failed loading the controls hold only part of the settings:
    // writing all 32 series from them would overwrite the figure with blanks.
    if (LoadFailed) {
        Warn(QStringLiteral("設定画面の準備に失敗したため、図の設定は変更しません。"));
        IsAccepted = false;
        reject();
        return;
    }
    // A box typed into and left by no focus change is checked now.
    if (!checks_->CheckFocusedBox())
        return;
    if (!CheckOkDates())
        return;
    std::array<std::array<double, 5>, 2> scales{};
    if (!ReadScaleValues(scales))
        return;
    for (int16_t a = 0; a < 2; ++a) {
        if (scales[size_t(a)][1] < scales[size_t(a)][2]) {
            Warn(QStringLiteral("目盛の最大値は最小値よりも大きく設定してください。"));
            return;
        }
    }
    ExchangeDatesIfReversed();
    HeadTitle = TextHeadTitle->text().trimmed();
    AxisColTitle = Text1[0]->text().trimmed();
    AxisRowTitle = Text1[1]->text().trimmed();
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t axis = 0; axis < 2; ++axis) {
            const size_t a = size_t(axis);
            CDataScatter& s = WorkSeries[a][size_t(col)][size_t(row)];
            s.FileKind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[a]->currentIndex()));
            s.fileName = GetCellInstrument(axis, col, row);
            s.DataKind = ComboKind[a]->currentIndex();
            s.DataSubKind = ComboSubdiv[a]->currentIndex();
            const std::array<double, 5>& v = scales[a];
            s.DataMiddle = v[0];
            s.DataMax = v[1];
            s.DataMin = v[2];
            s.DataPitch = v[3];
            s.DataSubPitch = v[4];
            const int32_t autoCol = 2 * axis + 1;
            s.AutoDataMiddle = IsScaleCellChecked(autoCol, 1) ? FileTrue : FileFalse;
            s.AutoDataMax = IsScaleCellChecked(autoCol, 2) ? FileTrue : FileFalse;
            s.AutoDataMin = IsScaleCellChecked(autoCol, 3) ? FileTrue : FileFalse;
            s.AutoDataPitch = IsScaleCellChecked(autoCol, 4) ? FileTrue : FileFalse;
            s.AutoDataSubPitch = IsScaleCellChecked(autoCol, 5) ? FileTrue : FileFalse;
        }
    });
    DateFigureStart = TypeModule::TextToDateOr(TextDate[0]->text().trimmed(), NoDate);
    DateFigureEnd = TypeModule::TextToDateOr(TextDate[1]->text().trimmed(), NoDate);
    for (int16_t i = 0; i < 3; ++i)
        lColor_[size_t(i)] = ImageComboModule::GetComboIndex(*ExCombo2[size_t(i)]);
    for (int16_t i = 1; i < 3; ++i)
        WorkLineStyle[size_t(i)] = ImageComboModule::GetComboIndex(*ExCombo1[size_t(i)]);
    LMark = ImageComboModule::GetComboIndex(*ExCombo4);
    isSubLine = CheckSubLine->isChecked();
    // The box takes typed text too: a typed size counts within the bounds.
    LSize = TypedMarkSize();
    EditedFigure->mColSpan = BuildDrawingPeriodList();
    IsAccepted = true;
    accept();
}

void ScatterMatrixCtlForm::StepMarkSize(double step)
{
    const std::optional<double> typed = LocaleNumber::ToDouble(TextMarkSize->text().trimmed());
    const double start = typed && std::isfinite(*typed) ? *typed : LSize;
    // Each button bounds its own direction only: a typed 5 steps down to 4.9.
    double value = start + step;
    if (step < 0 && value < MarkSizeMin)
        value = MarkSizeMin;
    if (step > 0 && value > MarkSizeMax)
        value = MarkSizeMax;
    LSize = value;
    ShowMarkSize();
}

double ScatterMatrixCtlForm::TypedMarkSize() const
{
    const std::optional<double> typed = LocaleNumber::ToDouble(TextMarkSize->text().trimmed());
    const double value = typed && std::isfinite(*typed) ? *typed : LSize;
    return std::clamp(value, MarkSizeMin, MarkSizeMax);
}

void ScatterMatrixCtlForm::ShowMarkSize()
{
    TextMarkSize->setText(QString::number(LSize, 'f', 1));
}

void ScatterMatrixCtlForm::EnableGridLineControls(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(Label20), static_cast<QWidget*>(Label18),
                       static_cast<QWidget*>(ExCombo2[1]), static_cast<QWidget*>(ExCombo1[1])})
        w->setEnabled(enabled);
}

void ScatterMatrixCtlForm::ShowNoDateLimit(bool isNoLimit)
{
    TextDate[1]->setVisible(!isNoLimit);
    DateSetCommand[1]->setVisible(!isNoLimit);
}

void ScatterMatrixCtlForm::Warn(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

#include "analysis/scatter/ScatterCtlCore.h"

#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"
#include "analysis/scatter/ScatterFigureBase.h"
#include "analysis/scatter/detail/ScatterCtlTexts.h"
#include "analysis/scatter/detail/ScatterLineSettings.h"
#include "common/CommonTXModule.h"
#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "drawing/ImageComboModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <new>

ScatterCtlCore::ScatterCtlCore(const QString& caption, const QString& name, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setObjectName(name);
    checks_ = new FieldLeaveChecks(this);
    BuildAxisDataPage();
    BuildWholePage();
    ConnectHandlers();
}

ScatterCtlCore::~ScatterCtlCore() = default;

int16_t ScatterCtlCore::Edit(ScatterFigureBase& figure)
{
    CopyIn(figure);
    loading_ = true;
    FormLoad();
    FormModule::CenterForm(this);
    exec();
    if (result_ == -1)
        WriteBack(figure);
    return result_;
}

void ScatterCtlCore::CopyIn(const ScatterFigureBase& figure)
{
    height_ = figure.Height();
    axis_ = {figure.ScatAxis(0).Copy(), figure.ScatAxis(1).Copy()};
    HeadTitle = figure.HeadTitle;
    HeadFont = figure.HeadFont.Copy();
    MeFont = figure.MeFont.Copy();
    DateFigureStart = figure.DateFigureStart;
    DateFigureEnd = figure.DateFigureEnd;
    isDateNoLimit = figure.isDateNoLimit != 0;
    PickupType = figure.PickupType;
    ScatterLineSettings::ReadLines(figure, lColor_, lineStyle_);
    LMark = figure.LMark;
    LSize = figure.LSize;
    isSubLine = figure.isSubLine != 0;
    isSquareDraw = figure.isSquareDraw != 0;
}

void ScatterCtlCore::WriteBack(ScatterFigureBase& figure)
{
    for (int16_t i = 0; i < 2; ++i)
        figure.SetScatAxis(i, axis_[size_t(i)].Copy());
    figure.HeadTitle = HeadTitle;
    figure.HeadFont = HeadFont;
    figure.MeFont = MeFont;
    figure.DateFigureStart = DateFigureStart;
    figure.DateFigureEnd = DateFigureEnd;
    figure.isDateNoLimit = isDateNoLimit ? FileTrue : FileFalse;
    figure.PickupType = PickupType;
    ScatterLineSettings::WriteLines(lColor_, lineStyle_, figure);
    figure.LMark = LMark;
    figure.LSize = LSize;
    figure.isSubLine = isSubLine ? FileTrue : FileFalse;
    figure.isSquareDraw = isSquareDraw ? FileTrue : FileFalse;
    figure.bRecalcNeed = FileTrue;
}

void ScatterCtlCore::FormLoad()
{
    try {
        TabStrip1->setCurrentIndex(0);
        TabStripClick();
        for (int16_t i = 0; i < 3; ++i)
            ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo2[size_t(i)], lColor_[size_t(i)]);
        for (int16_t i = 1; i < 3; ++i)
            ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo1[size_t(i)],
                                             lineStyle_[size_t(i)]);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo4, LMark);
        ShowMarkSize();
        TextHeadTitle->setText(HeadTitle);
        InitAxisControls();
        for (int16_t i = 0; i < 2; ++i)
            LoadAxisControls(i);
        for (int16_t i = 0; i < 2; ++i)
            ShowAxisDataTerm(i);
        TextDate[0]->setText(ScatterCtlTexts::DateText(DateFigureStart));
        TextDate[1]->setText(ScatterCtlTexts::DateText(DateFigureEnd));
        CheckNoDateLimit->setCheckState(FormModule::BoolToCheck(isDateNoLimit ? FileTrue : FileFalse));
        ApplyNoDateLimit(isDateNoLimit);
        if (PickupType >= 0 && PickupType < 3)
            Option4[size_t(PickupType)]->setChecked(true);
        LoadScaleGrid();
        SetScaleGridEnabled();
        SampleDataRanges();
        CheckSquareDraw->setChecked(isSquareDraw);
        CheckSubLine->setChecked(isSubLine);
        SetGridLineControlsEnabled(isSubLine);
        LoadExtraPages();
        for (int16_t i = 0; i < 2; ++i) {
            Combo1[size_t(i)]->setMaxVisibleItems(std::max(1, Combo1[size_t(i)]->count()));
            for (QComboBox* combo : {Combo2[size_t(i)], ComboKind[size_t(i)], Combo4[size_t(i)]})
                combo->setMaxVisibleItems(20);
        }
        AfterLoad();
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString(), this);
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()), this);
    }
    loading_ = false;
    result_ = 0;
}

void ScatterCtlCore::TabStripClick()
{
    const int current = TabStrip1->currentIndex();
    for (size_t i = 0; i < ScatterPic.size(); ++i)
        ScatterPic[i]->setEnabled(int(i) == current);
}

void ScatterCtlCore::ReadAxisChoices()
{
    for (int16_t i = 0; i < 2; ++i) {
        CDataScatter& axis = axis_[size_t(i)];
        axis.TitleName = Text1[size_t(i)]->text().trimmed();
        axis.FileKind = SoukanAllModule2nd::ComboIndexToFileKind(int16_t(Combo1[size_t(i)]->currentIndex()));
        axis.fileName = Combo2[size_t(i)]->currentText();
        axis.DataKind = ComboKind[size_t(i)]->currentIndex();
        axis.DataSubKind = Combo4[size_t(i)]->currentIndex();
    }
}

void ScatterCtlCore::OKButtonClick()
{
    // A box typed into and left by no focus change (Enter on OK, a default
    // button) is checked now, so that OK never takes an unchecked text.
    if (!checks_->CheckFocusedBox())
        return;
    if (!CheckOkInputs())
        return;
    ExchangeDatesIfReversed();
    HeadTitle = TextHeadTitle->text().trimmed();
    ReadAxisChoices();
    DateFigureStart = TypeModule::TextToDateOr(TextDate[0]->text().trimmed(), NoDate);
    DateFigureEnd = TypeModule::TextToDateOr(TextDate[1]->text().trimmed(), NoDate);
    for (int16_t i = 0; i < 3; ++i)
        lColor_[size_t(i)] = ImageComboModule::GetComboIndex(*ExCombo2[size_t(i)]);
    for (int16_t i = 1; i < 3; ++i)
        lineStyle_[size_t(i)] = ImageComboModule::GetComboIndex(*ExCombo1[size_t(i)]);
    LMark = ImageComboModule::GetComboIndex(*ExCombo4);
    // The size box takes typed text too: OK keeps it within the buttons' bounds.
    LSize = TypedMarkSize();
    isSubLine = FormModule::CheckToBool(CheckSubLine->checkState());
    ReadScaleGrid();
    AcceptExtraPages();
    result_ = -1;
    accept();
}

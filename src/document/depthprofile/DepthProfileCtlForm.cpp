/*
 * Runs one editing session on a depth-profile figure: its settings go into a working copy, from
 * there into the controls, and back to the figure after OK. EditFigure drives this through CopyIn,
 * FormLoad, exec and WriteBack, with virtual calls where a kind adds its own steps. The gauge
 * chosen in Combo1 decides what is enabled, and ApplyGaugeChoice refills the grid and the scale
 * boxes for it. loading_ and listGuard_ tell filling by the program from choices of the user, and
 * result_ carries the outcome from OkClick to EditFigure.
 */
#include "document/depthprofile/DepthProfileCtlForm.h"

#include "common/CommonTXModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/DrawDCAxes.h"
#include "document/depthprofile/CDepthProfileFigure.h"
#include "drawing/DrawDefine.h"
#include "drawing/ImageComboModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

DepthProfileCtlForm::~DepthProfileCtlForm() = default;

// ---- opening and writing back ----

bool DepthProfileCtlForm::EditFigure(CDepthProfileFigure& figure)
{
    // Held for the length of this call; ProposeDepth reads the figure's own DrawDepth through it
    // as a fallback.
    figure_ = &figure;
    figureHeight_ = figure.Height();
    listGuard_ = false;
    CopyIn(figure);
    // Raised before FormLoad so that the saved depth and histogram are not replaced as they are
    // when the user picks another gauge.
    loading_ = true;
    try {
        FormLoad();
    } catch (const std::bad_alloc&) {
        CommonTXModule::ReportError(CommonTXModule::OutOfMemoryError, QString());
    } catch (const std::exception& error) {
        CommonTXModule::ReportError(0, QString::fromUtf8(error.what()));
    }
    // An exception skips the resets inside FormLoad, so both flags are lowered again here. The
    // dialog still opens, with whatever had been loaded by then, and a raised listGuard_ would
    // make it ignore the gauge list.
    loading_ = false;
    listGuard_ = false;
    exec();
    // Runs after OK and Cancel alike, and before the write-back, so a kind can still settle its
    // own state here.
    Closing();
    if (result_) {
        WriteBack(figure);
        // What was recorded came from the old settings.
        figure.CacheClear();
    }
    figure_ = nullptr;
    return result_;
}

// Every field taken here has its counterpart in WriteBack; a setting added to one must be added to
// the other, or the edit is lost or a default overwrites the figure.
void DepthProfileCtlForm::CopyIn(const CDepthProfileFigure& f)
{
    fileName = f.fileName;
    KoName = f.KoName;
    KoFont = f.KoFont;
    Title = f.Title;
    TiFont = f.TiFont;
    LstDateUndraw = f.LstDateUndraw.Copy();
    // The figure keeps pen thickness and style apart, while the combo boxes work with one code for
    // the pair. WriteBack splits the code again.
    LineCode = {DrawDefine::PenPartsToLineStyle(f.LThickX, f.LStyleX),
                DrawDefine::PenPartsToLineStyle(f.LThickY, f.LStyleY),
                DrawDefine::PenPartsToLineStyle(f.LThickXY, f.LStyleXY)};
    LineColor = {f.LColorX, f.LColorY, f.LColorXY};
    LineMark = {f.LMarkX, f.LMarkY, f.LMarkXY};
    LSize = f.LSize;
    isLDrawSightDayLine = f.isLDrawSightDayLine;
    iLColorSightDayLine = f.iLColorSightDayLine;
    SightDayLineCode = DrawDefine::PenPartsToLineStyle(f.iLThickSightDayLine, f.iLStyleSightDayLine);
    isL5mLine = f.isL5mLine;
    iLColor5mLine = f.iLColor5mLine;
    ScaleLineCode = DrawDefine::PenPartsToLineStyle(f.iLThick5mLine, f.iLStyle5mLine);
    SiHeight = f.SiHeight;
    AutoMePitch = f.AutoMePitch;
    AutoMeSubPitch = f.AutoMeSubPitch;
    MePitch = f.MePitch;
    MeSubPitch = f.MeSubPitch;
    SiFont = f.SiFont;
    DrawDepth = f.DrawDepth;
    MeFont = f.MeFont;
    DrawStyle = f.DrawStyle;
    Extend = f.Extend;
    ShowDate = f.ShowDate;
    MoveRate = f.MoveRate;
    AccumFromBottom = f.AccumFromBottom;
    HistogramData.CopyData(f.HistogramData);
    BaseMoveRate = f.BaseMoveRate;
    DrawPattern = int16_t(f.DrawPattern);
    // The working copy is 16 bits wide, so a larger number is held at the limit instead of
    // wrapping: 40000 becomes 32767.
    DrawFigFromDateStd = int16_t(std::clamp<int32_t>(f.DrawFigFromDateStd, -32768, 32767));
    ListDateStandard = f.ListDateStandard.Copy();
    LColorGeneral = f.LColorGeneral;
    bChangedGeneral = f.bChangedGeneral;
    BlnIsOldStyleLegend = f.BlnIsOldStyleLegend;
    PCLsIndivStyleList = f.PCLsIndivStyleList.FClsCopy();
    XYDrawType = f.XYDrawType;
    // Called last, so the kind finds the common settings already in the working copy. WriteBack
    // keeps the same order.
    CopyInKind(f);
}

void DepthProfileCtlForm::WriteBack(CDepthProfileFigure& f)
{
    f.fileName = fileName;
    f.KoName = KoName;
    f.KoFont = KoFont;
    f.Title = Title;
    f.TiFont = TiFont;
    f.LstDateUndraw = LstDateUndraw.Copy();
    DrawDefine::LineStyleToPenParts(LineCode[0], f.LThickX, f.LStyleX);
    DrawDefine::LineStyleToPenParts(LineCode[1], f.LThickY, f.LStyleY);
    DrawDefine::LineStyleToPenParts(LineCode[2], f.LThickXY, f.LStyleXY);
    f.LColorX = LineColor[0];
    f.LColorY = LineColor[1];
    f.LColorXY = LineColor[2];
    f.LMarkX = LineMark[0];
    f.LMarkY = LineMark[1];
    f.LMarkXY = LineMark[2];
    f.LSize = LSize;
    f.isLDrawSightDayLine = isLDrawSightDayLine;
    f.iLColorSightDayLine = iLColorSightDayLine;
    DrawDefine::LineStyleToPenParts(SightDayLineCode, f.iLThickSightDayLine, f.iLStyleSightDayLine);
    f.isL5mLine = isL5mLine;
    f.iLColor5mLine = iLColor5mLine;
    DrawDefine::LineStyleToPenParts(ScaleLineCode, f.iLThick5mLine, f.iLStyle5mLine);
    f.SiHeight = SiHeight;
    f.AutoMePitch = AutoMePitch;
    f.AutoMeSubPitch = AutoMeSubPitch;
    f.MePitch = MePitch;
    f.MeSubPitch = MeSubPitch;
    f.SiFont = SiFont;
    f.DrawDepth = DrawDepth;
    f.MeFont = MeFont;
    f.DrawStyle = DrawStyle;
    f.Extend = Extend;
    f.ShowDate = ShowDate;
    f.MoveRate = MoveRate;
    f.AccumFromBottom = AccumFromBottom;
    f.HistogramData.CopyData(HistogramData);
    f.BaseMoveRate = BaseMoveRate;
    f.DrawPattern = DrawPattern;
    f.DrawFigFromDateStd = DrawFigFromDateStd;
    f.ListDateStandard = ListDateStandard.Copy();
    f.LColorGeneral = LColorGeneral;
    f.bChangedGeneral = bChangedGeneral;
    f.BlnIsOldStyleLegend = BlnIsOldStyleLegend;
    f.PCLsIndivStyleList = PCLsIndivStyleList.FClsCopy();
    f.XYDrawType = XYDrawType;
    WriteBackKind(f);
}

// ---- loading ----

void DepthProfileCtlForm::FormLoad()
{
    // Filling and positioning Combo1 emits change signals. Without the guard Combo1Click would run
    // and clear the individual styles just copied from the figure.
    listGuard_ = true;
    TabStrip1->setCurrentIndex(0);
    vaSpread1->SetShadowColor(QColor(200, 255, 160));
    vaSpread1->SetLockBackColor(QColor(225, 255, 255));

    for (size_t k = 0; k < 3; ++k) {
        ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo2[k], LineColor[k]);
        ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo1[k], LineCode[k]);
        ImageComboModule::FillStyleCombo(ImageComboModule::MarkCombo, *ExCombo3[k], LineMark[k]);
    }
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExComboSta, LColorGeneral);
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo5[0], iLColorSightDayLine);
    ImageComboModule::FillStyleCombo(ImageComboModule::ColorCombo, *ExCombo5[1], iLColor5mLine);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo4[0], SightDayLineCode);
    ImageComboModule::FillStyleCombo(ImageComboModule::LineStyleCombo, *ExCombo4[1], ScaleLineCode);

    // No gauge counts as shown yet. The list is then filled in gauge order, which is why a
    // position in Combo1 serves as the gauge number elsewhere.
    chosenPosition_ = -1;
    Combo1->clear();
    for (int32_t g = 0; g < GaugeCount(); ++g)
        Combo1->addItem(GaugeName(g));

    const int32_t index = fileName.isEmpty() ? -1 : FindGauge(fileName);
    // Written as a negation so that NaN counts as unset too. The depth is settled before
    // ApplyGaugeChoice, which proposes none while loading_ is set.
    if (!(DrawDepth > 0) && index >= 0) {
        const double drill = DrillDepth(index);
        if (drill > 0 && drill != MissingValue)
            DrawDepth = drill;
        else
            // A missing drill depth leaves the range to the user, or to the default.
            DrawDepth = traits_.ProposesDepthWithoutDrill ? DefaultDepth : 0.0;
    }
    // The signal is held back by listGuard_, so the choice is applied by the direct call that
    // follows. An index of -1 takes the branch that clears and disables the gauge's controls.
    Combo1->setCurrentIndex(index);
    ApplyGaugeChoice();

    if (index >= 0) {
        // Replaces the name that ApplyGaugeChoice has just proposed from the gauge, so a hole name
        // edited earlier survives reopening.
        Text4->setText(KoName);
        ShowReferenceMarks();
        const int32_t count = std::min(SurveyCount(index), vaSpread1->MaxRows());
        for (int32_t i = 0; i < count; ++i) {
            // Surveys count from 0 and grid rows from 1, so survey 0 belongs to row 1. OkClick
            // reads the column back with the same offset.
            if (LstDateUndraw.SearchDate(SurveyDate(index, i)) != 0)
                vaSpread1->SetText(DrawColumn, i + 1, QStringLiteral("0"));
        }
    }

    TextMarkSize->setText(QString::number(LSize, 'f', 1));
    Text6->setText(Title);
    Text5->setText(RateText());
    TextPaperSize->setText(Number(BaseMoveRate, 4, 1));
    TextMakeFig->setText(TypeModule::FormatIntOrBlank(DrawFigFromDateStd, -32768, 0, 3).trimmed());

    ShowPatternName();
    EnableForPattern();

    CheckGeneralColor->setChecked(bChangedGeneral != 0);
    EnableReferenceColour(bChangedGeneral != 0);
    // A stored value outside the options selects no button and stays in the working copy until the
    // user picks one. The same holds for XYDrawType below.
    if (DrawStyle >= 0 && size_t(DrawStyle) < Option1.size())
        Option1[size_t(DrawStyle)]->setChecked(true);
    Check1->setChecked(Extend != 0);
    Check2->setChecked(ShowDate != 0);
    Check3->setChecked(AutoMePitch != 0);
    Check4->setChecked(AutoMeSubPitch != 0);
    ChkRuiseki->setChecked(AccumFromBottom != 0);
    LoadKind();
    CheckYokoLine->setChecked(isL5mLine != 0);
    CheckTatesen->setChecked(isLDrawSightDayLine != 0);
    // toggled is emitted only on a change of state, so a box that already had the right state
    // would leave its dependent controls stale. The scale lines also need a chosen gauge, which
    // the handler of CheckYokoLine does not test.
    EnableSurveyDayLineStyle(isLDrawSightDayLine != 0);
    EnableScaleLineStyle(isL5mLine != 0 && IsChosen());
    loading_ = false;

    chkIsOldStyleLegend->setChecked(BlnIsOldStyleLegend != 0);
    ShowIndivStyles();
    if (XYDrawType >= 0 && size_t(XYDrawType) < OptXYDrawtype.size())
        OptXYDrawtype[size_t(XYDrawType)]->setChecked(true);
    listGuard_ = false;
    result_ = false;
}

bool DepthProfileCtlForm::IsChosen() const
{
    return Combo1->currentIndex() >= 0;
}

int32_t DepthProfileCtlForm::ChosenGauge() const
{
    const int32_t p = Combo1->currentIndex();
    if (p < 0 || p >= GaugeCount() || !EnsureLoaded(p))
        return -1;
    return p;
}

double DepthProfileCtlForm::DepthSpan() const
{
    // Can be zero or negative when the title band fills the figure, so it has to be tested before
    // it serves as a scale.
    return figureHeight_ - SiHeight;
}

QString DepthProfileCtlForm::Number(double value, int16_t width, int16_t decimals) const
{
    // Infinity and NaN give an empty box rather than text the user would have to delete.
    if (!std::isfinite(value))
        return {};
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, width, decimals).trimmed();
}

QString DepthProfileCtlForm::RateText() const
{
    // MoveRate is the paper length divided by the variation it stands for, so the variation comes
    // from the inverse: 20 / 2 shows 10. A zero rate gives an empty text instead of a division by
    // zero.
    return MoveRate != 0 ? Number(BaseMoveRate / MoveRate, 6, traits_.RateDecimals) : QString();
}

void DepthProfileCtlForm::ProposeDepth(int32_t gauge)
{
    const double d = DrillDepth(gauge);
    // Without a drilled depth, or a band below the title, there is no scale to snap to.
    if (d > 0 && d != MissingValue && DepthSpan() > 0) {
        const double pitch = DrawDC::AutoScalePitch(DepthSpan() / d);
        // The pitch is the one that suits the drilled depth itself, but one more than that depth
        // is snapped to it. With a span of 200 and a drilled depth of 40, the pitch is taken for
        // 200 / 40 = 5 and the value snapped is 41.
        DrawDepth = DrawDC::SnapToInterval(d + 1, true, pitch);
        return;
    }
    // The depth already set stands, else the figure's, else the default.
    if (traits_.ProposesDepthWithoutDrill && !(DrawDepth > 0))
        DrawDepth = figure_ && figure_->DrawDepth > 0 ? figure_->DrawDepth : DefaultDepth;
}

void DepthProfileCtlForm::ApplyGaugeChoice()
{
    const int32_t p = Combo1->currentIndex();
    QWidget* const scaleControls[] = {Text2, Label7, Label8, Text3, Label9, txtMePitch, txtMeSubPitch, Check3,
                                      Check4, Label6, Label23, Command5, CheckYokoLine};
    QWidget* const dataControls[] = {CommandTermDate, Frame3, Frame5, LabelAuto, vaSpread1, CommandPatChoice,
                                     FrameSetDate, CommandMakeFig1, CommandMakeFig2, CommandMakeFig3,
                                     CommandOtherGraph, LabelMakeFig1, LabelMakeFig2, TextMakeFig, FrameIndivStyle,
                                     cmdIndivStyleBulkRegist, cmdIndivStyleBulkUnRegist, CommandMakeHist};
    if (p < 0) {
        Text4->setEnabled(false);
        Text4->clear();
        Command2->setEnabled(false);
        for (QWidget* w : scaleControls)
            w->setEnabled(false);
        EnableScaleLineStyle(false);
        // This zero cannot reach the figure, because OkClick refuses to finish without a gauge. It
        // also makes ProposeDepth treat the depth as unset at the next choice.
        DrawDepth = 0;
        NoGaugeShown();
        HistogramData.InitData();
        for (QWidget* w : dataControls)
            w->setEnabled(false);
        vaSpread1->SetMaxRows(0);
        surveyDates_.Reset();
    } else {
        // Picking the gauge already shown keeps the grid and the typed depth. During loading the
        // work is done regardless, since the controls may still show an earlier session.
        if (p == chosenPosition_ && !loading_)
            return;
        Text4->setEnabled(true);
        Text4->setText(HoleName(Combo1->itemText(p)));
        Command2->setEnabled(true);
        if (!loading_)
            ProposeDepth(p);
        for (QWidget* w : scaleControls)
            w->setEnabled(true);
        EnableScaleLineStyle(isL5mLine != 0);
        EnsureLoaded(p);
        FillGrid(p);
        GaugeShown(p);
        // Comes after GaugeShown, so a kind that disables one of these controls there would find
        // it enabled again.
        for (QWidget* w : dataControls)
            w->setEnabled(true);
        // A histogram loaded with the figure is kept; one made for the gauge shown before is
        // dropped.
        if (!loading_)
            HistogramData.InitData();
    }
    chosenPosition_ = p;
    // The order matters: the automatic pitch is derived from DrawDepth, and the automatic
    // sub-pitch from that pitch.
    ShowDepthRange();
    ShowScalePitch();
    ShowSubScalePitch();
}

void DepthProfileCtlForm::Combo1Click()
{
    if (listGuard_)
        return;
    ApplyGaugeChoice();
    PCLsIndivStyleList.FSUbClear();
    ShowIndivStyles();
    // Evaluated after the grid has been refilled, so the count concerns the new gauge's rows.
    EnableStepSelection(CountReferenceMarks() > 0);
}

void DepthProfileCtlForm::ShowDepthRange()
{
    Text7->setText(Number(SiHeight, 4, 1));
    if (!IsChosen()) {
        Text2->clear();
        Text3->clear();
        return;
    }
    Text2->setText(DrawDepth > 0 ? Number(DrawDepth, 6, 1) : QString());
    // Paper length per unit of depth: a figure height of 220 with a title band of 20 and a depth
    // of 50 gives (220 - 20) / 50 = 4. CheckBox does the inverse when this box is edited.
    Text3->setText(DrawDepth > 0 && DepthSpan() > 0 ? Number(DepthSpan() / DrawDepth, 6, 4) : QString());
}

void DepthProfileCtlForm::ShowScalePitch()
{
    if (!IsChosen()) {
        txtMePitch->clear();
        return;
    }
    // In automatic mode the stored MePitch is overwritten as well as shown. Without a usable depth
    // or span the last pitch stays.
    if (AutoMePitch != 0 && DrawDepth > 0 && DepthSpan() > 0)
        MePitch = DrawDC::AutoScalePitch(DepthSpan() / DrawDepth);
    txtMePitch->setText(Number(MePitch, 6, 2));
}

void DepthProfileCtlForm::ShowSubScalePitch()
{
    if (!IsChosen()) {
        txtMeSubPitch->clear();
        return;
    }
    // Five sub-steps to one step, so a pitch of 2.5 gives 0.5.
    if (AutoMeSubPitch != 0)
        MeSubPitch = MePitch / 5;
    txtMeSubPitch->setText(Number(MeSubPitch, 6, 2));
}

// ---- closing ----

bool DepthProfileCtlForm::ReferenceMarksFitPattern() const
{
    const int32_t marks = CountReferenceMarks();
    // Pattern 0 takes one or more reference dates, the other patterns exactly one.
    return DrawPattern == 0 ? marks >= 1 : marks == 1;
}

void DepthProfileCtlForm::OkClick()
{
    // A click that did not take the focus from a box still checks it.
    if (!checks_->CheckFocusedBox())
        return;
    const int32_t p = Combo1->currentIndex();
    if (p < 0) {
        TabStrip1->setCurrentIndex(0);
        if (Combo1->isEnabled())
            Combo1->setFocus(Qt::OtherFocusReason);
        MessageBoxes::Show(this, QStringLiteral("作図データを設定してください。"), MessageBoxes::Icon::Warning);
        return;
    }
    fileName = Combo1->itemText(p);
    if (!ReferenceMarksFitPattern()) {
        MessageBoxes::Show(this, QStringLiteral("観測基準年月日を設定してください。"), MessageBoxes::Icon::Warning);
        return;
    }
    ReadReferenceDates();
    // Rebuilt from the grid, not amended, so dates ticked again drop out. A cell that is empty or
    // holds no number reads as 0 and counts as not drawn. If the gauge cannot be loaded the list
    // stays empty.
    LstDateUndraw.Reset();
    const int32_t gauge = ChosenGauge();
    if (gauge >= 0) {
        const int32_t count = std::min(SurveyCount(gauge), vaSpread1->MaxRows());
        for (int32_t i = 0; i < count; ++i) {
            QString drawn;
            vaSpread1->GetText(DrawColumn, i + 1, drawn);
            if (TypeModule::TextToDoubleOr(drawn, 0.0) == 0.0)
                LstDateUndraw.Add(SurveyDate(gauge, i));
        }
    }
    // These combo boxes are read here, at OK, so until then the working copy still holds the codes
    // loaded from the figure.
    for (size_t k = 0; k < 3; ++k) {
        LineCode[k] = ImageComboModule::GetComboIndex(*ExCombo1[k]);
        LineColor[k] = ImageComboModule::GetComboIndex(*ExCombo2[k]);
        LineMark[k] = ImageComboModule::GetComboIndex(*ExCombo3[k]);
    }
    LColorGeneral = ImageComboModule::GetComboIndex(*ExComboSta);
    bChangedGeneral = CheckGeneralColor->isChecked() ? -1 : 0;
    iLColorSightDayLine = ImageComboModule::GetComboIndex(*ExCombo5[0]);
    SightDayLineCode = ImageComboModule::GetComboIndex(*ExCombo4[0]);
    iLColor5mLine = ImageComboModule::GetComboIndex(*ExCombo5[1]);
    ScaleLineCode = ImageComboModule::GetComboIndex(*ExCombo4[1]);
    KoName = Text4->text();
    Title = Text6->text();
    // The box was checked when it was left; an empty one keeps the scale.
    const double shown = TypeModule::TextToDoubleOr(Text5->text(), 0.0);
    // Leaving the paper-length box changes BaseMoveRate alone, so the rate is worked out again
    // here to keep the variation shown. With 10 shown and the paper length raised from 20 to 30,
    // MoveRate goes from 2 to 3.
    if (shown > 0)
        MoveRate = BaseMoveRate / shown;
    BlnIsOldStyleLegend = chkIsOldStyleLegend->isChecked() ? -1 : 0;
    Accepted(gauge);
    CommitIndivStyles();
    // Set after the refusals above, so a rejected OK leaves the dialog open with result_ still
    // false.
    result_ = true;
    accept();
}

void DepthProfileCtlForm::closeEvent(QCloseEvent* event)
{
    // EditFigure looks at result_, not at the return value of exec, so closing the window has to
    // clear it here.
    result_ = false;
    QDialog::closeEvent(event);
}

// The survey-date grid of the inclinometer figure settings (plot dates,
// reference dates, individual styles) and the sub-dialogs its buttons open.

#include "instruments/inclinometer/figure/InclinoCtlForm.h"

#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/TwipsScale.h"
#include "document/dates/CopyUndrawListForm.h"
#include "document/dates/TermRangeForm.h"
#include "document/FigTools_.h"
#include "document/ISingleInstrumentFigure.h"
#include "document/soil/HistogramMakingForm.h"
#include "drawing/FontStyleForm.h"
#include "drawing/StyleImageLists.h"
#include "drawing/frmIndivStyleEdit.h"
#include "drawing/frmIndivStyleEditBulk.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/figure/HistogramPatternForm.h"
#include "instruments/inclinometer/figure/InclinoCtlHooks.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The mark in the cell is the only record of a reference date while the form is open.
// CountReferenceMarks, ReadReferenceDates and EveryNthDate find marked rows by comparing cell text
// with this constant, so writing any other circle would make a row look unmarked.
const QString ReferenceMark = QStringLiteral("○");

// The style code is used directly as an index into the image list. A negative code, or one past
// the end, gives a null image, so a style holding an unknown code shows an empty cell.
QImage StylePicture(const StyleImageLists::ImageList& list, int16_t code)
{
    return code >= 0 && size_t(code) < list.Images.size() ? list.Images[size_t(code)] : QImage();
}

// Gives the number of surveys that can be indexed. A gauge outside the records counts as 0, so
// callers may pass a combo's -1 for "nothing chosen". Otherwise the stored count is held between 0
// and the size of Surveys: a SurveyCount of 12 with 10 surveys present gives 10, and a negative
// one gives 0.
int32_t SurveyCountOf(int32_t gauge)
{
    if (gauge < 0 || size_t(gauge) >= InclinoModule::InclinoRecords.size())
        return 0;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    return std::min<int32_t>(std::max(record.SurveyCount, 0), int32_t(record.Surveys.size()));
}

// The date column's text of a survey.
QString SurveyDateText(double date, int16_t inputInterval)
{
    // RowDate parses this text back, so the format also sets how finely rows can be told apart.
    // With an interval of 0 the time is dropped, and two surveys of the same day then show the
    // same text and share one style key.
    return CFigInclino::FormatSurveyDate(date, inputInterval == 0 ? QStringLiteral("yyyy/MM/dd")
                                                                  : QStringLiteral("yyyy/MM/dd hh:mm"));
}

} // namespace

// ---- the grid ----

void InclinoCtlForm::FillGrid(int32_t gauge)
{
    // The gauge must already be a valid index here, because the record is taken before
    // SurveyCountOf applies its range test.
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    const int32_t count = SurveyCountOf(gauge);
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(count);
    // Row -1 and column -1 address the whole grid, which is locked first; the check box and button
    // columns are then unlocked again. Locking last would undo that. The row stays at -1 while the
    // column changes, so each cell type covers its full column.
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(-1);
    vaSpread1->SetLock(true);
    SpreadCellType check;
    check.kind = SpreadCellType::CheckBox;
    vaSpread1->SetCol(DrawColumn);
    vaSpread1->SetLock(false);
    vaSpread1->SetCellType(check);
    SpreadCellType button;
    button.kind = SpreadCellType::Button;
    button.buttonText = QStringLiteral("設定...");
    vaSpread1->SetCol(StyleButtonColumn);
    vaSpread1->SetLock(false);
    vaSpread1->SetCellType(button);
    // surveyDates_ is rebuilt in step with the rows: its item k is the date of grid row k.
    // ApplyUndrawList depends on this when it uses an index found in the list as a row number.
    surveyDates_.Reset();
    for (int32_t i = 0; i < count; ++i) {
        const InclinoSurvey& survey = record.Surveys[size_t(i)];
        vaSpread1->SetText(DrawColumn, i + 1, QStringLiteral("1"));
        vaSpread1->SetText(DateColumn, i + 1, SurveyDateText(survey.SurveyDate, record.InputInterval));
        vaSpread1->SetText(CoefficientColumn, i + 1,
                           TypeModule::FormatNumberOrBlank(survey.Coefficient, MissingValue, 0, 0, 2));
        surveyDates_.Add(survey.SurveyDate);
    }
    vaSpread1->SetReDraw(true);
    // A fresh grid starts with its first survey as the one reference date. ShowReferenceMarks can
    // replace this default afterwards with the stored dates.
    ResetReferenceMarks();
}

// The key comes from the date as displayed, not from the survey record. A blank or unreadable date
// gives an empty key, which the style methods take as "this row has no style".
QString InclinoCtlForm::RowKey(int32_t row) const
{
    const double date = RowDate(row);
    return date == NoDate ? QString() : classlIndivStyle::KeyOfDate(date);
}

double InclinoCtlForm::RowDate(int32_t row) const
{
    QString text;
    vaSpread1->GetText(DateColumn, row, text);
    text = text.trimmed();
    return text.isEmpty() ? NoDate : TypeModule::TextToDateOr(text, NoDate);
}

// Returns a zero-based survey index, or -1 when no gauge is chosen or the text is not a date. The
// combo's index goes straight into the gauge records, so the combo has to list the gauges in the
// order of InclinoRecords.
int32_t InclinoCtlForm::FindSurveyByDateText(const QString& text, bool onOrBefore) const
{
    const int32_t gauge = Combo1->currentIndex();
    if (gauge < 0)
        return -1;
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date == NoDate)
        return -1;
    return InclinoModule::FindNearestSurvey(gauge, date, onOrBefore);
}

// Changes just the check boxes in the grid; LstDateUndraw is not touched here.
void InclinoCtlForm::SetAllDrawBoxes(bool on)
{
    if (!IsChosen() || vaSpread1->MaxRows() < 1)
        return;
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row)
        vaSpread1->SetText(DrawColumn, row, on ? QStringLiteral("1") : QStringLiteral("0"));
    vaSpread1->SetReDraw(true);
}

// The list names the dates that are not drawn, so every box is ticked first and the listed ones
// are then cleared. Without the first pass, boxes cleared earlier would stay cleared.
void InclinoCtlForm::ApplyUndrawList()
{
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row)
        vaSpread1->SetText(DrawColumn, row, QStringLiteral("1"));
    for (int32_t k = 1; k <= LstDateUndraw.count(); ++k) {
        const int32_t row = surveyDates_.GetAnyDateIndex(LstDateUndraw.Item(k), 0);
        // A listed date that gives no row of this grid is passed over. This matters after
        // CopyFromOtherFigure, where the list may name dates this gauge was not surveyed on.
        if (row >= 1 && row <= vaSpread1->MaxRows())
            vaSpread1->SetText(DrawColumn, row, QStringLiteral("0"));
    }
    vaSpread1->SetReDraw(true);
}

// ---- reference dates ----

int32_t InclinoCtlForm::CountReferenceMarks() const
{
    int32_t marks = 0;
    QString text;
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row) {
        vaSpread1->GetText(ReferenceColumn, row, text);
        marks += text == ReferenceMark ? 1 : 0;
    }
    return marks;
}

// The step controls make sense with at least one reference mark: EveryNthDate counts from the
// marks and returns without effect when there are none.
void InclinoCtlForm::EnableStepSelection(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LabelMakeFig1, TextMakeFig, LabelMakeFig2, CommandMakeFig3})
        w->setEnabled(on);
}

// Leaves the redraw switch alone; the callers turn drawing off around it, as they go on to write
// new marks.
void InclinoCtlForm::ClearReferenceColumn()
{
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row)
        vaSpread1->SetText(ReferenceColumn, row, QString());
    // The one-line text fills both header rows, as the two-line one did.
    vaSpread1->SetColHeaderText(ReferenceColumn, 0, QStringLiteral("基準日 設定"));
    vaSpread1->SetColHeaderText(ReferenceColumn, 1, QString());
    vaSpread1->AddColHeaderSpan(ReferenceColumn, 0, 1, 2);
}

// Falls back to the first survey as the single reference date. An empty grid gets no mark.
void InclinoCtlForm::ResetReferenceMarks()
{
    vaSpread1->SetReDraw(false);
    ClearReferenceColumn();
    if (vaSpread1->MaxRows() >= 1)
        vaSpread1->SetText(ReferenceColumn, 1, ReferenceMark);
    vaSpread1->SetReDraw(true);
}

// With no stored dates the method returns before clearing anything, so the default mark set by
// FillGrid survives. The gauge is looked up by the figure's own name and not by the combo, so the
// grid must be showing that gauge.
void InclinoCtlForm::ShowReferenceMarks()
{
    if (ListDateStandard.count() == 0)
        return;
    const int32_t gauge = figure_ ? InclinoModule::FindInclinoGauge(figure_->fileName, true) : -1;
    if (gauge < 0)
        return;
    vaSpread1->SetReDraw(false);
    ClearReferenceColumn();
    for (int32_t k = 1; k <= ListDateStandard.count(); ++k) {
        const int32_t survey = InclinoModule::FindSurveyAtDate(ListDateStandard.Item(k), gauge);
        // FindSurveyAtDate answers with a zero-based survey, while grid rows start at 1: survey 4
        // is marked in row 5. A date without a matching survey is skipped.
        if (survey >= 0 && survey < vaSpread1->MaxRows())
            vaSpread1->SetText(ReferenceColumn, survey + 1, ReferenceMark);
    }
    vaSpread1->SetReDraw(true);
}

// The reverse of ShowReferenceMarks. The dates are taken from the survey records and not parsed
// from the date column, so they keep any part of the time that the displayed text leaves out.
// Without a chosen gauge the old list stays as it is.
void InclinoCtlForm::ReadReferenceDates()
{
    const int32_t gauge = ChosenGauge();
    if (gauge < 0)
        return;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    const int32_t count = std::min(SurveyCountOf(gauge), vaSpread1->MaxRows());
    ListDateStandard.Reset();
    QString text;
    for (int32_t row = 1; row <= count; ++row) {
        vaSpread1->GetText(ReferenceColumn, row, text);
        if (text == ReferenceMark)
            ListDateStandard.Add(record.Surveys[size_t(row - 1)].SurveyDate);
    }
}

// Pattern 0 allows several reference dates, so a click toggles the mark of its row: with rows 1
// and 4 marked, a click on 4 leaves 1. In the other patterns the click moves the single mark, and
// clicking the marked row again keeps it.
void InclinoCtlForm::GridClick(int32_t col, int32_t row)
{
    if (col != ReferenceColumn || row < 1 || row > vaSpread1->MaxRows() || !IsChosen())
        return;
    vaSpread1->SetReDraw(false);
    if (DrawPattern == 0) {
        QString text;
        vaSpread1->GetText(ReferenceColumn, row, text);
        vaSpread1->SetText(ReferenceColumn, row, text == ReferenceMark ? QString() : ReferenceMark);
    } else {
        ClearReferenceColumn();
        vaSpread1->SetText(ReferenceColumn, row, ReferenceMark);
    }
    vaSpread1->SetReDraw(true);
    // In pattern 0 the last mark can be toggled away, so the step controls are set from a new
    // count and not simply enabled.
    EnableStepSelection(CountReferenceMarks() > 0);
}

// ---- plot dates ----

void InclinoCtlForm::EveryNthDate()
{
    const int32_t count = std::min(SurveyCountOf(Combo1->currentIndex()), vaSpread1->MaxRows());
    if (!IsChosen() || count < 1)
        return;
    std::vector<int32_t> marked;
    QString text;
    for (int32_t row = 1; row <= count; ++row) {
        vaSpread1->GetText(ReferenceColumn, row, text);
        if (text == ReferenceMark)
            marked.push_back(row);
    }
    if (marked.empty())
        return;
    // A step below 1 can only come from a damaged record; every date is then drawn.
    const int32_t n = std::max<int32_t>(DrawFigFromDateStd, 1);
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= count; ++row)
        vaSpread1->SetText(DrawColumn, row, QStringLiteral("0"));
    // Counting restarts at each mark, so every reference date is itself drawn. With 12 rows, marks
    // in rows 3 and 8 and a step of 2, the first mark ticks 3, 5 and 7, stopping before row 8, and
    // the second ticks 8, 10 and 12.
    for (size_t j = 0; j < marked.size(); ++j) {
        const int32_t limit = j + 1 < marked.size() ? marked[j + 1] - 1 : count;
        for (int32_t row = marked[j]; row <= limit; row += n)
            vaSpread1->SetText(DrawColumn, row, QStringLiteral("1"));
    }
    // The rows before the first mark are stepped backwards from it, as the loop above starts at
    // that mark. In the same example this adds row 1.
    for (int32_t row = marked.front(); row >= 1; row -= n)
        vaSpread1->SetText(DrawColumn, row, QStringLiteral("1"));
    vaSpread1->SetReDraw(true);
}

void InclinoCtlForm::TermDate()
{
    const int32_t gauge = ChosenGauge();
    const int32_t count = std::min(SurveyCountOf(gauge), vaSpread1->MaxRows());
    if (gauge < 0 || count < 1)
        return;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    TermRangeForm period(this);
    period.SetDate(record.Surveys.front().SurveyDate, record.Surveys[size_t(count - 1)].SurveyDate);
    // The dialog's position is given in twips from the screen origin, so the form's corner is
    // converted from pixels before the offset is added. At 96 dpi one pixel is 15 twips, which
    // puts the dialog about 133 pixels to the right of and 333 below the corner.
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    period.SetFormPos(TwipsScale::FromPixels(corner.x(), logicalDpiX()) + 2000,
                      TwipsScale::FromPixels(corner.y(), logicalDpiY()) + 5000);
    period.SetInputType(record.InputInterval);
    period.setWindowTitle(QStringLiteral("作図期間指定"));
    period.exec();
    if (!period.DialogOK)
        return;
    const int32_t s = FindSurveyByDateText(period.StartDateString, false);
    const int32_t e = FindSurveyByDateText(period.FinishDateString, true);
    // An unreadable date, or one for which no survey is found, ends here with a message, before
    // any check box has changed.
    if (s < 0 || e < 0) {
        MessageBoxes::Show(this, QStringLiteral("期間設定が正しくありません。"), MessageBoxes::Icon::Information);
        return;
    }
    vaSpread1->SetReDraw(false);
    // s and e are zero-based surveys and the rows are one-based: s = 2 and e = 5 tick rows 3 to 6
    // and clear the rest. If s is greater than e, no row qualifies and all boxes are cleared.
    for (int32_t row = 1; row <= count; ++row)
        vaSpread1->SetText(DrawColumn, row, s <= row - 1 && row - 1 <= e ? QStringLiteral("1") : QStringLiteral("0"));
    vaSpread1->SetReDraw(true);
}

void InclinoCtlForm::CopyFromOtherFigure()
{
    const int32_t p = Combo1->currentIndex();
    if (p < 0 || !figure_)
        return;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(p)];
    // ApplyUndrawList, called at the end, turns dates into rows through this list, so it is filled
    // again from the gauge now chosen.
    surveyDates_.Reset();
    for (int32_t i = 0; i < SurveyCountOf(p); ++i)
        surveyDates_.Add(record.Surveys[size_t(i)].SurveyDate);
    // The copy dialog matches figures by their data name; it sees the name
    // chosen here on a copy, so that the figure itself changes only on OK.
    std::unique_ptr<CFigure> target = figure_->Copy();
    // The cast relies on figure_ being a CFigInclino whose Copy gives back the same type.
    static_cast<CFigInclino&>(*target).fileName = Combo1->itemText(p);
    CopyUndrawListForm copy(this);
    if (copy.ShowForm(target.get()) != CopyUndrawListForm::ResultChosen || !copy.SelectedFigure())
        return;
    const ISingleInstrumentFigure* source = FigTools_::Upcast(copy.SelectedFigure());
    if (!source)
        return;
    // The form takes its own copy, so later changes to its list stay separate from the source
    // figure. Cancelling the dialog, or choosing a figure that does not convert, leaves the list
    // and the boxes unchanged.
    LstDateUndraw = source->LstDateUndraw().Copy();
    ApplyUndrawList();
}

// ---- individual styles ----

void InclinoCtlForm::ClearStylePictures()
{
    // The redraw state is saved and put back, not simply switched on, so a caller that has already
    // turned drawing off does not get it turned on early.
    const bool redraw = vaSpread1->ReDraw();
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row) {
        for (int32_t col : {ColorColumn, LineColumn, MarkColumn})
            vaSpread1->SetPicture(col, row, QImage());
    }
    vaSpread1->SetReDraw(redraw);
}

// Rebuilds the three picture columns from PCLsIndivStyleList. The old pictures are cleared first
// because rows without a style are skipped below; otherwise a removed style would stay visible.
void InclinoCtlForm::ShowIndivStyles()
{
    ClearStylePictures();
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row) {
        const QString key = RowKey(row);
        const classlIndivStyle::Member style = key.isEmpty() ? nullptr : PCLsIndivStyleList.FCLsItem(key);
        if (!style)
            continue;
        vaSpread1->SetPicture(ColorColumn, row, StylePicture(StyleImageLists::ColorList(), style->PINtLineColor));
        vaSpread1->SetPicture(LineColumn, row, StylePicture(StyleImageLists::LineStyleList(), style->PINtLineStyle));
        vaSpread1->SetPicture(MarkColumn, row, StylePicture(StyleImageLists::MarkStyleList(), style->PINtMarkStyle));
    }
    vaSpread1->SetReDraw(true);
}

void InclinoCtlForm::GridButton(int32_t col, int32_t row)
{
    if (col != StyleButtonColumn || row < 1 || row > vaSpread1->MaxRows())
        return;
    const QString key = RowKey(row);
    if (key.isEmpty())
        return;
    // The dialog is given a copy of the existing style, or a new one carrying just the row's date.
    // The list changes only after the dialog reports a result, so cancelling leaves it untouched
    // and adds no empty entry.
    const classlIndivStyle::Member existing = PCLsIndivStyleList.FCLsItem(key);
    classlIndivStyleMember edited;
    if (existing)
        edited = *existing->FClsCopy();
    else
        edited.PDAtDate = RowDate(row);
    frmIndivStyleEdit dialog(this);
    const int32_t result = dialog.FINtShowModal(edited);
    if (result == frmIndivStyleEdit::ResultSet) {
        classlIndivStyle::Member style = existing ? existing : PCLsIndivStyleList.FCLsAdd(key);
        if (!style)
            return;
        if (!existing)
            style->PDAtDate = RowDate(row);
        style->PINtLineColor = dialog.PCLsConfig()->PINtLineColor;
        style->PINtLineStyle = dialog.PCLsConfig()->PINtLineStyle;
        style->PINtMarkStyle = dialog.PCLsConfig()->PINtMarkStyle;
    } else if (result == frmIndivStyleEdit::ResultRemove) {
        PCLsIndivStyleList.FSUbRemove(key);
    } else {
        return;
    }
    ShowIndivStyles();
}

// The bulk dialog works on a copy of the whole list, which replaces the form's list only when it
// is accepted. The dates go along one per row, with NoDate for a row whose date cannot be read, so
// that positions in the vector still match the rows.
void InclinoCtlForm::BulkStyles()
{
    if (!IsChosen())
        return;
    std::vector<double> dates;
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row)
        dates.push_back(RowDate(row));
    frmIndivStyleEditBulk bulk(this);
    bulk.SetPCLsConfig(PCLsIndivStyleList.FClsCopy());
    bulk.SetPCOlSurvDateList(std::move(dates));
    if (!bulk.ShowForm())
        return;
    PCLsIndivStyleList = bulk.PCLsConfig().FClsCopy();
    ShowIndivStyles();
}

void InclinoCtlForm::ClearStyles()
{
    if (!IsChosen())
        return;
    PCLsIndivStyleList.FSUbClear();
    ShowIndivStyles();
}

// Keeps only the styles whose date has a row in the grid, so entries left over from another gauge
// or from removed surveys are dropped. The new list is filled in row order, and a key that FCLsAdd
// does not accept is skipped.
void InclinoCtlForm::CommitIndivStyles()
{
    classlIndivStyle kept;
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row) {
        const QString key = RowKey(row);
        const classlIndivStyle::Member style = key.isEmpty() ? nullptr : PCLsIndivStyleList.FCLsItem(key);
        if (!style)
            continue;
        if (classlIndivStyle::Member copy = kept.FCLsAdd(key)) {
            copy->PDAtDate = style->PDAtDate;
            copy->PINtLineColor = style->PINtLineColor;
            copy->PINtLineStyle = style->PINtLineStyle;
            copy->PINtMarkStyle = style->PINtMarkStyle;
        }
    }
    PCLsIndivStyleList.FSUbClear();
    PCLsIndivStyleList = std::move(kept);
}

// ---- pattern ----

void InclinoCtlForm::ShowPatternName()
{
    switch (DrawPattern) {
    case 0: LabelPatternName->setText(QStringLiteral("パターンA  【経日変化図】")); break;
    case 1: LabelPatternName->setText(QStringLiteral("パターンB  【姿図】")); break;
    case 2: LabelPatternName->setText(QStringLiteral("パターンC  【ひずみ図】")); break;
    default: LabelPatternName->clear(); break;
    }
}

void InclinoCtlForm::EnableForPattern()
{
    const bool patternA = DrawPattern == 0;
    // The fourth option exists for pattern 0 alone. A disabled radio button would still count as
    // the choice, so the selection and DrawStyle go back to the first option when the pattern
    // changes away.
    Option1[3]->setEnabled(patternA);
    if (!patternA && Option1[3]->isChecked()) {
        Option1[0]->setChecked(true);
        DrawStyle = 0;
    }
    Check1->setEnabled(patternA);
    Frame7->setEnabled(patternA);
    CheckTatesen->setEnabled(patternA);
    EnableSurveyDayLineStyle(isLDrawSightDayLine != 0);
    // Pattern 2 uses neither of these check boxes, whatever their state, so the method ends before
    // the rule that follows.
    if (DrawPattern == 2) {
        ChkRuiseki->setEnabled(false);
        ChkDeltaLastSurvey->setEnabled(false);
        return;
    }
    ChkRuiseki->setEnabled(true);
    ChkDeltaLastSurvey->setEnabled(true);
    // The two options exclude each other: the one that is on disables the other. Should both flags
    // be set, bDeltaLastSurvey is tested first and just ChkRuiseki is disabled.
    if (bDeltaLastSurvey != 0)
        ChkRuiseki->setEnabled(false);
    else if (AccumFromBottom != 0)
        ChkDeltaLastSurvey->setEnabled(false);
}

void InclinoCtlForm::ChoosePattern()
{
    HistogramPatternForm pattern(this);
    pattern.PatternKind = DrawPattern;
    pattern.exec();
    if (pattern.DialogOK && pattern.IsChangedPattern()) {
        // DrawPattern has to be set first, since the calls below read it. The marks are reset
        // because the patterns differ in how many they allow: several chosen in pattern 0 would be
        // too many for the others.
        DrawPattern = int16_t(pattern.PatternKind);
        ShowPatternName();
        ResetReferenceMarks();
        EnableForPattern();
        const int32_t change = pattern.GetChangedPatternHistory();
        // After the changes coded 203 and 302 Check2 keeps its state; after any other change it is
        // ticked for pattern 0 and cleared for the rest.
        if (change != 203 && change != 302)
            Check2->setChecked(DrawPattern == 0);
    }
    EnableStepSelection(CountReferenceMarks() > 0);
}

// ---- soil column, fonts, correction ----

void InclinoCtlForm::MakeHistogram()
{
    // HistogramData is handed over to be edited in place, with the gauge's drill depth from its
    // record.
    const int32_t gauge = Combo1->currentIndex();
    if (gauge < 0)
        return;
    HistogramMakingForm::EditColumn(HistogramData, InclinoModule::InclinoRecords[size_t(gauge)].Header.DrillDepth,
                                    this);
}

void InclinoCtlForm::EditFont(CFontParam& font)
{
    FontStyleForm::ShowInDirect(font, false, true, this);
}

void InclinoCtlForm::CasingTiltCorrection()
{
    const int32_t gauge = ChosenGauge();
    if (gauge < 0)
        return;
    // The references are read from the grid marks as they stand now, so ListDateStandard is
    // updated even if the dialog is then cancelled.
    ReadReferenceDates();
    if (ListDateStandard.count() == 0) {
        MessageBoxes::Show(this, QStringLiteral("基準日が設定されていません。") + QLatin1Char('\n'),
                           MessageBoxes::Icon::Warning);
        return;
    }
    if (!InclinoCtlHooks::ShowCasingTiltCorrection) {
        NotYetAvailable::Tell(this, QStringLiteral("観測日別の測定誤差補正"));
        return;
    }
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge)];
    // PendingOwner names the gauge that PendingDepths belongs to, or -1 for none. On the first
    // opening for a gauge the depths are filled from its surveys; on a later one the depths
    // confirmed before are used again. One set is held at a time, so filling it for another gauge
    // replaces the former.
    const bool ownedBefore = PendingOwner == gauge;
    if (!ownedBefore) {
        PendingDepths.assign(size_t(SurveyCountOf(gauge)), MissingValue);
        for (size_t i = 0; i < PendingDepths.size(); ++i)
            PendingDepths[i] = record.Surveys[i].CorrectionDepth;
    }
    // Pattern 2 takes precedence: it gives 9 even when AccumFromBottom is set. Pattern 0 or 1
    // gives 3 with accumulation and 0 without.
    const int16_t method = DrawPattern == 2 ? 9 : AccumFromBottom != 0 ? 3 : 0;
    const ColDate references = ListDateStandard.Copy();
    const InclinoCtlHooks::CorrectionAnswer answer =
        InclinoCtlHooks::ShowCasingTiltCorrection(this, Combo1->itemText(gauge), method, references, PendingDepths);
    if (answer.confirmed) {
        PendingOwner = gauge;
        if (answer.readingsReplaced) {
            CheckHoseiKeisan->setChecked(false);
            CommandHoseiKeisan->setEnabled(false);
        }
    } else if (!ownedBefore) {
        // A cancelled first opening discards the depths filled in above, so that unconfirmed
        // values are not taken for pending edits. Depths the gauge already owned are kept.
        PendingDepths.clear();
        PendingOwner = -1;
    }
}

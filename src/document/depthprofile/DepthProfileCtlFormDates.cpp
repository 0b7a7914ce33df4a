// The survey-date grid of the depth-profile figure settings (plot dates,
// reference dates, individual styles) and the sub-dialogs its buttons open.

#include "document/depthprofile/DepthProfileCtlForm.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/TwipsScale.h"
#include "document/dates/CopyUndrawListForm.h"
#include "document/dates/TermRangeForm.h"
#include "document/FigTools_.h"
#include "document/depthprofile/CDepthProfileFigure.h"
#include "document/depthprofile/HistogramPatternForm.h"
#include "document/ISingleInstrumentFigure.h"
#include "document/soil/HistogramMakingForm.h"
#include "drawing/FontStyleForm.h"
#include "drawing/StyleImageLists.h"
#include "drawing/frmIndivStyleEdit.h"
#include "drawing/frmIndivStyleEditBulk.h"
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
#include <unordered_map>

namespace {

// The circle is the state itself: CountReferenceMarks, ReadReferenceDates and EveryNthDate
// recognise a marked row by comparing its cell text with this constant, so code that sets a mark
// must write exactly this string.
const QString ReferenceMark = QStringLiteral("○");

// A code outside the list, such as -1 or one equal to the list's size, gives a null image.
// ClearStylePictures writes the same value, so such a style looks like an empty cell.
QImage StylePicture(const StyleImageLists::ImageList& list, int16_t code)
{
    return code >= 0 && size_t(code) < list.Images.size() ? list.Images[size_t(code)] : QImage();
}

// The date column's text of a survey.
QString SurveyDateText(double date, int16_t inputInterval)
{
    // RowDate reads this text back. With an interval of 0 the time of day is dropped here, and so
    // it is also missing from the row's style key.
    return CDepthProfileFigure::FormatSurveyDate(date, inputInterval == 0 ? QStringLiteral("yyyy/MM/dd")
                                                                  : QStringLiteral("yyyy/MM/dd hh:mm"));
}

} // namespace

// ---- the grid ----

void DepthProfileCtlForm::FillGrid(int32_t gauge)
{
    // Survey i of the gauge goes to row i + 1: surveys count from 0, grid rows from 1. The other
    // methods convert between the two in the same way, so the rows must stay in survey order.
    const int32_t count = SurveyCount(gauge);
    const int16_t interval = InputInterval(gauge);
    vaSpread1->SetReDraw(false);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(count);
    // Row -1 with column -1 addresses all cells, so the whole grid is locked first. The row stays
    // at -1 below, and the two SetCol calls then unlock the check box and button columns over
    // their full height.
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
    // The date list is filled in step with the rows, so a date's index in it is also its row
    // number. ApplyUndrawList depends on that.
    surveyDates_.Reset();
    for (int32_t i = 0; i < count; ++i) {
        const double date = SurveyDate(gauge, i);
        vaSpread1->SetText(DrawColumn, i + 1, QStringLiteral("1"));
        vaSpread1->SetText(DateColumn, i + 1, SurveyDateText(date, interval));
        vaSpread1->SetText(CoefficientColumn, i + 1,
                           TypeModule::FormatNumberOrBlank(SurveyCoefficient(gauge, i), MissingValue, 0, 0, 2));
        surveyDates_.Add(date);
    }
    vaSpread1->SetReDraw(true);
    ResetReferenceMarks();
}

// The key comes from the displayed date. Two surveys of one day, at 09:00 and 15:00, share a key
// when the column shows days without times, and so they share one style. A row without a date
// gives an empty key.
QString DepthProfileCtlForm::RowKey(int32_t row) const
{
    const double date = RowDate(row);
    return date == NoDate ? QString() : classlIndivStyle::KeyOfDate(date);
}

double DepthProfileCtlForm::RowDate(int32_t row) const
{
    QString text;
    vaSpread1->GetText(DateColumn, row, text);
    text = text.trimmed();
    return text.isEmpty() ? NoDate : TypeModule::TextToDateOr(text, NoDate);
}

// Returns a survey index counted from 0, or -1 when no gauge is chosen or the text is not a date.
// TermDate looks up the start of its period with onOrBefore false and the end with true.
int32_t DepthProfileCtlForm::FindSurveyByDateText(const QString& text, bool onOrBefore) const
{
    const int32_t gauge = Combo1->currentIndex();
    if (gauge < 0)
        return -1;
    const double date = TypeModule::TextToDateOr(text, NoDate);
    if (date == NoDate)
        return -1;
    return FindNearestSurvey(gauge, date, onOrBefore);
}

void DepthProfileCtlForm::SetAllDrawBoxes(bool on)
{
    if (!IsChosen() || vaSpread1->MaxRows() < 1)
        return;
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row)
        vaSpread1->SetText(DrawColumn, row, on ? QStringLiteral("1") : QStringLiteral("0"));
    vaSpread1->SetReDraw(true);
}

// Ticks all rows first and then clears the listed dates, so earlier ticks do not survive.
// surveyDates_ must already hold the dates of the rows on show; a listed date whose index falls
// outside the rows is skipped.
void DepthProfileCtlForm::ApplyUndrawList()
{
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row)
        vaSpread1->SetText(DrawColumn, row, QStringLiteral("1"));
    for (int32_t k = 1; k <= LstDateUndraw.count(); ++k) {
        const int32_t row = surveyDates_.GetAnyDateIndex(LstDateUndraw.Item(k), 0);
        if (row >= 1 && row <= vaSpread1->MaxRows())
            vaSpread1->SetText(DrawColumn, row, QStringLiteral("0"));
    }
    vaSpread1->SetReDraw(true);
}

// ---- reference dates ----

int32_t DepthProfileCtlForm::CountReferenceMarks() const
{
    int32_t marks = 0;
    QString text;
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row) {
        vaSpread1->GetText(ReferenceColumn, row, text);
        marks += text == ReferenceMark ? 1 : 0;
    }
    return marks;
}

// EveryNthDate counts from the reference marks and does nothing without one, so the callers here
// pass whether at least one mark is set.
void DepthProfileCtlForm::EnableStepSelection(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LabelMakeFig1, TextMakeFig, LabelMakeFig2, CommandMakeFig3})
        w->setEnabled(on);
}

// Leaves the redraw switch alone; the callers turn drawing off before the call and on again after
// writing their marks.
void DepthProfileCtlForm::ClearReferenceColumn()
{
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row)
        vaSpread1->SetText(ReferenceColumn, row, QString());
    // The one-line text fills both header rows, as the two-line one did.
    vaSpread1->SetColHeaderText(ReferenceColumn, 0, QStringLiteral("基準日 設定"));
    vaSpread1->SetColHeaderText(ReferenceColumn, 1, QString());
    vaSpread1->AddColHeaderSpan(ReferenceColumn, 0, 1, 2);
}

// Row 1 carries the default mark. FillGrid and a change of pattern both come through here, so
// marks chosen earlier are lost at those points.
void DepthProfileCtlForm::ResetReferenceMarks()
{
    vaSpread1->SetReDraw(false);
    ClearReferenceColumn();
    if (vaSpread1->MaxRows() >= 1)
        vaSpread1->SetText(ReferenceColumn, 1, ReferenceMark);
    vaSpread1->SetReDraw(true);
}

void DepthProfileCtlForm::ShowReferenceMarks()
{
    // With no stored dates the column stays as it is, which keeps the default mark that
    // ResetReferenceMarks put on row 1.
    if (ListDateStandard.count() == 0)
        return;
    // The stored dates are looked up in the gauge named by the figure, not in the one now selected
    // in Combo1.
    const int32_t gauge = figure_ ? FindGauge(figure_->fileName) : -1;
    if (gauge < 0)
        return;
    vaSpread1->SetReDraw(false);
    ClearReferenceColumn();
    for (int32_t k = 1; k <= ListDateStandard.count(); ++k) {
        const int32_t survey = FindSurveyAtDate(ListDateStandard.Item(k), gauge);
        if (survey >= 0 && survey < vaSpread1->MaxRows())
            vaSpread1->SetText(ReferenceColumn, survey + 1, ReferenceMark);
    }
    vaSpread1->SetReDraw(true);
}

void DepthProfileCtlForm::ReadReferenceDates()
{
    const int32_t gauge = ChosenGauge();
    if (gauge < 0)
        return;
    // The dates are taken from the surveys and not from the cell text, so they keep a time of day
    // that the date column may not show. The smaller of the two counts keeps both the row and the
    // survey index in range.
    const int32_t count = std::min(SurveyCount(gauge), vaSpread1->MaxRows());
    ListDateStandard.Reset();
    QString text;
    for (int32_t row = 1; row <= count; ++row) {
        vaSpread1->GetText(ReferenceColumn, row, text);
        if (text == ReferenceMark)
            ListDateStandard.Add(SurveyDate(gauge, row - 1));
    }
}

void DepthProfileCtlForm::GridClick(int32_t col, int32_t row)
{
    if (col != ReferenceColumn || row < 1 || row > vaSpread1->MaxRows() || !IsChosen())
        return;
    vaSpread1->SetReDraw(false);
    // Pattern 0 allows several reference dates, so a click toggles the row. The other patterns
    // hold a single one: the column is cleared first, and a click on the marked row leaves it
    // marked.
    if (DrawPattern == 0) {
        QString text;
        vaSpread1->GetText(ReferenceColumn, row, text);
        vaSpread1->SetText(ReferenceColumn, row, text == ReferenceMark ? QString() : ReferenceMark);
    } else {
        ClearReferenceColumn();
        vaSpread1->SetText(ReferenceColumn, row, ReferenceMark);
    }
    vaSpread1->SetReDraw(true);
    EnableStepSelection(CountReferenceMarks() > 0);
}

// ---- plot dates ----

void DepthProfileCtlForm::EveryNthDate()
{
    // The index is tested before SurveyCount sees it; without a chosen gauge the count is 0 and
    // the ticks stay unchanged.
    const int32_t count = IsChosen() ? std::min(SurveyCount(Combo1->currentIndex()), vaSpread1->MaxRows()) : 0;
    if (count < 1)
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
    // Each mark restarts the count and runs up to the row before the next mark. With 10 rows,
    // marks on 4 and 8 and n = 3, this loop ticks 4, 7 and 8, since 11 is past the end. A step of
    // 0 would never leave the loop, hence the lower bound on n.
    for (size_t j = 0; j < marked.size(); ++j) {
        const int32_t limit = j + 1 < marked.size() ? marked[j + 1] - 1 : count;
        for (int32_t row = marked[j]; row <= limit; row += n)
            vaSpread1->SetText(DrawColumn, row, QStringLiteral("1"));
    }
    // Rows above the first mark are counted backwards from it. In the same example this adds row
    // 1, so 1, 4, 7 and 8 are drawn.
    for (int32_t row = marked.front(); row >= 1; row -= n)
        vaSpread1->SetText(DrawColumn, row, QStringLiteral("1"));
    vaSpread1->SetReDraw(true);
}

void DepthProfileCtlForm::TermDate()
{
    const int32_t gauge = ChosenGauge();
    const int32_t count = gauge >= 0 ? std::min(SurveyCount(gauge), vaSpread1->MaxRows()) : 0;
    if (count < 1)
        return;
    TermRangeForm period(this);
    period.SetDate(SurveyDate(gauge, 0), SurveyDate(gauge, count - 1));
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    // The dialog takes its position in twips, 1440 to the inch, so the pixel corner is converted
    // before the offset is added. At 96 dpi, 2000 twips are about 133 pixels and 5000 about 333.
    period.SetFormPos(TwipsScale::FromPixels(corner.x(), logicalDpiX()) + 2000,
                      TwipsScale::FromPixels(corner.y(), logicalDpiY()) + 5000);
    period.SetInputType(InputInterval(gauge));
    period.setWindowTitle(QStringLiteral("作図期間指定"));
    period.exec();
    if (!period.DialogOK)
        return;
    const int32_t s = FindSurveyByDateText(period.StartDateString, false);
    const int32_t e = FindSurveyByDateText(period.FinishDateString, true);
    // The check comes before the first write to the grid, so a refused period keeps the earlier
    // ticks.
    if (s < 0 || e < 0) {
        MessageBoxes::Show(this, QStringLiteral("期間設定が正しくありません。"), MessageBoxes::Icon::Information);
        return;
    }
    vaSpread1->SetReDraw(false);
    // s and e count from 0, hence row - 1: s = 2 and e = 4 tick rows 3 to 5 and clear the rest. If
    // s lies after e, no row is ticked.
    for (int32_t row = 1; row <= count; ++row)
        vaSpread1->SetText(DrawColumn, row, s <= row - 1 && row - 1 <= e ? QStringLiteral("1") : QStringLiteral("0"));
    vaSpread1->SetReDraw(true);
}

void DepthProfileCtlForm::CopyFromOtherFigure()
{
    const int32_t p = Combo1->currentIndex();
    if (p < 0 || !figure_)
        return;
    // ApplyUndrawList turns dates into rows through this list, so it is rebuilt from the selected
    // gauge before the copied dates are applied.
    surveyDates_.Reset();
    for (int32_t i = 0; i < SurveyCount(p); ++i)
        surveyDates_.Add(SurveyDate(p, i));
    // The copy dialog matches figures by their data name; it sees the name
    // chosen here on a copy, so that the figure itself changes only on OK.
    std::unique_ptr<CFigure> target = figure_->Copy();
    static_cast<CDepthProfileFigure&>(*target).fileName = Combo1->itemText(p);
    CopyUndrawListForm copy(this);
    if (copy.ShowForm(target.get()) != CopyUndrawListForm::ResultChosen || !copy.SelectedFigure())
        return;
    const ISingleInstrumentFigure* source = FigTools_::Upcast(copy.SelectedFigure());
    if (!source)
        return;
    LstDateUndraw = source->LstDateUndraw().Copy();
    ApplyUndrawList();
}

// ---- individual styles ----

void DepthProfileCtlForm::ClearStylePictures()
{
    // Restores the redraw state it found instead of switching drawing on, so a caller that has
    // already turned drawing off does not get it back early.
    const bool redraw = vaSpread1->ReDraw();
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row) {
        for (int32_t col : {ColorColumn, LineColumn, MarkColumn})
            vaSpread1->SetPicture(col, row, QImage());
    }
    vaSpread1->SetReDraw(redraw);
}

// Gives pairs of row and style in row order. A style whose date has no row is left out, and rows
// that share a key each get a pair with the same member.
std::vector<std::pair<int32_t, classlIndivStyle::Member>> DepthProfileCtlForm::StyledRows() const
{
    // The rows stand in date order, so their keys do too: each style finds its
    // rows by halving, and the rows that several searches pass are read once.
    std::unordered_map<int32_t, QString> keys;
    const auto keyOf = [this, &keys](int32_t row) -> const QString& {
        auto found = keys.find(row);
        if (found == keys.end())
            found = keys.emplace(row, RowKey(row)).first;
        return found->second;
    };
    const int32_t last = vaSpread1->MaxRows();
    std::vector<std::pair<int32_t, classlIndivStyle::Member>> rows;
    for (const classlIndivStyle::Entry& entry : PCLsIndivStyleList.PCOlDatas()) {
        if (classlIndivStyle::List::IsEmptyKey(entry.key) || !entry.member)
            continue;
        int32_t low = 1;
        // One past the last row stands for "not found": if all keys are smaller, low ends there
        // and the loop below does not run. With keys A, B, B, C and D in rows 1 to 5, a search for
        // B tries rows 3, 2 and 1, stops at 2 and then collects rows 2 and 3.
        int32_t high = last + 1;
        while (low < high) {
            const int32_t middle = low + (high - low) / 2;
            if (keyOf(middle).compare(entry.key, Qt::CaseInsensitive) < 0)
                low = middle + 1;
            else
                high = middle;
        }
        for (int32_t row = low; row <= last && keyOf(row).compare(entry.key, Qt::CaseInsensitive) == 0; ++row)
            rows.emplace_back(row, entry.member);
    }
    // The pairs were collected style by style, so they need sorting before they follow the grid.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return rows;
}

void DepthProfileCtlForm::ShowIndivStyles()
{
    ClearStylePictures();
    vaSpread1->SetReDraw(false);
    for (const auto& [row, style] : StyledRows()) {
        vaSpread1->SetPicture(ColorColumn, row, StylePicture(StyleImageLists::ColorList(), style->PINtLineColor));
        vaSpread1->SetPicture(LineColumn, row, StylePicture(StyleImageLists::LineStyleList(), style->PINtLineStyle));
        vaSpread1->SetPicture(MarkColumn, row, StylePicture(StyleImageLists::MarkStyleList(), style->PINtMarkStyle));
    }
    vaSpread1->SetReDraw(true);
}

void DepthProfileCtlForm::GridButton(int32_t col, int32_t row)
{
    if (col != StyleButtonColumn || row < 1 || row > vaSpread1->MaxRows())
        return;
    const QString key = RowKey(row);
    if (key.isEmpty())
        return;
    const classlIndivStyle::Member existing = PCLsIndivStyleList.FCLsItem(key);
    // The dialog works on a copy, or on a fresh member that carries the row's date, so closing it
    // without a result leaves the stored style unchanged.
    classlIndivStyleMember edited;
    if (existing)
        edited = *existing->FClsCopy();
    else
        edited.PDAtDate = RowDate(row);
    frmIndivStyleEdit dialog(this);
    const int32_t result = dialog.FINtShowModal(edited);
    if (result == frmIndivStyleEdit::ResultSet) {
        // A new entry is added to the list only after the dialog returns ResultSet. If the list
        // refuses the key there is nothing to fill, and the pictures stay as they are.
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

void DepthProfileCtlForm::BulkStyles()
{
    if (!IsChosen())
        return;
    // One date per row in row order; a row without a date contributes NoDate.
    std::vector<double> dates;
    for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row)
        dates.push_back(RowDate(row));
    frmIndivStyleEditBulk bulk(this);
    // The dialog gets its own copy of the list, so leaving it without acceptance changes nothing.
    // The result is copied back before the dialog goes out of scope.
    bulk.SetPCLsConfig(PCLsIndivStyleList.FClsCopy());
    bulk.SetPCOlSurvDateList(std::move(dates));
    if (!bulk.ShowForm())
        return;
    PCLsIndivStyleList = bulk.PCLsConfig().FClsCopy();
    ShowIndivStyles();
}

void DepthProfileCtlForm::ClearStyles()
{
    if (!IsChosen())
        return;
    PCLsIndivStyleList.FSUbClear();
    ShowIndivStyles();
}

void DepthProfileCtlForm::CommitIndivStyles()
{
    // Builds the new list from the styles that have a row in the grid, so styles for other dates
    // are dropped. It must be complete before the old list is cleared, because StyledRows reads
    // the old one.
    classlIndivStyle kept;
    for (const auto& [row, style] : StyledRows()) {
        // Rows of one date share a key; the list refuses it after the first.
        if (classlIndivStyle::Member copy = kept.FCLsAdd(RowKey(row))) {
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

void DepthProfileCtlForm::ShowPatternName()
{
    switch (DrawPattern) {
    case 0: LabelPatternName->setText(QStringLiteral("パターンA  【経日変化図】")); break;
    case 1: LabelPatternName->setText(QStringLiteral("パターンB  【姿図】")); break;
    case 2: LabelPatternName->setText(QStringLiteral("パターンC  【ひずみ図】")); break;
    default: LabelPatternName->clear(); break;
    }
}

void DepthProfileCtlForm::EnableForPattern()
{
    const bool patternA = DrawPattern == 0;
    Option1[3]->setEnabled(patternA && CompositeOffered());
    // The fourth drawing style exists for pattern A alone. When another pattern is chosen while it
    // is selected, the radio button and DrawStyle move to the first style together, so the two
    // cannot disagree.
    if (!patternA && Option1[3]->isChecked()) {
        Option1[0]->setChecked(true);
        DrawStyle = 0;
    }
    Check1->setEnabled(patternA);
    Frame7->setEnabled(patternA);
    CheckTatesen->setEnabled(patternA);
    EnableSurveyDayLineStyle(isLDrawSightDayLine != 0);
    EnableAccumulation();
}

void DepthProfileCtlForm::EnableAccumulation()
{
    ChkRuiseki->setEnabled(DrawPattern != 2);
}

void DepthProfileCtlForm::ChoosePattern()
{
    HistogramPatternForm pattern(this);
    pattern.PatternKind = DrawPattern;
    pattern.exec();
    if (pattern.DialogOK && pattern.IsChangedPattern()) {
        DrawPattern = int16_t(pattern.PatternKind);
        ShowPatternName();
        // Patterns other than 0 hold one reference date, so the marks go back to the single
        // default instead of carrying over several.
        ResetReferenceMarks();
        EnableForPattern();
        const int32_t change = pattern.GetChangedPatternHistory();
        // The changes 203 and 302 leave Check2 as the user set it. Any other change ticks it for
        // pattern 0 and clears it for the rest.
        if (change != 203 && change != 302)
            Check2->setChecked(DrawPattern == 0);
    }
    // Also runs after a cancelled choice; it merely matches the step controls to the marks now in
    // the grid.
    EnableStepSelection(CountReferenceMarks() > 0);
}

// ---- soil column and fonts ----

void DepthProfileCtlForm::MakeHistogram()
{
    const int32_t gauge = Combo1->currentIndex();
    if (gauge < 0)
        return;
    HistogramMakingForm::EditColumn(HistogramData, DrillDepth(gauge), this);
}

void DepthProfileCtlForm::EditFont(CFontParam& font)
{
    FontStyleForm::ShowInDirect(font, false, true, this);
}

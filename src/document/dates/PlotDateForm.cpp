/*
 * Lets the user tick which survey dates a figure draws and, in reference-date mode, mark the
 * reference dates. The constructor only makes and connects the widgets; the grid and labels are
 * filled once from the caller's inputs, on the first show or layout change, so those inputs must
 * be set before that. From then on the grid's texts hold the current choice. The quick-selection
 * buttons obtain a set of ticks from PlotDateRows and write it over the draw column, and OK reads
 * the grid back into the lists the caller fetches.
 */
#include "document/dates/PlotDateForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/forms/FieldLeaveChecks.h"
#include "common/forms/TwipsScale.h"
#include "document/FigTools_.h"
#include "document/ISingleInstrumentFigure.h"
#include "document/dates/CopyUndrawListForm.h"
#include "document/dates/PlotDateRows.h"
#include "document/dates/TermRangeForm.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>

namespace {


// Grid columns and date rows both count from 1; row 0 holds the headings.
constexpr int32_t PlotDrawColumn = 1;
constexpr int32_t PlotDateColumn = 2;
constexpr int32_t PlotRefColumn = 3;
// These limits serve both the check of the box and that of the selection button. The messages
// spell the range out as text, so a new limit has to be entered there too.
constexpr int16_t PlotEveryNthMin = 1;
constexpr int16_t PlotEveryNthMax = 999;

// The mark is also the stored value: IsMarked compares the cell's text with this string, so the
// reference column may hold only this or an empty text.
const QString PlotRefMark = QStringLiteral("○");
const QString PlotTickedText = QStringLiteral("1");
const QString PlotUntickedText = QStringLiteral("0");

} // namespace

PlotDateForm::PlotDateForm(QWidget* parent)
    : QDialog(parent)
    , FrameSetDate(new QGroupBox(QStringLiteral("作図日設定"), this))
    , CommandMakeFig1(new QPushButton(QStringLiteral("一括選択"), this))
    , CommandMakeFig2(new QPushButton(QStringLiteral("一括解除"), this))
    , CommandTermDate(new QPushButton(QStringLiteral("区間選択"), this))
    , CommandOtherGraph(new QPushButton(QStringLiteral("設定コピー"), this))
    , LabelMakeFig1(new QLabel(this))
    , TextMakeFig(new QLineEdit(this))
    , LabelMakeFig2(new QLabel(QStringLiteral("項目ごと"), this))
    , CommandMakeFig3(new QPushButton(QStringLiteral("作図日選択"), this))
    , vaSpread1(new SpreadGrid(this))
    , LabelDataName(new QLabel(this))
    , LabelStdDate(new QLabel(this))
    , LabelHosoku(new QLabel(this))
    , OKButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
    , HelpButton(new QPushButton(QStringLiteral("ヘルプ"), this))
    , checks_(new FieldLeaveChecks(this))
{
    setWindowTitle(QStringLiteral("作図日設定"));
    setModal(true);
    vaSpread1->SetMaxCols(3);
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetText(PlotDrawColumn, 0, QStringLiteral("作図"));
    vaSpread1->SetText(PlotDateColumn, 0, QStringLiteral("観測年月日"));
    vaSpread1->SetText(PlotRefColumn, 0, QStringLiteral("基準日"));
    vaSpread1->SetBlockSelection(false);
    // The cells keep their own colours: a tick or a mark is never hidden by a highlight.
    vaSpread1->SetOperationMode(SpreadOperationMode::ReadOnly);
    // The grid has no rows yet, so the check box type and the locks are set with row -1, for the
    // column as a whole, not row by row when the dates arrive.
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(PlotDrawColumn);
    vaSpread1->SetCellType(tick);
    vaSpread1->SetCol(PlotDateColumn);
    vaSpread1->SetLock(true);
    vaSpread1->SetCol(PlotRefColumn);
    vaSpread1->SetLock(true);
    BuildLayout();

    FormModule::UseEntryConvention(TextMakeFig);
    // Typed text reaches everyNth_ only through this check. The selection button and the caller's
    // getter read everyNth_, not the box.
    checks_->Add(TextMakeFig, [this] { return LeaveEveryNthBox(); });
    checks_->SetNoCheckTarget(CancelButton);

    // The set is sized at the click and not here, because the caller adds the dates after
    // construction.
    connect(CommandMakeFig1, &QPushButton::clicked, this,
            [this] { ShowTicks(std::vector<bool>(size_t(LocalDateList.count()), true)); });
    connect(CommandMakeFig2, &QPushButton::clicked, this,
            [this] { ShowTicks(std::vector<bool>(size_t(LocalDateList.count()), false)); });
    connect(CommandTermDate, &QPushButton::clicked, this, &PlotDateForm::CommandTermDateClick);
    connect(CommandOtherGraph, &QPushButton::clicked, this, &PlotDateForm::CommandOtherGraphClick);
    connect(CommandMakeFig3, &QPushButton::clicked, this, &PlotDateForm::CommandMakeFig3Click);
    // The row test keeps a click on the heading, row 0, from marking anything.
    connect(vaSpread1, &SpreadGrid::Click, this, [this](int32_t col, int32_t row) {
        if (col == PlotRefColumn && row >= 1)
            ToggleMark(row);
    });
    // Space marks a reference date from the keyboard as a click does.
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& key, int) {
        if (key == Qt::Key_Space && vaSpread1->ActiveCol() == PlotRefColumn && vaSpread1->ActiveRow() >= 1) {
            ToggleMark(vaSpread1->ActiveRow());
            // The key is passed by reference, so the grid gets 0 back in place of a space that has
            // already been used.
            key = 0;
        }
    });
    connect(OKButton, &QPushButton::clicked, this, &PlotDateForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
}

PlotDateForm::~PlotDateForm() = default;

// Runs once, from the constructor. Column widths are measured from sample texts in the dialog's
// font, so they follow the font in use.
void PlotDateForm::BuildLayout()
{
    FrameSetDate->setObjectName(QStringLiteral("FrameSetDate"));
    CommandMakeFig1->setObjectName(QStringLiteral("CommandMakeFig1"));
    CommandMakeFig2->setObjectName(QStringLiteral("CommandMakeFig2"));
    CommandTermDate->setObjectName(QStringLiteral("CommandTermDate"));
    CommandOtherGraph->setObjectName(QStringLiteral("CommandOtherGraph"));
    LabelMakeFig1->setObjectName(QStringLiteral("LabelMakeFig1"));
    TextMakeFig->setObjectName(QStringLiteral("TextMakeFig"));
    LabelMakeFig2->setObjectName(QStringLiteral("LabelMakeFig2"));
    CommandMakeFig3->setObjectName(QStringLiteral("CommandMakeFig3"));
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    LabelDataName->setObjectName(QStringLiteral("LabelDataName"));
    LabelStdDate->setObjectName(QStringLiteral("LabelStdDate"));
    LabelHosoku->setObjectName(QStringLiteral("LabelHosoku"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    // Qt makes push buttons in a dialog auto-default, so Enter would press whichever has the
    // focus. Switching that off leaves Enter to OK.
    for (QPushButton* button : {CommandMakeFig1, CommandMakeFig2, CommandTermDate, CommandOtherGraph,
                                CommandMakeFig3, CancelButton, HelpButton})
        button->setAutoDefault(false);
    OKButton->setDefault(true);

    TextMakeFig->setAlignment(Qt::AlignRight);
    // Five characters fit although the largest n has three, so an entry such as 1000 can be typed
    // and has to be refused by LeaveEveryNthBox.
    TextMakeFig->setMaxLength(5);
    TextMakeFig->setFixedWidth(TextMakeFig->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    LabelHosoku->setWordWrap(true);

    const QFontMetrics metrics = fontMetrics();
    const int drawWidth = metrics.horizontalAdvance(QStringLiteral("作図")) + 24;
    // The sample is the longer form, date with time, so the column is wide enough for either input
    // interval.
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("0000/00/00 00:00")) + 24;
    const int refWidth = metrics.horizontalAdvance(QStringLiteral("基準日")) + 20;
    vaSpread1->SetColWidth(PlotDrawColumn, drawWidth);
    vaSpread1->SetColWidth(PlotDateColumn, dateWidth);
    vaSpread1->SetColWidth(PlotRefColumn, refWidth);
    // Room for the row numbers and the scroll bar beside the three columns.
    const int rowHeaderWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 12;
    vaSpread1->setMinimumSize(drawWidth + dateWidth + refWidth + rowHeaderWidth
                                  + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8,
                              (metrics.height() + 6) * 14);
    vaSpread1->SetFillCol(PlotDateColumn);

    auto* everyNth = new QHBoxLayout;
    everyNth->addWidget(LabelMakeFig1);
    everyNth->addWidget(TextMakeFig);
    everyNth->addWidget(LabelMakeFig2);
    everyNth->addStretch(1);
    auto* frame = new QVBoxLayout(FrameSetDate);
    auto* allOrNone = new QHBoxLayout;
    allOrNone->addWidget(CommandMakeFig1);
    allOrNone->addWidget(CommandMakeFig2);
    auto* periodOrCopy = new QHBoxLayout;
    periodOrCopy->addWidget(CommandTermDate);
    periodOrCopy->addWidget(CommandOtherGraph);
    frame->addLayout(allOrNone);
    frame->addLayout(periodOrCopy);
    frame->addSpacing(8);
    frame->addLayout(everyNth);
    frame->addWidget(CommandMakeFig3, 0, Qt::AlignRight);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(FrameSetDate);
    buttons->addStretch(1);
    auto* okCancel = new QHBoxLayout;
    okCancel->addStretch(1);
    okCancel->addWidget(OKButton);
    okCancel->addWidget(CancelButton);
    okCancel->addWidget(HelpButton);
    buttons->addLayout(okCancel);

    auto* gridSide = new QVBoxLayout;
    gridSide->addWidget(vaSpread1, 1);
    gridSide->addWidget(LabelDataName);
    gridSide->addWidget(LabelStdDate);
    gridSide->addWidget(LabelHosoku);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(gridSide, 1);
    layout->addLayout(buttons);

    // Each call places its second widget right after its first, so the pairs must stay chained in
    // this order.
    setTabOrder(vaSpread1, CommandMakeFig1);
    setTabOrder(CommandMakeFig1, CommandMakeFig2);
    setTabOrder(CommandMakeFig2, CommandTermDate);
    setTabOrder(CommandTermDate, CommandOtherGraph);
    setTabOrder(CommandOtherGraph, TextMakeFig);
    setTabOrder(TextMakeFig, CommandMakeFig3);
    setTabOrder(CommandMakeFig3, OKButton);
    setTabOrder(OKButton, CancelButton);
    setTabOrder(CancelButton, HelpButton);
}

// Only stores the heading. The labels take it when EnsureBuilt runs, so a later call changes
// nothing on screen.
void PlotDateForm::SetMidasi(const QString& heading)
{
    midasi_ = heading.isEmpty() ? QStringLiteral("基準日") : heading;
}

// Fills the grid before the base handler runs. A show event can come again, for instance when the
// window is restored, and the built_ test then keeps the user's ticks from being overwritten.
void PlotDateForm::showEvent(QShowEvent* event)
{
    EnsureBuilt();
    QDialog::showEvent(event);
}

// Copies the inputs into the grid and labels on the first call and does nothing on later ones.
// Drawing is off meanwhile, so the rows appear together at the end.
void PlotDateForm::EnsureBuilt()
{
    if (built_)
        return;
    built_ = true;
    vaSpread1->SetReDraw(false);
    vaSpread1->SetShadowColor(SpreadConst::HeadingColor);
    vaSpread1->SetLockBackColor(SpreadConst::LockedColor);
    // The rows must exist before the ticks are written: ShowTicks stops at the grid's row count
    // and would write nothing into an empty grid.
    vaSpread1->SetMaxRows(LocalDateList.count());
    for (int32_t row = 1; row <= LocalDateList.count(); ++row) {
        vaSpread1->SetText(PlotDateColumn, row, PlotDateRows::SurveyDateText(LocalDateList.Item(row), inpType_));
        vaSpread1->SetText(PlotRefColumn, row, QString());
    }
    LabelDataName->setText(QStringLiteral("作図データ - ") + name_);
    // The format is chosen by the same rule as in SurveyDateText, so the standard date reads like
    // the dates in the grid.
    LabelStdDate->setText(midasi_ + QStringLiteral(" - ")
                          + TypeModule::FormatDateOrBlank(standardDate_, NoDate, inpType_ == 0 ? 1 : 400));
    LabelMakeFig1->setText(midasi_ + QStringLiteral("から"));
    LabelHosoku->setText(Hosoku);
    LabelHosoku->setVisible(!Hosoku.isEmpty());
    TextMakeFig->setText(EveryNthText());
    // The list names the dates that are not drawn, so a survey date the figure has no record of
    // starts out ticked.
    ShowTicks(PlotDateRows::TicksFromUndrawn(LocalDateList, undrawn_));
    if (refDateMode_) {
        const std::vector<bool> marks = PlotDateRows::RowsOfDates(LocalDateList, refDates_);
        for (int32_t row = 1; row <= LocalDateList.count(); ++row)
            vaSpread1->SetText(PlotRefColumn, row, marks[size_t(row - 1)] ? PlotRefMark : QString());
    }
    vaSpread1->SetColHidden(PlotRefColumn, !refDateMode_);
    vaSpread1->SetReDraw(true);
}

// Changes only whether the column is visible. Marking, counting from marks and OK go by
// refDateMode_, and the marks are loaded only if that was already set when the dialog was built,
// so a caller sets SetPBLnRefDateMode first.
void PlotDateForm::FSubChangeLayoutMode(bool isRefDateMode)
{
    EnsureBuilt();
    vaSpread1->SetReDraw(false);
    vaSpread1->SetColHidden(PlotRefColumn, !isRefDateMode);
    vaSpread1->SetReDraw(true);
}

// Writes ticks[0] to row 1 and so on, replacing what the user ticked by hand. Rows beyond the end
// of the set keep their ticks, and entries beyond the last row are dropped.
void PlotDateForm::ShowTicks(const std::vector<bool>& ticks)
{
    const bool redraw = vaSpread1->ReDraw();
    vaSpread1->SetReDraw(false);
    for (int32_t row = 1; row <= int32_t(ticks.size()) && row <= vaSpread1->MaxRows(); ++row)
        vaSpread1->SetText(PlotDrawColumn, row, ticks[size_t(row - 1)] ? PlotTickedText : PlotUntickedText);
    // Restores the former state instead of switching drawing on, because EnsureBuilt calls this in
    // the middle of its own undrawn stretch.
    vaSpread1->SetReDraw(redraw);
}

// A cell that gives no text counts as unticked, so OK would list its date as undrawn.
bool PlotDateForm::IsTicked(int32_t row) const
{
    QString text;
    return vaSpread1->GetText(PlotDrawColumn, row, text) && text == PlotTickedText;
}

bool PlotDateForm::IsMarked(int32_t row) const
{
    QString text;
    return vaSpread1->GetText(PlotRefColumn, row, text) && text == PlotRefMark;
}

// Flips one row and leaves the others alone, so several reference dates can be marked. Both
// callers have already made sure that the row is at least 1; the mode and the upper bound are
// tested here.
void PlotDateForm::ToggleMark(int32_t row)
{
    if (!refDateMode_ || row > vaSpread1->MaxRows())
        return;
    vaSpread1->SetText(PlotRefColumn, row, IsMarked(row) ? QString() : PlotRefMark);
}

// The smallest int16_t stands for blank here, so that an ordinary n, even 0, is not taken for a
// missing value.
QString PlotDateForm::EveryNthText() const
{
    return TypeModule::FormatIntOrBlank(everyNth_, std::numeric_limits<int16_t>::min(), 0, 3);
}

// Takes over the typed n, or warns and returns false. With n at 5 and 1000 typed, the check gives
// a code other than 0, the box goes back to 5 and everyNth_ stays 5. Empty text is refused by its
// own test, whatever code the check returns.
bool PlotDateForm::LeaveEveryNthBox()
{
    const QString text = TextMakeFig->text().trimmed();
    const int16_t code = TypeModule::CheckNumericText(text, PlotEveryNthMin, PlotEveryNthMax, 3, 0);
    if (text.isEmpty() || code != 0) {
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(code, QStringLiteral("1～999")),
                           MessageBoxes::Icon::Warning);
        TextMakeFig->setText(EveryNthText());
        return false;
    }
    everyNth_ = TypeModule::TextToIntOr(text, everyNth_);
    // Writes the number back in its standard form, which also drops spaces typed around it.
    TextMakeFig->setText(EveryNthText());
    return true;
}

// Replaces the ticks by every n-th row, counted from the marked rows in reference-date mode and
// from row 1 otherwise. Without a mark in that mode the ticks stay as they are.
void PlotDateForm::CommandMakeFig3Click()
{
    // A caller can hand in an n that the box would refuse; it selects nothing.
    if (everyNth_ < PlotEveryNthMin || everyNth_ > PlotEveryNthMax) {
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("1～999")),
                           MessageBoxes::Icon::Warning);
        return;
    }
    std::vector<int32_t> anchors;
    if (refDateMode_) {
        // Going down the grid gives the anchors in ascending order, as EveryNthTicks needs them.
        for (int32_t row = 1; row <= vaSpread1->MaxRows(); ++row) {
            if (IsMarked(row))
                anchors.push_back(row);
        }
        if (anchors.empty())
            return;
    } else {
        // With ten rows and n at 3 this ticks rows 1, 4, 7 and 10.
        anchors.push_back(1);
    }
    const auto ticks = PlotDateRows::EveryNthTicks(vaSpread1->MaxRows(), anchors, everyNth_);
    // No set comes back for a grid without rows, since anchor 1 then lies outside it.
    if (ticks)
        ShowTicks(*ticks);
}

// Offers the span of the survey dates as the period and ticks the rows inside the one chosen. Rows
// outside it lose their ticks; the period is not added to the earlier selection.
void PlotDateForm::CommandTermDateClick()
{
    // An end still at NoDate is replaced by today's date when the period dialog is shown.
    double first = NoDate;
    double last = NoDate;
    LocalDateList.GetRangeDate(first, last);
    TermRangeForm term(this);
    term.SetDate(first, last);
    const QPoint at = frameGeometry().topLeft();
    // The period dialog takes its position in twips, 1440 to the inch. The offset of 2000 twips is
    // about 133 pixels at 96 dpi, which leaves this dialog's corner in view.
    term.SetFormPos(TwipsScale::FromPixels(at.x(), logicalDpiX()) + 2000,
                    TwipsScale::FromPixels(at.y(), logicalDpiY()) + 2000);
    term.SetInputType(inpType_);
    term.setWindowTitle(QStringLiteral("作図期間指定"));
    term.exec();
    if (!term.DialogOK)
        return;
    // The period is read from the texts shown, so it is only as fine as their format.
    const double start = TypeModule::TextToDateOr(term.StartDateString, NoDate);
    const double end = TypeModule::TextToDateOr(term.FinishDateString, NoDate);
    const auto ticks = PlotDateRows::PeriodTicks(LocalDateList, start, end);
    if (!ticks) {
        MessageBoxes::Box box;
        box.text = QStringLiteral("期間設定が正しくありません。");
        box.title = windowTitle();
        box.icon = MessageBoxes::Icon::Information;
        MessageBoxes::Show(this, box);
        return;
    }
    ShowTicks(*ticks);
}

// Takes over the undrawn dates of another figure. They are matched by date, not by row, so the two
// figures may have different survey dates; a date the other figure does not list as undrawn
// becomes ticked. Reference marks are not touched.
void PlotDateForm::CommandOtherGraphClick()
{
    CopyUndrawListForm copy(this);
    if (copy.ShowForm(targetFigure_) != CopyUndrawListForm::ResultChosen || !copy.SelectedFigure())
        return;
    const ISingleInstrumentFigure* source = FigTools_::Upcast(copy.SelectedFigure());
    if (!source)
        return;
    // A copy keeps this dialog's list apart from the other figure's own.
    undrawn_ = source->LstDateUndraw().Copy();
    ShowTicks(PlotDateRows::TicksFromUndrawn(LocalDateList, undrawn_));
}

// Rebuilds both lists from the grid on each press, so a refused OK leaves nothing behind that the
// next one would not replace.
void PlotDateForm::OKButtonClick()
{
    ColDate undrawn;
    ColDate refDates;
    for (int32_t row = 1; row <= LocalDateList.count(); ++row) {
        // The list takes the unticked rows, the reverse of what the grid shows.
        if (!IsTicked(row))
            undrawn.Add(LocalDateList.Item(row));
        if (refDateMode_ && IsMarked(row))
            refDates.Add(LocalDateList.Item(row));
    }
    undrawn_ = std::move(undrawn);
    // Outside reference-date mode the list handed in is kept, so the caller reads back what it set
    // and not an empty list.
    if (refDateMode_)
        refDates_ = std::move(refDates);
    // Reference-date mode needs at least one mark; without one the dialog stays open.
    if (refDateMode_ && refDates_.count() == 0) {
        MessageBoxes::Show(this, QStringLiteral("基準日を設定してください。"), MessageBoxes::Icon::Information);
        return;
    }
    // Nothing sets this back to false, so an instance that has been accepted must not be shown
    // again for a new answer.
    IsDialogOK = true;
    accept();
}

/*
 * Runs the modal editing session that the figure list editors share. ShowForm copies the list, and
 * the first show event fills the grid and highlights row 1; from then on grid signals and buttons
 * change the sheet's own figures directly. The highlight is a real colour change in the figure, so
 * savedColor_ holds the figure's own colour and must be put back before another row is
 * highlighted, a row is deleted, the picture is frozen or the dialog closes. When the dialog ends,
 * ShowForm restores the copies or marks the sheet as changed, depending on result_ and edited_.
 */
#include "document/elements/FigureListForm.h"

#include "common/FormModule.h"
#include "common/ProgramSettings.h"
#include "common/SpreadConst.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ISheetWindow.h"
#include "drawing/ZColor_.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

FigureListForm::FigureListForm(const QString& caption, QWidget* parent)
    : QDialog(parent)
    , figSpread(new SpreadGrid(this))
    , FixedScreenCheckbox(new QCheckBox(QStringLiteral("グラフ描画の更新を止める"), this))
    , OkButton(new QPushButton(QStringLiteral("OK"), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
    , DeleteRowButton(new QPushButton(QStringLiteral("削除"), this))
    , FormatSettingButton(new QPushButton(QStringLiteral("書式..."), this))
{
    setWindowTitle(caption);
    setModal(true);
    figSpread->setObjectName(QStringLiteral("figSpread"));
    FixedScreenCheckbox->setObjectName(QStringLiteral("FixedScreenCheckbox"));
    OkButton->setObjectName(QStringLiteral("OkButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    DeleteRowButton->setObjectName(QStringLiteral("DeleteRowButton"));
    FormatSettingButton->setObjectName(QStringLiteral("FormatSettingButton"));
    // Neither button answers Enter: Enter moves through the grid.
    for (QPushButton* button : {OkButton, CancelButton, DeleteRowButton, FormatSettingButton})
        button->setAutoDefault(false);
    figSpread->SetMaxRows(0);
    figSpread->SetShadowColor(SpreadConst::HeadingColor);
    figSpread->SetLockBackColor(SpreadConst::LockedColor);

    // Goes through a lambda to the virtual GridChange, so an editor's override with its own checks
    // runs first.
    connect(figSpread, &SpreadGrid::Change, this, [this](int32_t col, int32_t row) { GridChange(col, row); });
    connect(figSpread, &SpreadGrid::LeaveCell, this,
            [this](int32_t, int32_t, int32_t, int32_t newRow, bool&) { HighlightRow(newRow); });
    connect(DeleteRowButton, &QPushButton::clicked, this, &FigureListForm::DeleteRowButtonClick);
    connect(FormatSettingButton, &QPushButton::clicked, this, &FigureListForm::FormatSettingButtonClick);
    connect(FixedScreenCheckbox, &QCheckBox::clicked, this, &FigureListForm::FixedScreenCheckboxClick);
    connect(OkButton, &QPushButton::clicked, this, [this] {
        // Set before accept, because done looks at result_ to tell an unanswered close from an
        // answered one.
        result_ = Ok;
        accept();
    });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        result_ = Cancelled;
        reject();
    });
}

FigureListForm::~FigureListForm() = default;

void FigureListForm::BuildLayout(QPushButton* topRight)
{
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(FixedScreenCheckbox);
    if (topRight != nullptr)
        top->addWidget(topRight);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DeleteRowButton);
    buttons->addWidget(FormatSettingButton);
    buttons->addStretch(1);
    buttons->addWidget(OkButton);
    buttons->addWidget(CancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(figSpread, 1);
    layout->addLayout(buttons);

    // The tab order starts in the grid and ends at the boxes above it, unlike the order on the
    // screen.
    std::vector<QWidget*> order = {figSpread, DeleteRowButton, FormatSettingButton, OkButton, CancelButton,
                                   FixedScreenCheckbox};
    if (topRight != nullptr)
        order.push_back(topRight);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Both references must outlive the call; the figures are edited in place while exec runs. The
// pointers stay set afterwards.
int16_t FigureListForm::ShowForm(ColFigure& figs, CDrawInfo& sheet)
{
    figs_ = &figs;
    sheet_ = &sheet;
    // Copied before anything is highlighted, so the copies keep their own colours.
    kept_ = figs.Copy();
    result_ = Closed;
    edited_ = false;
    exec();
    if (result_ == Cancelled) {
        // The list is emptied and refilled rather than replaced, because it belongs to the sheet.
        // Taking item 1 each time keeps the order: copies A, B, C are added back as A, B, C, and
        // kept_ ends empty.
        while (figs.count() > 0)
            figs.Remove(1);
        while (kept_.count() > 0)
            figs.Add(kept_.Remove(1));
    }
    // What the user kept, by OK or by closing the window after edits, is a change
    // of the sheet that must be saved.
    if (result_ == Ok || (result_ == Closed && edited_)) {
        sheet.IsChanged = true;
        if (CDrawInfo::SetGenbaChanged)
            CDrawInfo::SetGenbaChanged();
    }
    // A picture frozen from the box must not outlive the dialog: opened from the
    // main menu, nothing else would let it go. The box stays a standing choice.
    if (sheet.FixedScreen && sheet.PaperView() != nullptr) {
        // Read before the release and written back after it, so that whatever the release does to
        // the setting, the user's choice survives.
        const int16_t standing = ProgramSettings.SheetScreenFixed;
        sheet.PaperView()->ReleaseFixedScreen();
        ProgramSettings.SheetScreenFixed = standing;
    }
    RefreshSheet();
    return result_;
}

void FigureListForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored; filling again then would move the highlight back to row 1.
    if (event->spontaneous() || activated_)
        return;
    FormModule::CenterForm(this);
    FillGrid();
    // No row is highlighted yet, so the call below must find no colour to restore.
    highlightedRow_ = -1;
    HighlightRow(1);
    // Setting the box here freezes nothing: its handler waits for the activation.
    FixedScreenCheckbox->setChecked(ProgramSettings.SheetScreenFixed != 0);
    figSpread->setFocus(Qt::OtherFocusReason);
    activated_ = true;
}

void FigureListForm::closeEvent(QCloseEvent* event)
{
    // QDialog's close handler ends in reject and so in done, as Escape does. The flag is up just
    // for that call and lets done tell the two apart.
    closingByBox_ = true;
    QDialog::closeEvent(event);
    closingByBox_ = false;
}

void FigureListForm::done(int code)
{
    // Escape answers as Cancel; only the close box leaves the result at 0.
    if (result_ == Closed && code == QDialog::Rejected && !closingByBox_)
        result_ = Cancelled;
    // Done before the dialog ends, so that kept figures do not stay in the highlight colour.
    RestoreHighlightedColour();
    QDialog::done(code);
}

CFigure* FigureListForm::FigureAt(int32_t row) const
{
    // Rows and list items both count from 1, so the row number serves as the index without
    // conversion.
    if (figs_ == nullptr || row < 1 || row > figs_->count())
        return nullptr;
    return figs_->Item(row);
}

void FigureListForm::RefreshSheet()
{
    if (sheet_ != nullptr && sheet_->PaperView() != nullptr)
        sheet_->PaperView()->Refresh();
}

int16_t FigureListForm::OwnColor(const CFigure& figure) const
{
    return figure.Color();
}

void FigureListForm::SetOwnColor(CFigure& figure, int16_t colour)
{
    figure.SetColor(colour);
}

QString FigureListForm::Cell(int32_t col, int32_t row) const
{
    QString value;
    figSpread->GetText(col, row, value);
    return value;
}

void FigureListForm::RestoreHighlightedColour()
{
    if (highlightedRow_ < 1)
        return;
    // The row may lie outside the list by now; FigureAt then gives null and nothing is restored.
    if (CFigure* highlighted = FigureAt(highlightedRow_))
        SetOwnColor(*highlighted, savedColor_);
}

void FigureListForm::HighlightRow(int32_t row)
{
    CFigure* figure = FigureAt(row);
    if (figure == nullptr) {
        RefreshSheet();
        return;
    }
    // Must come before the colour is read. If the row is already highlighted, OwnColor would
    // otherwise return the highlight colour, and the figure's own one would be lost.
    RestoreHighlightedColour();
    savedColor_ = OwnColor(*figure);
    SetOwnColor(*figure, ZColor_::Instance().activeFigure());
    highlightedRow_ = row;
    RefreshSheet();
}

void FigureListForm::GridChange(int32_t /*col*/, int32_t row)
{
    if (FigureAt(row) == nullptr)
        return;
    ApplyRow(row);
    edited_ = true;
    // HighlightRow refreshes the sheet itself, so the other branch is needed just for an edit in
    // the row that is already current.
    if (row != highlightedRow_)
        HighlightRow(row);
    else
        RefreshSheet();
}

void FigureListForm::DeleteRowButtonClick()
{
    if (figs_ == nullptr || figs_->count() == 0)
        return;
    const int32_t row = figSpread->ActiveRow();
    if (row < 1 || row > figs_->count())
        return;
    // The highlighted figure may not be the one deleted: it gets its colour back first.
    RestoreHighlightedColour();
    // Row numbers shift with the removal, so the old number could point to a different figure and
    // give it the wrong colour later.
    highlightedRow_ = -1;
    figs_->Remove(row);
    edited_ = true;
    FillGrid();
    const int32_t count = figs_->count();
    if (count == 0) {
        highlightedRow_ = 0;
        RefreshSheet();
        return;
    }
    // The figure that moved up takes the deleted row's place; after the last row the one above is
    // used. Deleting row 2 of 5 stays at 2, deleting row 5 of 5 goes to 4.
    const int32_t next = std::min(row, count);
    HighlightRow(next);
    figSpread->SetCol(figSpread->ActiveCol() < 1 ? ColumnAfterDelete() : figSpread->ActiveCol());
    figSpread->SetRow(next);
    figSpread->SetAction(SpreadActionActiveCell);
}

void FigureListForm::FormatSettingButtonClick()
{
    if (figs_ == nullptr || figs_->count() == 0)
        return;
    const int32_t row = figSpread->ActiveRow();
    CFigure* figure = FigureAt(row);
    if (figure == nullptr)
        return;
    // Makes savedColor_ belong to this figure before it is handed to the format dialog as the
    // figure's own colour.
    if (row != highlightedRow_)
        HighlightRow(row);
    // The dialog shows the figure's own colour, not the highlight; whatever it
    // answers, the figure stays highlighted with the colour it came back with.
    int16_t own = savedColor_;
    if (FormatFigure(row, *figure, own))
        edited_ = true;
    // Saved before the highlight goes back on, so that a newly chosen colour is the one restored
    // later.
    savedColor_ = own;
    SetOwnColor(*figure, ZColor_::Instance().activeFigure());
    FillGrid();
    RefreshSheet();
}

void FigureListForm::FixedScreenCheckboxClick()
{
    // Before the first showing is complete, or without a sheet, the box has no effect.
    if (!activated_ || sheet_ == nullptr)
        return;
    ISheetWindow* window = sheet_->PaperView();
    if (FixedScreenCheckbox->isChecked()) {
        // The frozen picture shows every figure in its own colour.
        RestoreHighlightedColour();
        // Drawn again before the freeze, since the picture on the screen still has the highlight
        // in it.
        RefreshSheet();
        if (window != nullptr)
            window->FixedScreen();
    } else if (window != nullptr) {
        window->ReleaseFixedScreen();
    }
}

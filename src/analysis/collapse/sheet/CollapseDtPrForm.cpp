/*
 * Moves header texts and options between the dialog's controls and one report builder. Text boxes
 * write to the builder once their leave check accepts them, and check boxes and radio buttons
 * write on each click, so there is no separate step that gathers the input. Both outputs first
 * check the box that has the focus, then rebuild the pages from the figure. While they build, a
 * guard sets building_, which makes the output clicks, reject and closeEvent refuse. The header
 * must be taken from the figure before Display copies it into the controls.
 */
#include "analysis/collapse/sheet/CollapseDtPrForm.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/sheet/CCollapseReport.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int32_t CollapseSheetHelpTopic = 90102;
constexpr double HyoukouLowest = -999.999;
constexpr double HyoukouHighest = 9999.999;
// The text shown for the two limits above; a change to either limit has to be made here as well.
const QString HyoukouRange = QStringLiteral("-999.999～9999.999");
const QString NothingToPrint = QStringLiteral("印刷するデータがありません。");

// Disables the dialog while an output is built: the builds let window events
// run (progress, the wait window), and neither a second output nor a close may
// reach the dialog and free the report under them.
class CollapseSheetBuildGuard {
public:
    // Holds references to the dialog and its flag, so both must outlive the guard. The flag is set
    // first, before disabling the dialog can set off events of its own.
    CollapseSheetBuildGuard(QWidget& dialog, bool& building) : dialog_(dialog), building_(building)
    {
        building_ = true;
        dialog_.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Undoes the three steps in reverse on each way out of the scope, including the early return
    // when there is nothing to print.
    ~CollapseSheetBuildGuard()
    {
        QApplication::restoreOverrideCursor();
        dialog_.setEnabled(true);
        building_ = false;
    }
    // A copy would restore the cursor and enable the dialog a second time.
    CollapseSheetBuildGuard(const CollapseSheetBuildGuard&) = delete;
    CollapseSheetBuildGuard& operator=(const CollapseSheetBuildGuard&) = delete;

private:
    QWidget& dialog_;
    bool& building_;
};

} // namespace

bool CollapseDtPrForm::ShowForm(QWidget* parent, CFigCollapse& figure)
{
    // The dialog lives on the stack for one opening, so its builder and all that was typed go when
    // exec returns. The result of exec is dropped, as closing by any button counts as shown.
    CollapseDtPrForm form(parent, figure);
    form.exec();
    return true;
}

CollapseDtPrForm::CollapseDtPrForm(QWidget* parent, CFigCollapse& figure)
    : QDialog(parent), SourceFigure(figure), report_(std::make_unique<CCollapseReport>()),
      checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("CollapseDtPrForm"));
    setWindowTitle(QStringLiteral("崩壊予測時間一覧表の印刷"));
    setModal(true);
    BuildControls();

    // Fills the builder's header from the figure. It has to come before Display, which shows what
    // the builder holds.
    report_->SetHeader(SourceFigure);

    checks_->Add(GenbaTextbox, [this] { return LeaveHeaderText(HeaderText::Genba); });
    checks_->Add(KoubanTextbox, [this] { return LeaveHeaderText(HeaderText::Kouban); });
    checks_->Add(SokusenTextbox, [this] { return LeaveHeaderText(HeaderText::Sokusen); });
    checks_->Add(BlockTextbox, [this] { return LeaveHeaderText(HeaderText::Block); });
    checks_->Add(HyoukouTextbox, [this] { return LeaveHyoukou(); });
    checks_->SetNoCheckTarget(CANCELButton);

    // Connected to clicked, which Qt emits for the user's clicks and not for setChecked, so
    // Display can set the controls without writing back into the builder.
    connect(IsPrintGaiyouCheckbox, &QCheckBox::clicked, this,
            [this] { report_->IsPrintSummary = IsPrintGaiyouCheckbox->isChecked(); });
    connect(IsUseFilterCheckbox, &QCheckBox::clicked, this,
            [this] { report_->IsUseFilter = IsUseFilterCheckbox->isChecked(); });
    connect(PrintOption[0], &QRadioButton::clicked, this, [this] { report_->IsPrintLastPageOnly = true; });
    connect(PrintOption[1], &QRadioButton::clicked, this, [this] { report_->IsPrintLastPageOnly = false; });
    connect(PrintButton, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(ExcelButton, &QPushButton::clicked, this, [this] { ExcelClick(); });
    connect(HelpButton, &QPushButton::clicked, this, [] { HelpTopics::Show(CollapseSheetHelpTopic); });
    connect(CANCELButton, &QPushButton::clicked, this, &CollapseDtPrForm::reject);

    Display();
    adjustSize();
    FormModule::CenterForm(this);
}

// Defined here because destroying the unique_ptr needs the complete CCollapseReport, which the
// header only declares.
CollapseDtPrForm::~CollapseDtPrForm() = default;

void CollapseDtPrForm::Display()
{
    GenbaTextbox->setText(report_->genba);
    KoubanTextbox->setText(report_->Kouban);
    SokusenTextbox->setText(report_->Sokusen);
    BlockTextbox->setText(report_->BlockName);
    HyoukouTextbox->setText(TypeModule::FormatNumberOrBlank(report_->Hyoukou, MissingValue, 4, 4, 3));
    IsPrintGaiyouCheckbox->setChecked(report_->IsPrintSummary);
    IsUseFilterCheckbox->setChecked(report_->IsUseFilter);
    // Index 0 is the deciding pages only, index 1 the whole run from the calculation start, as in
    // the click handlers above.
    PrintOption[report_->IsPrintLastPageOnly ? 0 : 1]->setChecked(true);
}

QLineEdit* CollapseDtPrForm::Box(HeaderText which) const
{
    switch (which) {
    case HeaderText::Genba: return GenbaTextbox;
    case HeaderText::Kouban: return KoubanTextbox;
    case HeaderText::Sokusen: return SokusenTextbox;
    case HeaderText::Block: return BlockTextbox;
    }
    return GenbaTextbox;
}

// Answers a reference into the builder, so the leave check can store an accepted text through it
// or read back the last one.
QString& CollapseDtPrForm::StoredText(HeaderText which)
{
    switch (which) {
    case HeaderText::Genba: return report_->genba;
    case HeaderText::Kouban: return report_->Kouban;
    case HeaderText::Sokusen: return report_->Sokusen;
    case HeaderText::Block: return report_->BlockName;
    }
    return report_->genba;
}

bool CollapseDtPrForm::LeaveHeaderText(HeaderText which)
{
    QLineEdit* box = Box(which);
    // The sheet's header cells hold so many bytes of the code page: a
    // full-width character takes two.
    const bool wide = which == HeaderText::Genba || which == HeaderText::Kouban;
    // Limits in bytes: 30 full-width characters make 60 and pass for the site name, one more
    // half-width character makes 61 and is refused.
    const qsizetype limit = wide ? 60 : 50;
    if (Cp932::ByteLength(box->text()) <= limit) {
        StoredText(which) = box->text();
        return true;
    }
    MessageBoxes::Show(this,
                       TypeModule::GetInputRangeMessage(2, wide ? QStringLiteral("半角60文字")
                                                                : QStringLiteral("半角50文字")),
                       MessageBoxes::Icon::Warning);
    // The builder was not touched, so it still holds the last accepted text, and the box goes back
    // to that.
    box->setText(StoredText(which));
    return false;
}

void CollapseDtPrForm::ShowHyoukou()
{
    HyoukouTextbox->setText(TypeModule::FormatNumberOrBlank(report_->Hyoukou, MissingValue, 4, 9, 3));
}

bool CollapseDtPrForm::LeaveHyoukou()
{
    // Zero means the text is accepted; any other result is handed on to choose the message.
    const int16_t result = TypeModule::CheckNumericText(HyoukouTextbox->text(), HyoukouLowest, HyoukouHighest, 4, 3);
    if (result == 0) {
        // Text that yields no number is stored as MissingValue. Showing the stored value again
        // brings the entry into the sheet's three-decimal form.
        report_->Hyoukou = TypeModule::TextToDoubleOr(HyoukouTextbox->text(), MissingValue);
        ShowHyoukou();
        return true;
    }
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(result, HyoukouRange), MessageBoxes::Icon::Warning);
    // Nothing was stored, so this puts the former elevation back in the box.
    ShowHyoukou();
    return false;
}

void CollapseDtPrForm::PrintClick()
{
    // A click reached without the focus leaving a box (a key) checks the box first.
    if (building_ || !checks_->CheckFocusedBox())
        return;
    // Created outside the guarded block because it must outlive it: its document is filled under
    // the guard and shown after it.
    PreviewDlg preview(this);
    {
        CollapseSheetBuildGuard guard(*this, building_);
        report_->MakeReportData(SourceFigure);
        // A figure without readings gives no pages: no empty preview.
        if (report_->PageCount() == 0) {
            MessageBoxes::Show(this, NothingToPrint, MessageBoxes::Icon::Warning);
            return;
        }
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), SheetTitle, SourceFigure.fileName, this);
    }
    // Runs after the guard has ended, so the wait cursor is gone and the dialog is enabled again
    // while the preview is open.
    preview.exec();
}

void CollapseDtPrForm::ExcelClick()
{
    if (building_ || !checks_->CheckFocusedBox())
        return;
    CollapseSheetBuildGuard guard(*this, building_);
    // Passes the dialog as an ExcelOutputForm, through which CreateExcel is reached; the guard
    // spans the whole call.
    ExcelModule::RequestExcelOutput(*this);
}

void CollapseDtPrForm::CreateExcel()
{
    // Rebuilt for each workbook, since the options may have changed after the last output.
    report_->MakeReportData(SourceFigure);
    report_->CreateExcelFile(this);
}

void CollapseDtPrForm::reject()
{
    // QDialog sends the Escape key here as well as the cancel button, so this one test holds off
    // both during a build.
    if (!building_)
        QDialog::reject();
}

void CollapseDtPrForm::closeEvent(QCloseEvent* event)
{
    // An ignored close event leaves the window open, and the report under the build stays alive.
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

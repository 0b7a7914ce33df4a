/*
 * Builds a modal dialog that takes an output period from two lists of survey dates, asks for an
 * .xlsx file name and runs the workbook export while hidden. The constructor lays out the controls
 * and fills the lists; OK then leads through RunOutput, which checks the period, calls
 * AskWorkbookPath and hands the dates to the virtual Export. The running_ flag ties RunOutput,
 * reject and closeEvent together, so the dialog cannot be closed or started again while an export
 * is under way. Survey dates travel as item data of the lists, not as their texts.
 */
#include "reports/inclinometer/InclinoExcelForm.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <exception>

namespace {

// The start list's fixed first entry.
double Year2000()
{
    return TypeModule::TextToDateOr(QStringLiteral("2000/01/01"), NoDate);
}

} // namespace

InclinoExcelForm::InclinoExcelForm(int32_t index, QWidget* parent)
    : QDialog(parent), index_(index)
{
    setObjectName(QStringLiteral("InclinoExcelForm"));
    setWindowTitle(QStringLiteral("Excel出力"));
    setModal(true);

    auto* dataFrame = new QGroupBox(QStringLiteral("出力データ"));
    DataTypeOption[0] = new QRadioButton(QStringLiteral("観測データ"));
    DataTypeOption[1] = new QRadioButton(QStringLiteral("補正済みデータ"));
    auto* dataLayout = new QHBoxLayout(dataFrame);
    for (int i = 0; i < 2; ++i) {
        DataTypeOption[i]->setObjectName(QStringLiteral("DataTypeOption_%1").arg(i));
        dataLayout->addWidget(DataTypeOption[i]);
    }
    dataLayout->addStretch(1);
    DataTypeOption[0]->setChecked(true);
    // InclinoExcelForm2 enables this choice again, because it brings the correction table that the
    // choice needs.
    DataTypeOption[1]->setEnabled(false);

    auto* periodFrame = new QGroupBox(QStringLiteral("出力期間"));
    CmbDate1 = new QComboBox;
    CmbDate1->setObjectName(QStringLiteral("CmbDate1"));
    Label1 = new QLabel(QStringLiteral("～"));
    Label1->setObjectName(QStringLiteral("Label1"));
    CmbDate2 = new QComboBox;
    CmbDate2->setObjectName(QStringLiteral("CmbDate2"));
    // With this size policy the width follows the 16-character minimum and not the longest item,
    // so filling the lists later does not widen the dialog.
    for (QComboBox* list : {CmbDate1, CmbDate2}) {
        list->setMaxVisibleItems(20);
        list->setMinimumContentsLength(16);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto* periodLayout = new QHBoxLayout(periodFrame);
    periodLayout->addWidget(CmbDate1, 1);
    periodLayout->addWidget(Label1);
    periodLayout->addWidget(CmbDate2, 1);

    CmdExcel = new QPushButton(QStringLiteral("OK"));
    CmdExcel->setObjectName(QStringLiteral("CmdExcel"));
    CmdExcel->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("キャンセル"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CmdHelp = new QPushButton(QStringLiteral("ヘルプ"));
    CmdHelp->setObjectName(QStringLiteral("CmdHelp"));
    // This dialog has no help page of its own.
    CmdHelp->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {CmdExcel, CancelButton, CmdHelp}) {
        // Measures the longest of the three captions plus 24 pixels, which gives all three buttons
        // the same minimum width.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("キャンセル")) + 24);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dataFrame);
    layout->addWidget(periodFrame);
    layout->addLayout(buttons);
    // setTabOrder needs both widgets in the same window, so this runs after the layouts have given
    // the controls their parent.
    QWidget* order[] = {DataTypeOption[0], DataTypeOption[1], CmbDate1, CmbDate2, CmdExcel, CancelButton, CmdHelp};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(CmdExcel, &QPushButton::clicked, this, &InclinoExcelForm::RunOutput);
    connect(CancelButton, &QPushButton::clicked, this, &InclinoExcelForm::reject);

    FillDateLists();
    adjustSize();
    FormModule::CenterForm(this);
}

void InclinoExcelForm::ShowForm(QWidget* owner, int32_t index)
{
    // The dialog lives on the stack and exec blocks, so it is gone when this returns.
    InclinoExcelForm form(index, owner);
    form.exec();
}

void InclinoExcelForm::AddDate(const QString& text, double date)
{
    // Both lists get the same text and date, which RunOutput reads back through currentData.
    CmbDate1->addItem(text, date);
    CmbDate2->addItem(text, date);
}

void InclinoExcelForm::FillDateLists()
{
    // This entry goes into the start list alone, so survey s is item s + 1 in CmbDate1 but item s
    // in CmbDate2.
    CmbDate1->addItem(QStringLiteral("2000/01/01"), Year2000());
    // An index outside the records adds no survey: the end list stays empty and OK is disabled
    // below.
    if (index_ >= 0 && size_t(index_) < InclinoModule::InclinoRecords.size()) {
        const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index_)];
        // Days; hours and minutes; anything finer with its seconds.
        const int16_t code = record.InputInterval == 0 ? 1 : record.InputInterval <= 2 ? 400 : 200;
        // SurveyCount is capped by the stored surveys, so a count larger than the vector cannot
        // read past it; a negative count adds nothing.
        const int32_t count = std::min<int32_t>(record.SurveyCount, int32_t(record.Surveys.size()));
        for (int32_t s = 0; s < count; ++s) {
            const double date = record.Surveys[size_t(s)].SurveyDate;
            AddDate(TypeModule::FormatDateOrBlank(date, NoDate, code), date);
        }
    }
    CmbDate1->setCurrentIndex(0);
    // Together with the first start entry this preselects the widest period. For an empty list the
    // index becomes -1, which means no selection.
    CmbDate2->setCurrentIndex(CmbDate2->count() - 1);
    CmdExcel->setEnabled(CmbDate2->count() > 0);
}

QString InclinoExcelForm::AskWorkbookPath(QWidget* owner)
{
    QFileDialog dialog(owner, QStringLiteral("Excelファイルの保存"));
    dialog.setObjectName(QStringLiteral("ExcelSaveDlg"));
    // Set ahead of the other dialog properties, since Qt expects this option before they are
    // changed.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Microsoft Office Excel(*.xlsx)"));
    // A name typed without an extension gets this one, so "report" comes back as "report.xlsx" and
    // the existence check below tests the final name.
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Asked below, as every question of the program is.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    // Any answer but Yes returns an empty path, which the caller treats like a cancelled file
    // dialog.
    if (QFileInfo::exists(path) &&
        MessageBoxes::Show(owner,
                           QStringLiteral("%1 は既に存在します。\n上書きしますか?").arg(QFileInfo(path).fileName()),
                           MessageBoxes::Icon::Warning, QMessageBox::Yes | QMessageBox::No,
                           QMessageBox::No) != QMessageBox::Yes)
        return {};
    return path;
}

InclinoRptModule::View3DOutcome InclinoExcelForm::Export(const QString& path, double start, double end, QWidget* owner)
{
    return InclinoRptModule::Export3DViewWorkbook(index_, path, start, end, owner);
}

void InclinoExcelForm::RunOutput()
{
    // Guards against a second run from events handled during the export, and against a list
    // without a selection.
    if (running_ || CmbDate1->currentIndex() < 0 || CmbDate2->currentIndex() < 0)
        return;
    // The period is the chosen surveys' own dates, to the second, not their texts.
    const double start = CmbDate1->currentData().toDouble();
    const double end = CmbDate2->currentData().toDouble();
    // Equal dates pass and make a period of a single moment.
    if (start > end) {
        MessageBoxes::Show(this, QStringLiteral("日付の指定が間違っています。確認してください。"),
                           MessageBoxes::Icon::Information);
        return;
    }
    // Asked before anything is disabled or hidden, so a cancelled file dialog leaves this one open
    // with its choices intact.
    const QString path = AskWorkbookPath(this);
    if (path.isEmpty())
        return;
    // Set before the events are processed below, so that none of them can close the dialog or
    // start another export.
    running_ = true;
    for (QWidget* w : std::initializer_list<QWidget*>{CmdExcel, CancelButton, CmdHelp, CmbDate1, CmbDate2})
        w->setEnabled(false);
    // Hidden while the workbook is made, the dialog hands the wait window and
    // the messages to the window that opened it.
    QWidget* owner = parentWidget() ? parentWidget() : this;
    hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the hiding and the wait cursor take effect before the export occupies the thread.
    QApplication::processEvents();
    try {
        // If Export throws, ran_ and outcome_ keep their former values, which are false and Failed
        // before the first run.
        outcome_ = Export(path, start, end, owner);
        ran_ = true;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        MessageBoxes::Show(owner,
                           QStringLiteral("予期せぬエラーが発生しました。( %1 )").arg(QString::fromLocal8Bit(e.what())),
                           MessageBoxes::Icon::Critical);
        // Override cursors form a stack. The one removed for the message is pushed again, so the
        // single restore after the try block balances both paths.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    running_ = false;
    // The dialog ends whatever the export's outcome, so no hidden modal window stays.
    done(QDialog::Accepted);
}

void InclinoExcelForm::reject()
{
    // Escape and the Cancel button both arrive here, and both are ignored during an export.
    if (!running_)
        QDialog::reject();
}

void InclinoExcelForm::closeEvent(QCloseEvent* event)
{
    // The window's close button arrives as this event and needs the same check as reject.
    if (running_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

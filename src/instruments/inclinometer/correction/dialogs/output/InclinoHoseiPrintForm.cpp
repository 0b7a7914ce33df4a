/*
 * Lets the user choose one kind of output and tick the surveys for it. The chosen radio button
 * decides which of the two output buttons can be pressed, and both run OutputClick, which checks
 * the ticks, stores the result code, kind and ticks in members and closes the dialog. ShowForm,
 * waiting in exec, then copies those members to its caller. Grid rows keep the order of the survey
 * texts, row 1 for the first, and a tick is the cell text "1". PrintOutputs makes a new form for
 * each request, so the result code starts at 0.
 */
#include "instruments/inclinometer/correction/dialogs/output/InclinoHoseiPrintForm.h"

#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t PrintTickColumn = 1;
constexpr int32_t PrintDateColumn = 2;
// Indexed by option button, so the order must agree with the captions in the constructor;
// PrintOutputs compares these exact strings.
const char* const PrintTypeNames[] = {"Verify", "Drift", "Analysis", "Nejire"};

} // namespace

InclinoHoseiPrintForm::InclinoHoseiPrintForm(QWidget* parent)
    : QDialog(parent)
    , CommandCheckOn(new QPushButton(QStringLiteral("全ON"), this))
    , CommandCheckOff(new QPushButton(QStringLiteral("全OFF"), this))
    , SelectionSpread(new SpreadGrid(this))
    , PrintButton(new QPushButton(QStringLiteral("印刷..."), this))
    , ExcelOutButton(new QPushButton(QStringLiteral("Excel出力..."), this))
    , CancelButton(new QPushButton(QStringLiteral("キャンセル"), this))
{
    setWindowTitle(QStringLiteral("印刷"));
    setModal(true);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("PrintTypeFrame"));
    const char* const captions[] = {"検定表", "０点補正表", "解析表", "ねじれ測定値"};
    auto* options = new QGridLayout(frame);
    for (int k = 0; k < 4; ++k) {
        PrintTypeOptionButton[size_t(k)] = new QRadioButton(QString::fromUtf8(captions[k]), frame);
        PrintTypeOptionButton[size_t(k)]->setObjectName(QStringLiteral("PrintTypeOptionButton%1").arg(k));
        // Fills the two by two grid by columns: k = 1 goes to row 1, column 0, and k = 2 to row 0,
        // column 1.
        options->addWidget(PrintTypeOptionButton[size_t(k)], k % 2, k / 2);
        // Changing the choice toggles two buttons, one off and one on; only the one turned on
        // acts.
        connect(PrintTypeOptionButton[size_t(k)], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                PrintTypeClick(k);
        });
    }
    // This fires the toggled handler at once, which uses PrintButton and ExcelOutButton; both
    // exist by then because the initializer list creates them.
    PrintTypeOptionButton[0]->setChecked(true);

    CommandCheckOn->setObjectName(QStringLiteral("CommandCheckOn"));
    CommandCheckOff->setObjectName(QStringLiteral("CommandCheckOff"));
    SelectionSpread->setObjectName(QStringLiteral("SelectionSpread"));
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    ExcelOutButton->setObjectName(QStringLiteral("ExcelOutButton"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    ExcelOutButton->setEnabled(false);
    // With auto-default off, pressing Enter elsewhere in the dialog does not set off one of these
    // buttons.
    for (QPushButton* b : {CommandCheckOn, CommandCheckOff, PrintButton, ExcelOutButton, CancelButton})
        b->setAutoDefault(false);

    SelectionSpread->SetMaxCols(2);
    SelectionSpread->SetMaxRows(0);
    SelectionSpread->SetText(PrintTickColumn, 0, QStringLiteral("印刷"));
    SelectionSpread->SetText(PrintDateColumn, 0, QStringLiteral("観測日時"));
    SelectionSpread->SetRowHeadersShow(false);
    SelectionSpread->SetBlockSelection(false);
    SelectionSpread->SetOperationMode(SpreadOperationMode::ReadOnly);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    // The grid has no data rows yet, so the cell type and lock are set through row -1 instead of a
    // numbered row.
    SelectionSpread->SetRow(-1);
    SelectionSpread->SetCol(PrintTickColumn);
    SelectionSpread->SetCellType(tick);
    SelectionSpread->SetCol(PrintDateColumn);
    SelectionSpread->SetLock(true);
    const QFontMetrics metrics(font());
    SelectionSpread->SetColWidth(PrintTickColumn, metrics.horizontalAdvance(QStringLiteral("印刷")) + 16);
    SelectionSpread->SetColWidth(PrintDateColumn, metrics.horizontalAdvance(QStringLiteral("9999/99/99 99:99")) + 24);
    SelectionSpread->SetFillCol(PrintDateColumn);
    SelectionSpread->setMinimumSize(205, 320);

    auto* ticks = new QHBoxLayout;
    ticks->addWidget(CommandCheckOn);
    ticks->addWidget(CommandCheckOff);
    ticks->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(frame);
    left->addLayout(ticks);
    left->addWidget(SelectionSpread, 1);
    auto* right = new QVBoxLayout;
    right->addSpacing(frame->sizeHint().height() + CommandCheckOn->sizeHint().height() + 6);
    right->addWidget(PrintButton);
    right->addWidget(ExcelOutButton);
    right->addStretch(1);
    right->addWidget(CancelButton);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    QWidget* order[] = {PrintTypeOptionButton[0], CommandCheckOn, CommandCheckOff, SelectionSpread, PrintButton,
                        ExcelOutButton, CancelButton};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(CommandCheckOn, &QPushButton::clicked, this, [this] { SetAllTicks(true); });
    connect(CommandCheckOff, &QPushButton::clicked, this, [this] { SetAllTicks(false); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { OutputClick(); });
    connect(ExcelOutButton, &QPushButton::clicked, this, [this] { OutputClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] {
        // Set before reject ends exec; the close box does not come through here and leaves the
        // code at 0.
        resultCode_ = 2;
        reject();
    });
}

int32_t InclinoHoseiPrintForm::ShowForm(const QStringList& surveyTexts, std::vector<bool>& ticks, QString& printType,
                                        bool twistEnabled)
{
    texts_ = surveyTexts;
    PrintTypeOptionButton[3]->setEnabled(twistEnabled);
    FillSelectionSpread();
    exec();
    // Decided by the stored code, not by what exec returns, since QDialog gives the same Rejected
    // for the cancel button and the close box.
    if (resultCode_ == 1)
        for (size_t i = 0; i < ticks.size() && i < ticks_.size(); ++i)
            ticks[i] = ticks_[i];
    printType = printType_;
    return resultCode_;
}

void InclinoHoseiPrintForm::FillSelectionSpread()
{
    SelectionSpread->SetMaxRows(int32_t(texts_.size()));
    // Skipped rows keep their number, so positions still match: of three texts with a blank second
    // one, rows 1 and 3 are filled and row 2 stays empty.
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        // A survey without a date is shown as the empty text.
        if (texts_[i].trimmed().isEmpty())
            continue;
        SelectionSpread->SetText(PrintTickColumn, int32_t(i + 1), QStringLiteral("1"));
        SelectionSpread->SetText(PrintDateColumn, int32_t(i + 1), texts_[i]);
    }
}

void InclinoHoseiPrintForm::PrintTypeClick(int k)
{
    PrintButton->setEnabled(k == 0);
    ExcelOutButton->setEnabled(k >= 1 && k <= 3);
}

void InclinoHoseiPrintForm::SetAllTicks(bool on)
{
    for (int32_t row = 1; row <= SelectionSpread->MaxRows(); ++row)
        SelectionSpread->SetText(PrintTickColumn, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool InclinoHoseiPrintForm::HasPrintCheck() const
{
    // The twist table does not depend on the surveys.
    if (PrintTypeOptionButton[3]->isChecked())
        return true;
    for (int32_t row = 1; row <= SelectionSpread->MaxRows(); ++row) {
        QString text;
        if (SelectionSpread->GetText(PrintTickColumn, row, text) && text == u"1")
            return true;
    }
    return false;
}

void InclinoHoseiPrintForm::CollectSelection()
{
    // Sized anew from the grid, so index 0 is row 1, and a cell that gives no text counts as
    // unticked.
    ticks_.assign(size_t(SelectionSpread->MaxRows()), false);
    for (int32_t row = 1; row <= SelectionSpread->MaxRows(); ++row) {
        QString text;
        ticks_[size_t(row - 1)] = SelectionSpread->GetText(PrintTickColumn, row, text) && text == u"1";
    }
}

void InclinoHoseiPrintForm::OutputClick()
{
    if (!HasPrintCheck()) {
        // The dialog stays open after the warning, with the result code unchanged.
        MessageBoxes::Show(this, QStringLiteral("印刷にチェックを入れて下さい。"), MessageBoxes::Icon::Warning);
        return;
    }
    // Code, kind and ticks are all stored before accept, because ShowForm reads them as soon as
    // exec returns.
    resultCode_ = 1;
    for (int k = 0; k < 4; ++k)
        if (PrintTypeOptionButton[size_t(k)]->isChecked())
            printType_ = QString::fromLatin1(PrintTypeNames[k]);
    CollectSelection();
    accept();
}

/*
 * Runs the dialog that sets up the borehole water level list and sends it to the print preview or
 * to a workbook. The constructor builds the controls, and InitDialog fills the grid and the period
 * from the gauge records. Edits to the site name and dates are kept in m_SiteName and m_Term once
 * their checks pass, and OutputList tests those values, the ticks and the page count.
 * StoreSettings then copies everything into the shared table of WaterLRptModule, which has to
 * happen before either output starts. The flag building_ blocks a second output, the calendar and
 * closing while a list is built.
 */
#include "reports/water/WaterLPrForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/dates/DateForm.h"
#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PaperPageLimitModule.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/DateGridPrintCore.h"
#include "reports/timeseries/TsXlsWriter.h"
#include "reports/water/WaterLRptModule.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString Title = QStringLiteral("孔内水位一覧表");
const QString BadDate = QStringLiteral("日時の指定方法が違います。");
const QString SummaryCaption0 = QStringLiteral("各孔ごとの最高・平均水位のみ出力する");
const QString SummaryCaption1 = QStringLiteral("各孔ごとの最高・最低・平均水位のみ出力する");

QPushButton* Button(const QString& caption, const char* name)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    // Without this, Qt makes push buttons in a dialog auto-default, and Enter in an entry box
    // could press one of them.
    b->setAutoDefault(false);
    return b;
}

// Fills the caller's array with N exclusive radio buttons and returns their frame. Button i gets
// id i and the object name `name`_i, and `texts` must hold at least N entries. The button group
// belongs to `parent`, while the buttons go to the frame through its layout.
template <size_t N>
QGroupBox* Options(const QString& caption, std::array<QRadioButton*, N>& buttons, const QStringList& texts,
                   const char* name, bool vertical, QObject* parent)
{
    auto* frame = new QGroupBox(caption);
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(frame)) : new QHBoxLayout(frame);
    auto* group = new QButtonGroup(parent);
    for (size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(texts[qsizetype(i)]);
        buttons[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        FormModule::UseEntryConvention(buttons[i]);
        group->addButton(buttons[i], int(i));
        layout->addWidget(buttons[i]);
    }
    if (!vertical)
        layout->addStretch(1);
    return frame;
}

// Disables the dialog while a list is built: the build lets window events
// run, and neither a second output nor a close may reach the dialog meanwhile.
struct ListBuildGuard {
    // Lives exactly as long as one build; the destructor undoes the three steps in reverse, also
    // when the build leaves by an exception.
    ListBuildGuard(QWidget& dialog, bool& building) : dialog_(dialog), building_(building)
    {
        building_ = true;
        dialog_.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~ListBuildGuard()
    {
        QApplication::restoreOverrideCursor();
        dialog_.setEnabled(true);
        building_ = false;
    }
    QWidget& dialog_;
    bool& building_;
};

} // namespace

// The controls are created without a parent and get one when the layouts holding them are
// installed on a frame or on the dialog. Signals are connected before InitDialog runs, so a
// handler added here must cope with controls that are not filled yet.
WaterLPrForm::WaterLPrForm(QWidget* parent) : QDialog(parent), checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("WaterLPrForm"));
    setWindowTitle(QStringLiteral("孔内水位一覧表の印刷"));
    setModal(true);

    Text1 = new QLineEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    // Thirty full-width characters are 60 bytes in code page 932, the longest name LeaveSiteName
    // accepts.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QString(30, QChar(0x3042))) + 12);
    FormModule::UseEntryConvention(Text1);
    auto* note = new QLabel(QStringLiteral("※ここで設定されたデータは計算書の印刷のみ反映されます"));
    note->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    vaSpread1 = new SpreadGrid;
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumSize(460, 300);
    const int32_t gauges = int32_t(WaterModule::WaterRecords.size());
    // The gauge count is captured by value, so the row range stays as it was when the dialog
    // opened. With no gauges the pair is 0 and -1.
    core_ = new DateGridPrintCore(*vaSpread1, [gauges] { return std::pair{0, gauges - 1}; }, this);
    core_->SetValueColumns({QStringLiteral("開始年月日"), QStringLiteral("終了年月日")});
    // Row 0 is the heading row and column 2 the gauge name. Column 1 holds the tick, which the
    // output code reads back as the text "1".
    vaSpread1->SetText(2, 0, QStringLiteral("孔番号"));
    vaSpread1->SetColWidth(2, 130);
    CommandCheckOn = Button(QStringLiteral("全ON"), "CommandCheckOn");
    CommandCheckOff = Button(QStringLiteral("全OFF"), "CommandCheckOff");

    auto* period = new QGroupBox(QStringLiteral("印刷範囲"));
    auto* periodGrid = new QGridLayout(period);
    const QString captions[] = {QStringLiteral("開始"), QStringLiteral("終了")};
    for (int i = 0; i < 2; ++i) {
        Text8[size_t(i)] = new QLineEdit;
        Text8[size_t(i)]->setObjectName(QStringLiteral("Text8_%1").arg(i));
        // Measured on the first box, which exists from the first pass on, so both boxes get the
        // same minimum width.
        Text8[size_t(i)]->setMinimumWidth(Text8[0]->fontMetrics().horizontalAdvance(QStringLiteral("平成30年12月31日")) + 12);
        FormModule::UseEntryConvention(Text8[size_t(i)]);
        Command5[size_t(i)] = Button(QStringLiteral("..."), i == 0 ? "Command5_0" : "Command5_1");
        Command5[size_t(i)]->setFixedWidth(Command5[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        periodGrid->addWidget(new QLabel(captions[i]), i, 0);
        periodGrid->addWidget(Text8[size_t(i)], i, 1);
        periodGrid->addWidget(Command5[size_t(i)], i, 2);
        // The index is captured by value because the loop variable is gone when the click arrives.
        connect(Command5[size_t(i)], &QPushButton::clicked, this, [this, i] { CalendarClick(i); });
    }
    QGroupBox* levelKind = Options(QStringLiteral("観測水位種別"), Option1,
                                   {QStringLiteral("地表面下深度"), QStringLiteral("標高水位")}, "Option1", false, this);
    QGroupBox* decimals = Options(QStringLiteral("小数部桁数"), Option2,
                                  {QStringLiteral("第 2 位"), QStringLiteral("第 3 位"), QStringLiteral("第 4 位")},
                                  "Option2", false, this);
    QGroupBox* style = Options(QStringLiteral("印刷様式"), Option3,
                               {QStringLiteral("最高水位・平均水位を併記"), QStringLiteral("最高水位・最低水位・平均水位を併記")},
                               "Option3", true, this);
    Check1 = new QCheckBox(SummaryCaption0);
    Check1->setObjectName(QStringLiteral("Check1"));
    FormModule::UseEntryConvention(Check1);
    // The summary box sits in the style frame because its caption follows the chosen style.
    style->layout()->addWidget(Check1);
    QGroupBox* daily = Options(QStringLiteral("抽出するデータ (日ごと)"), Option4,
                               {QStringLiteral("最高水位"), QStringLiteral("最低水位"), QStringLiteral("平均水位")},
                               "Option4", false, this);

    Command2 = Button(QStringLiteral("印刷..."), "Command2");
    ExcelButton = Button(QStringLiteral("Excel出力..."), "ExcelButton");
    Command3 = Button(QStringLiteral("キャンセル"), "Command3");
    Command4 = Button(QStringLiteral("ヘルプ"), "Command4");
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);

    auto* site = new QHBoxLayout;
    site->addWidget(new QLabel(QStringLiteral("現場名")));
    site->addWidget(Text1, 1);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(CommandCheckOn);
    ticks->addWidget(CommandCheckOff);
    ticks->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addLayout(site);
    left->addWidget(note);
    left->addWidget(vaSpread1, 1);
    left->addLayout(ticks);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command4);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(ExcelButton);
    buttons->addWidget(Command3);
    auto* right = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(period), static_cast<QWidget*>(levelKind),
                       static_cast<QWidget*>(decimals), static_cast<QWidget*>(style), static_cast<QWidget*>(daily)})
        right->addWidget(w);
    right->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    layout->addWidget(ProgressBar1);

    QWidget* order[] = {Text1,      vaSpread1,  CommandCheckOn, CommandCheckOff, Text8[0],   Command5[0],
                        Text8[1],   Command5[1], Option1[0],    Option1[1],      Option2[0], Option2[1],
                        Option2[2], Option3[0], Option3[1],     Check1,          Option4[0], Option4[1],
                        Option4[2], Command4,   Command2,       ExcelButton,     Command3};
    // Links neighbours pairwise, so a new control only needs its place in the array. Qt links only
    // widgets of the same window, so this has to come after the layouts have put them all into the
    // dialog.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    checks_->Add(Text1, [this] { return LeaveSiteName(); });
    checks_->Add(Text8[0], [this] { return LeaveDate(0); });
    checks_->Add(Text8[1], [this] { return LeaveDate(1); });
    checks_->SetNoCheckTarget(Command3);

    connect(CommandCheckOn, &QPushButton::clicked, this, [this] {
        core_->SetAllTicks(true);
        core_->SetHeaderToggle(false);
    });
    connect(CommandCheckOff, &QPushButton::clicked, this, [this] {
        core_->SetAllTicks(false);
        core_->SetHeaderToggle(true);
    });
    // The signal clicked comes from the user's click and not from setChecked, which is why
    // InitDialog sets the caption itself when it selects the first style.
    connect(Option3[0], &QRadioButton::clicked, this, [this] { Check1->setText(SummaryCaption0); });
    connect(Option3[1], &QRadioButton::clicked, this, [this] { Check1->setText(SummaryCaption1); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        OutputList(false);
        ProgressBar1->setValue(0);
    });
    connect(ExcelButton, &QPushButton::clicked, this, [this] { OutputList(true); });
    connect(Command3, &QPushButton::clicked, this, &WaterLPrForm::reject);
    connect(Command4, &QPushButton::clicked, this, [] { HelpTopics::Show(50103); });

    // Must precede InitDialog, which reads the site name back from this header.
    PrintModule::WaterPrintHeader.GenbaName = OpenGenba.Name;
    InitDialog();
    // The size is settled after the grid and texts are filled, and centring needs that final size.
    adjustSize();
    FormModule::CenterForm(this);
}

WaterLPrForm::~WaterLPrForm()
{
    // The list data lives in the module and not in the dialog, so it has to be cleared when the
    // dialog goes.
    WaterLRptModule::ClearDataList();
}

// Collects each gauge's first and last date, fills the grid with them and proposes a period.
// Without a single dated gauge it tells the user and shuts the entry controls, but the dialog
// still opens.
void WaterLPrForm::InitDialog()
{
    m_SiteName = PrintModule::WaterPrintHeader.GenbaName;
    Text1->setText(m_SiteName);
    const int32_t count = int32_t(WaterModule::WaterRecords.size());
    const QStringList& names = OpenGenba.NameList[KindWater];
    // Indexed by gauge, one less than the grid row. OutputList and StoreSettings read it later
    // with that offset.
    unreadable_.assign(size_t(count), false);
    std::array<double, 2> first{NoDate, NoDate};
    std::vector<std::array<double, 2>> terms(size_t(count), {NoDate, NoDate});
    for (int32_t i = 0; i < count; ++i) {
        // A gauge that cannot be read lists as one without readings; its record is left alone.
        if (FileModule::LoadDynaActive && !WaterModule::EnsureWaterLoaded(i)) {
            unreadable_[size_t(i)] = true;
            continue;
        }
        WaterModule::GetWaterDataTerm(i, terms[size_t(i)][0], terms[size_t(i)][1]);
        // The proposed period is that of the first gauge with a start date, not the span of all
        // gauges. If gauge 0 has no dates, gauge 1 runs from day 10 to 20 and gauge 2 from 5 to
        // 30, the period is 10 to 20.
        if (first[0] == NoDate && terms[size_t(i)][0] != NoDate)
            first = terms[size_t(i)];
    }
    core_->Fill(
        count,
        [&](int32_t i) {
            // The name list may be shorter than the records; a gauge beyond its end shows the name
            // from its own header.
            const auto& t = terms[size_t(i)];
            return QStringList{i < names.size() ? names[i] : WaterModule::WaterRecords[size_t(i)].Header.Name,
                               TypeModule::FormatDateOrBlank(t[0], NoDate, CurrentDateFormat),
                               TypeModule::FormatDateOrBlank(t[1], NoDate, CurrentDateFormat)};
        },
        1);
    WaterLRptModule::WaterListTable& table = WaterLRptModule::Table();
    if (first[0] != NoDate) {
        table.StartDate = first[0];
        table.EndDate = first[1];
        m_Term = first;
    } else {
        MessageBoxes::Show(this, QStringLiteral("孔内水位データに日付が入っていないため、一覧表印刷はできません"),
                           MessageBoxes::Icon::None);
        m_Term = {table.StartDate, table.EndDate};
        // Push buttons are left out of the sweep so that cancel and help stay usable; the print
        // and calendar buttons are then switched off one by one.
        for (QWidget* w : findChildren<QWidget*>())
            if (!qobject_cast<QPushButton*>(w) && w != ProgressBar1 && !qobject_cast<QLabel*>(w))
                w->setEnabled(false);
        Command2->setEnabled(false);
        Command5[0]->setEnabled(false);
        Command5[1]->setEnabled(false);
    }
    ShowTerm(0);
    ShowTerm(1);
    Option1[0]->setChecked(true);
    Option2[0]->setChecked(true);
    Option3[0]->setChecked(true);
    Check1->setText(SummaryCaption0);
    Check1->setChecked(false);
    Option4[0]->setChecked(true);
    ProgressBar1->setValue(0);
}

void WaterLPrForm::ShowTerm(int i)
{
    Text8[size_t(i)]->setText(TypeModule::FormatDateOrBlank(m_Term[size_t(i)], NoDate, CurrentDateFormat));
}

// Keeps the name if it fits, else puts the last accepted one back. The limit counts bytes in code
// page 932: 30 full-width characters make 60 and pass, one more half-width character makes 61 and
// is refused.
bool WaterLPrForm::LeaveSiteName()
{
    if (Cp932::ByteLength(Text1->text()) <= 60) {
        m_SiteName = Text1->text();
        return true;
    }
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角60文字")),
                       MessageBoxes::Icon::Warning);
    Text1->setText(m_SiteName);
    return false;
}

// A text that is no date brings back the last accepted value, so m_Term never takes it. An
// accepted one is shown again from m_Term, which rewrites it in the current date format.
bool WaterLPrForm::LeaveDate(int i)
{
    QLineEdit* box = Text8[size_t(i)];
    if (TypeModule::CheckDateTimeText(box->text()) != 0) {
        MessageBoxes::Show(this, BadDate, MessageBoxes::Icon::Warning);
        ShowTerm(i);
        return false;
    }
    m_Term[size_t(i)] = TypeModule::TextToDateOr(box->text(), NoDate);
    ShowTerm(i);
    return true;
}

void WaterLPrForm::CalendarClick(int i)
{
    if (building_)
        return;
    // A box without a date opens the calendar on today. A pick that returns NoDate leaves the
    // period as it was.
    const double start = m_Term[size_t(i)] == NoDate ? OleDate::Today() : m_Term[size_t(i)];
    const double chosen = DateForm::Pick(this, start, 0);
    if (chosen == NoDate)
        return;
    m_Term[size_t(i)] = chosen;
    ShowTerm(i);
}

// Tests come first and settings are stored only after all of them pass, so a refused output leaves
// the list table's settings alone. The cheap tests on dates and ticks run before the readings are
// loaded.
void WaterLPrForm::OutputList(bool toWorkbook)
{
    if (building_ || !checks_->CheckFocusedBox())
        return;
    // An emptied period box is no date: a list from day 0 is no list anyone asked for.
    if (m_Term[0] == NoDate || m_Term[1] == NoDate) {
        MessageBoxes::Show(this, BadDate, MessageBoxes::Icon::Warning);
        return;
    }
    // Equal dates pass and give a list of one day.
    if (m_Term[0] > m_Term[1]) {
        MessageBoxes::Show(this, QStringLiteral("開始日を終了日より以前にしてください"), MessageBoxes::Icon::None);
        return;
    }
    // A summary has one row for each gauge, so ticked gauges are counted; otherwise the days with
    // data are. StoreSettings rounds the period down in the same way, so the count matches the
    // list: a period from 10.75 to 12.25 is counted and listed as days 10 to 12.
    const bool summary = Check1->isChecked();
    // Whole days, as the list takes them: a start with a time of day still lists its day.
    const int32_t ticked =
        summary ? PaperPageLimitModule::CountSelectedRows(*vaSpread1, 0)
                : PaperPageLimitModule::CountWaterDataDays(*vaSpread1, std::floor(m_Term[0]), std::floor(m_Term[1]));
    if (ticked == 0) {
        MessageBoxes::Show(this, QStringLiteral("印刷にチェックがついていません。"), MessageBoxes::Icon::Warning);
        return;
    }
    // The pages as the builders lay them out: fewer rows on the first page,
    // the day rows again for every four gauges.
    if (WaterLRptModule::ListPages(PaperPageLimitModule::PageRowCount, ticked, summary, Option3[1]->isChecked()) >
        PaperPageLimitModule::PageLimit) {
        // Only a count above PageLimit is refused; a list of exactly that many pages goes on.
        MessageBoxes::Show(this, PaperPageLimitModule::OverLimitMessage, MessageBoxes::Icon::Warning);
        return;
    }
    // A ticked gauge whose readings cannot be read now is named, not listed empty.
    QStringList unreadable;
    const QStringList& names = OpenGenba.NameList[KindWater];
    for (int32_t r = 1; r <= vaSpread1->MaxRows(); ++r) {
        QString tick;
        vaSpread1->GetText(1, r, tick);
        // Grid row r is gauge r - 1. A gauge that failed when the dialog opened is reported
        // without another attempt, and an unticked one is not loaded at all.
        if (tick == u"1" && (unreadable_.at(size_t(r - 1)) || !WaterModule::EnsureWaterLoaded(r - 1)))
            unreadable << names.value(r - 1);
    }
    if (!unreadable.isEmpty()) {
        MessageBoxes::Show(this,
                           QStringLiteral("次の孔内水位データを読み込めませんでした。\n") + unreadable.join(u'\n'),
                           MessageBoxes::Icon::Warning);
        return;
    }
    // An empty Create means that no workbook writer is installed, so the request ends here before
    // the shared table is touched.
    if (toWorkbook && !TsXlsWriter::Create) {
        NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
        return;
    }
    PrintModule::PrintItemName.clear();
    // Both outputs work from the shared table and not from the controls, so it must be filled
    // before either starts.
    StoreSettings();
    if (toWorkbook) {
        ListBuildGuard guard(*this, building_);
        ExcelModule::RequestExcelOutput(*this);
        return;
    }
    PreviewDlg preview(this);
    {
        // The inner block ends the guard before exec, so the wait cursor is gone and the dialog
        // enabled again while the user looks at the preview.
        ListBuildGuard guard(*this, building_);
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), Title, QString(), this);
    }
    preview.exec();
}

// Copies the dialog's state into the shared list table. The period is in place when
// PrepareDataList runs, while ticks and options are written after it, so nothing that call does to
// the table can overwrite them.
void WaterLPrForm::StoreSettings()
{
    WaterLRptModule::WaterListTable& t = WaterLRptModule::Table();
    t.StartDate = std::floor(m_Term[0]);
    t.EndDate = std::floor(m_Term[1]);
    WaterLRptModule::PrepareDataList();
    PrintModule::WaterPrintHeader.GenbaName = m_SiteName;
    // Stops at the end of the grid or of the table's rows, whichever comes first.
    for (int32_t r = 1; r <= vaSpread1->MaxRows() && size_t(r - 1) < t.WaterListRows.size(); ++r) {
        QString tick;
        vaSpread1->GetText(1, r, tick);
        // Set flags are -1 and cleared ones 0, the same values TsTable::SetPrintFlag writes.
        t.WaterListRows[size_t(r - 1)].Ticked = tick == u"1" ? -1 : 0;
        t.WaterListRows[size_t(r - 1)].Unreadable = unreadable_.at(size_t(r - 1));
    }
    t.LevelKind = Option1[1]->isChecked() ? 1 : 0;
    t.SummaryOnly = Check1->isChecked();
    // This field holds the number of decimals itself, 2 to 4, while the level, style and daily
    // fields hold the index of the chosen button. With the second button checked it becomes 3.
    t.Decimals = Option2[2]->isChecked() ? 4 : Option2[1]->isChecked() ? 3 : 2;
    t.ListStyle = Option3[1]->isChecked() ? 1 : 0;
    t.DailyKind = Option4[2]->isChecked() ? 2 : Option4[1]->isChecked() ? 1 : 0;
}

// Builds from the shared table, so StoreSettings must have run before.
void WaterLPrForm::CreateExcel()
{
    WaterLRptModule::BuildDataListExcel(this);
}

// The cancel button and the Escape key both end here. During a build the call does nothing, as the
// build still uses this dialog as its owner.
void WaterLPrForm::reject()
{
    if (!building_)
        QDialog::reject();
}

void WaterLPrForm::closeEvent(QCloseEvent* event)
{
    // Closing the window arrives as this event even while the dialog is disabled, so it is refused
    // separately until the build is over.
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

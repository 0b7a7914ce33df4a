/*
 * Runs the modal dialog that takes the period, head texts and decimals for a gauge's annual or
 * monthly report and starts its output. The constructor fixes the report kind and builds the
 * widgets, then Load fills them from the gauge's records and the print header. Both output buttons
 * lead to Output, which checks the boxes, copies them into PrintModule's header and the report
 * module's data, and then starts the builders that read this shared state. A building flag blocks
 * a second output and the closing of the dialog until the build ends.
 */
#include "reports/water/WaterYearPrForm.h"

#include "common/ApiWindow.h"
#include "common/FormModule.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/FieldLeaveChecks.h"
#include "instruments/water/WaterModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/ReportPeriod.h"
#include "reports/timeseries/TsXlsWriter.h"
#include "reports/water/WaterReportState.h"
#include "reports/water/WaterYearRptModule.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Only shown in the message; the limits tested are the numbers in LeaveElevation, so the two must
// change together.
const QString ElevationRange = QStringLiteral("-999.999～9999.999");

QLineEdit* Box(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QLatin1String(name));
    FormModule::UseEntryConvention(box);
    return box;
}

QString ElevationText(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 4, 9, 3);
}

// Disables the dialog while a report is built and written.
struct YearBuildGuard {
    // The flag is a reference to the form's own, because Output, reject and closeEvent test it
    // during the build. The destructor undoes all three steps on leaving the scope; Qt stacks
    // override cursors, so the one set here needs exactly one restore.
    YearBuildGuard(QWidget& dialog, bool& building) : dialog_(dialog), building_(building)
    {
        building_ = true;
        dialog_.setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~YearBuildGuard()
    {
        QApplication::restoreOverrideCursor();
        dialog_.setEnabled(true);
        building_ = false;
    }
    QWidget& dialog_;
    bool& building_;
};

} // namespace

WaterYearPrForm::WaterYearPrForm(const QString& name, QWidget* parent)
    : QDialog(parent), fileName(name), checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("WaterYearPrForm"));
    setModal(true);
    // A kind other than ReportMonth, such as the initial 0, gives the annual form. The kind is
    // read once, so SetReportKind has to be called before the form is created.
    kind_ = WaterYearRptModule::GetReportKind() == WaterReports::ReportMonth ? 2 : 1;
    setWindowTitle(kind_ == 1 ? QStringLiteral("孔内水位年報の印刷") : QStringLiteral("孔内水位月報の印刷"));

    SelectYearCombo = new QComboBox;
    SelectYearCombo->setObjectName(QStringLiteral("SelectYearCombo"));
    SelectYearCombo->setToolTip(QStringLiteral("西暦を選択します。"));
    SelectMonthCombo = new QComboBox;
    SelectMonthCombo->setObjectName(QStringLiteral("SelectMonthCombo"));
    SelectMonthCombo->setToolTip(QStringLiteral("月を選択します。"));
    for (int m = 1; m <= 12; ++m)
        SelectMonthCombo->addItem(QStringLiteral("%1月").arg(m));
    spanInput = new DoubleInput;
    spanInput->setObjectName(QStringLiteral("spanInput"));
    spanInput->DefaultSetting(1, ReportPeriod::MaxSpan, 2, 0, true, 1, true);
    spanInput->setFixedWidth(spanInput->fontMetrics().horizontalAdvance(QStringLiteral("9999")) + 40);
    LabelRptType = new QLabel(kind_ == 1 ? QStringLiteral("年間") : QStringLiteral("ヶ月間"));
    LabelRptType->setObjectName(QStringLiteral("LabelRptType"));
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("出力年月")));
    period->addWidget(SelectYearCombo);
    period->addWidget(SelectMonthCombo);
    period->addWidget(new QLabel(QStringLiteral("より")));
    period->addWidget(spanInput);
    period->addWidget(LabelRptType);
    period->addStretch(1);

    Text1 = Box("Text1");
    Text2 = Box("Text2");
    Text5 = Box("Text5");
    Text6 = Box("Text6");
    Text3 = Box("Text3");
    Text4 = Box("Text4");
    // Thirty full-width characters take 60 bytes in code page 932, the limit of Text1 and Text2 in
    // rules_, so a full entry can be seen whole.
    const int wide = Text1->fontMetrics().horizontalAdvance(QString(30, QChar(0x3042))) + 12;
    for (QLineEdit* box : {Text1, Text2, Text5, Text6, Text3})
        box->setMinimumWidth(wide);
    Text4->setFixedWidth(Text4->fontMetrics().horizontalAdvance(QStringLiteral("-9999.9999")) + 24);
    Text4->setAlignment(Qt::AlignRight);
    auto* fields = new QGridLayout;
    int row = 0;
    const auto add = [&](const QString& caption, QWidget* box) {
        fields->addWidget(new QLabel(caption), row, 0);
        fields->addWidget(box, row++, 1);
    };
    add(QStringLiteral("現場名"), Text1);
    add(QStringLiteral("孔番号"), Text2);
    add(QStringLiteral("測線名"), Text5);
    add(QStringLiteral("ブロック名"), Text6);
    add(QStringLiteral("備考"), Text3);
    auto* elevation = new QHBoxLayout;
    elevation->addWidget(Text4);
    elevation->addWidget(new QLabel(QStringLiteral("m")));
    elevation->addStretch(1);
    fields->addWidget(new QLabel(QStringLiteral("孔口標高")), row, 0);
    fields->addLayout(elevation, row++, 1);

    auto* decimals = new QGroupBox(QStringLiteral("小数部桁数"));
    auto* decimalsRow = new QHBoxLayout(decimals);
    auto* group = new QButtonGroup(this);
    // Button i stands for i + 2 decimals, as its caption says; Output turns the checked button
    // back into 2, 3 or 4.
    for (int i = 0; i < 3; ++i) {
        Option2[size_t(i)] = new QRadioButton(QStringLiteral("第 %1 位").arg(i + 2));
        Option2[size_t(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        FormModule::UseEntryConvention(Option2[size_t(i)]);
        group->addButton(Option2[size_t(i)], i);
        decimalsRow->addWidget(Option2[size_t(i)]);
    }
    decimalsRow->addStretch(1);
    auto* note = new QLabel(QStringLiteral("※ここで設定されたデータは計算書の印刷のみ反映されます"));
    note->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    Command3 = new QPushButton(QStringLiteral("印刷..."));
    Command3->setObjectName(QStringLiteral("Command3"));
    ExcelButton = new QPushButton(QStringLiteral("Excel出力"));
    ExcelButton->setObjectName(QStringLiteral("ExcelButton"));
    Command4 = new QPushButton(QStringLiteral("キャンセル"));
    Command4->setObjectName(QStringLiteral("Command4"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {Command3, ExcelButton, Command4}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(period);
    layout->addLayout(fields);
    layout->addWidget(decimals);
    layout->addWidget(note);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes after the layouts are installed, since setTabOrder needs both widgets in one window.
    // The loop links neighbours, so 15 entries give 14 links.
    QWidget* order[] = {SelectYearCombo, SelectMonthCombo, spanInput, Text1, Text2, Text5, Text6, Text3, Text4,
                        Option2[0], Option2[1], Option2[2], Command3, ExcelButton, Command4};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // The limits are in bytes. Load's texts array follows the same order of boxes, so the two must
    // change together.
    rules_ = {TextRule{Text1, 60, {}}, TextRule{Text2, 60, {}}, TextRule{Text5, 50, {}}, TextRule{Text6, 50, {}},
              TextRule{Text3, 50, {}}};
    // The callbacks keep references to the elements of rules_; as a fixed-size member array it
    // never moves them while the form lives.
    for (TextRule& rule : rules_)
        checks_->Add(rule.box, [this, &rule] { return LeaveText(rule); });
    checks_->Add(Text4, [this] { return LeaveElevation(); });
    checks_->SetNoCheckTarget(Command4);

    connect(Command3, &QPushButton::clicked, this, [this] { Output(false); });
    connect(ExcelButton, &QPushButton::clicked, this, [this] { Output(true); });
    connect(Command4, &QPushButton::clicked, this, &WaterYearPrForm::reject);
    Load();
    Text1->setFocus();
}

// SetWaterPrintHeader has to run first, as the texts and the elevation are copied from
// WaterPrintHeader. If the gauge is not found, the method returns before that copy, with the
// outputs off.
void WaterYearPrForm::Load()
{
    PrintModule::SetWaterPrintHeader(fileName);
    for (int y = ReportPeriod::FirstYear; y <= ReportPeriod::LastYear; ++y)
        SelectYearCombo->addItem(QStringLiteral("%1年").arg(y));
    // Without a first date (no gauge, no readings, none dated) there is no
    // period to report: the outputs stay off, as the weather annual report's do.
    SelectYearCombo->setCurrentIndex(-1);
    SelectMonthCombo->setCurrentIndex(-1);
    Command3->setEnabled(false);
    ExcelButton->setEnabled(false);
    const int32_t index = WaterModule::FindWaterGauge(fileName, true);
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size()) {
        adjustSize();
        return;
    }
    const WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(index)];
    // A negative PointCount counts as 0, and one above the vector's size is cut to it: 10 with 8
    // stored points gives 8.
    const int32_t count = int32_t(std::min<int64_t>(std::max(gauge.PointCount, 0), int64_t(gauge.Points.size())));
    if (count > 0) {
        double first = gauge.Points[0].date;
        if (first == NoDate) {
            double last = NoDate;
            WaterModule::GetWaterDataTerm(index, first, last);
        }
        const auto parts = OleDate::ToParts(first);
        // A year outside the combo's range has no item to select, so it leaves the outputs off
        // just as a missing date does.
        if (first != NoDate && parts && parts->year >= ReportPeriod::FirstYear &&
            parts->year <= ReportPeriod::LastYear) {
            SelectYearCombo->setCurrentIndex(parts->year - ReportPeriod::FirstYear);
            SelectMonthCombo->setCurrentIndex(parts->month - 1);
            Command3->setEnabled(true);
            ExcelButton->setEnabled(true);
        }
    }
    const WaterPrintHeaderRecord& h = PrintModule::WaterPrintHeader;
    const QString texts[] = {h.GenbaName, h.KeikiName, h.Sokusen, h.BlockName, h.Bikou};
    for (size_t i = 0; i < rules_.size(); ++i) {
        rules_[i].box->setText(texts[i]);
        rules_[i].accepted = texts[i];
    }
    elevation_ = h.Hyoukou;
    Text4->setText(TypeModule::FormatNumberOrBlank(elevation_, MissingValue, 0, 0, 3));
    Option2[0]->setChecked(true);
    ApiWindow::SetComboDropHeight(SelectYearCombo, 20);
    ApiWindow::SetComboDropHeight(SelectMonthCombo, 12);
    adjustSize();
    FormModule::CenterForm(this);
}

// Length is counted in code page 932 bytes, where a full-width character takes two: a limit of 50
// allows 25 of them or 50 half-width ones. A text that fits becomes the new fallback; a longer one
// is reported and replaced by the last accepted text.
bool WaterYearPrForm::LeaveText(TextRule& rule)
{
    if (Cp932::ByteLength(rule.box->text()) <= rule.maxBytes) {
        rule.accepted = rule.box->text();
        return true;
    }
    MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角%1文字").arg(rule.maxBytes)),
                       MessageBoxes::Icon::Warning);
    rule.box->setText(rule.accepted);
    return false;
}

// A result of 0 accepts the entry; another value selects the message. elevation_ changes only on
// acceptance, so writing it back to the box either restores the old figure or shows the new one in
// the standard layout.
bool WaterYearPrForm::LeaveElevation()
{
    const int16_t result = TypeModule::CheckNumericText(Text4->text(), -999.999, 9999.999, 4, 3);
    bool ok = true;
    if (result != 0) {
        MessageBoxes::Show(this, TypeModule::GetInputRangeMessage(result, ElevationRange), MessageBoxes::Icon::Warning);
        ok = false;
    } else {
        elevation_ = TypeModule::TextToDoubleOr(Text4->text(), MissingValue);
    }
    Text4->setText(ElevationText(elevation_));
    return ok;
}

void WaterYearPrForm::Output(bool toWorkbook)
{
    // The focused box is checked last because its check can show a message; a running build or an
    // unset period ends the call silently.
    if (building_ || SelectYearCombo->currentIndex() < 0 || SelectMonthCombo->currentIndex() < 0 ||
        !checks_->CheckFocusedBox())
        return;
    // Every box again: a text set without leaving its box is checked here.
    for (TextRule& rule : rules_)
        if (!LeaveText(rule)) {
            FormModule::EnterAnew(*rule.box);
            return;
        }
    if (!LeaveElevation()) {
        FormModule::EnterAnew(*Text4);
        return;
    }
    // Reached only when all the boxes have passed, so a refused entry leaves the shared header as
    // it was.
    WaterPrintHeaderRecord& h = PrintModule::WaterPrintHeader;
    h.GenbaName = Text1->text();
    h.KeikiName = Text2->text();
    h.BlockName = Text6->text();
    h.Sokusen = Text5->text();
    h.Hyoukou = elevation_;
    h.Bikou = Text3->text();
    const int16_t decimals = Option2[2]->isChecked() ? 4 : Option2[1]->isChecked() ? 3 : 2;
    WaterYearRptModule::WaterReportData& data =
        kind_ == 1 ? WaterYearRptModule::YearReportData() : WaterYearRptModule::MonthReportData();
    data.Decimals = decimals;
    const int year = SelectYearCombo->currentIndex() + ReportPeriod::FirstYear;
    const int month = SelectMonthCombo->currentIndex() + 1;
    // Rounded and held to at least 1, so the month offset below cannot be negative.
    const int span = std::clamp(int(std::lround(spanInput->getValue())), 1, ReportPeriod::MaxSpan);
    const double start = WaterYearRptModule::MonthStart(year, month);
    // The end is the start of the last report year or month, not its final day. From April 2020, a
    // span of 3 gives an offset of 24 months and April 2022 for the annual report, but 2 months
    // and June 2020 for the monthly one.
    const auto end =
        OleDate::ToParts(WaterYearRptModule::MonthStart(year, month, kind_ == 1 ? 12 * (span - 1) : span - 1));
    data.StartYear = int16_t(year);
    data.StartMonth = int16_t(month);
    data.StartDate = start;
    data.EndYear = int16_t(end ? end->year : year);
    data.EndMonth = int16_t(end ? end->month : month);
    if (toWorkbook) {
        if (!TsXlsWriter::Create) {
            NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
            return;
        }
        YearBuildGuard guard(*this, building_);
        ExcelModule::RequestExcelOutput(*this);
        return;
    }
    // The inner block ends the guard before exec, so the dialog is enabled again and the wait
    // cursor gone by the time the preview opens.
    PreviewDlg preview(this);
    {
        YearBuildGuard guard(*this, building_);
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(),
                                       kind_ == 1 ? QStringLiteral("孔内年報") : QStringLiteral("孔内月報"), fileName,
                                       this);
    }
    preview.exec();
}

// PrintItemName is set first because the builders find the gauge by it and name the workbook after
// it.
void WaterYearPrForm::CreateExcel()
{
    PrintModule::PrintItemName = fileName;
    if (kind_ == 1)
        WaterYearRptModule::BuildYearReportExcel(this);
    else
        WaterYearRptModule::BuildMonthReportExcel(this);
}

// The cancel button is connected here and Esc arrives here through QDialog, so this one test keeps
// the form open during a build.
void WaterYearPrForm::reject()
{
    if (!building_)
        QDialog::reject();
}

void WaterYearPrForm::closeEvent(QCloseEvent* event)
{
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

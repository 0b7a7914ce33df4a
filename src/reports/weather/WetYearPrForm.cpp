/*
 * Lets the user choose the first year, the start month and the number of years of the annual
 * weather report, edit its header texts, and send it to the preview or to a workbook. The
 * constructor copies the gauge's header data into the shared PrintModule::WeatherPrintSetting and
 * shows it in the boxes. On output the boxes are checked and stored back there, and the period
 * goes to the state of WetYearRptModule, from which the report is built. While a build runs,
 * building_ blocks a second output and the closing of the dialog.
 */
#include "reports/weather/WetYearPrForm.h"

#include "common/FormModule.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/FieldLeaveChecks.h"
#include "files/GenbaRecord.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/ReportPeriod.h"
#include "reports/timeseries/TsXlsWriter.h"
#include "reports/weather/WeatherBuildGuard.h"
#include "reports/weather/WeatherHeaderFields.h"
#include "reports/weather/WetYearRptModule.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Entry 0 of the year list is this year, so an index and a year convert by adding or subtracting
// it. The constructor and PrepareOutput both rely on that.
constexpr int FirstListYear = ReportPeriod::FirstYear;
constexpr int LastListYear = ReportPeriod::LastYear;

// With auto default off, Enter in an input box does not press one of these buttons. The button
// gets its parent later, when its layout is installed in the dialog.
QPushButton* YearButton(const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Builds the widgets first, then loads the gauge's data into them. The file name and kind are set
// in the initialiser list because the loading steps at the end look the gauge up by them.
WetYearPrForm::WetYearPrForm(const QString& name, int16_t kind, QWidget* parent)
    : QDialog(parent), fileName(name), Kind(kind), checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("WetYearPrForm"));
    setWindowTitle(QStringLiteral("気象年報の印刷"));
    setModal(true);

    SelectYearCombo = new QComboBox;
    SelectYearCombo->setObjectName(QStringLiteral("SelectYearCombo"));
    SelectYearCombo->setToolTip(QStringLiteral("西暦を選択します。"));
    for (int y = FirstListYear; y <= LastListYear; ++y)
        SelectYearCombo->addItem(QStringLiteral("%1年").arg(y));
    SelectYearCombo->setMaxVisibleItems(20);
    SelectMonthCombo = new QComboBox;
    SelectMonthCombo->setObjectName(QStringLiteral("SelectMonthCombo"));
    SelectMonthCombo->setToolTip(QStringLiteral("月を選択します。"));
    for (int m = 1; m <= 12; ++m)
        SelectMonthCombo->addItem(QStringLiteral("%1月").arg(m));
    SelectMonthCombo->setMaxVisibleItems(12);
    for (QComboBox* combo : {SelectYearCombo, SelectMonthCombo})
        FormModule::UseEntryConvention(combo);
    SpanInput = new DoubleInput;
    SpanInput->setObjectName(QStringLiteral("SpanInput"));
    SpanInput->DefaultSetting(1, ReportPeriod::MaxSpan, 2, 0, true, 1, true);
    SpanInput->setFixedWidth(SpanInput->fontMetrics().horizontalAdvance(QStringLiteral("99")) + 60);

    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(new QLabel(QStringLiteral("出力年月")));
    periodRow->addWidget(SelectYearCombo);
    periodRow->addWidget(SelectMonthCombo);
    periodRow->addWidget(new QLabel(QStringLiteral("より")));
    periodRow->addWidget(SpanInput);
    periodRow->addWidget(new QLabel(QStringLiteral("年間")));
    periodRow->addStretch(1);

    // Brings the header boxes and ties them to the leave checks; the code below just gives them
    // their places.
    Fields = new WeatherHeaderFields(this, *checks_);
    auto* texts = new QGridLayout;
    texts->addWidget(new QLabel(QStringLiteral("現場名")), 0, 0);
    texts->addWidget(Fields->Text1, 0, 1);
    texts->addWidget(new QLabel(QStringLiteral("計器名")), 1, 0);
    texts->addWidget(Fields->Text2, 1, 1);
    texts->addWidget(new QLabel(QStringLiteral("備考")), 2, 0);
    texts->addWidget(Fields->Text3, 2, 1);

    auto* place = new QGroupBox(QStringLiteral("観測地点"));
    place->setObjectName(QStringLiteral("Frame4"));
    auto* placeGrid = new QGridLayout(place);
    placeGrid->addWidget(new QLabel(QStringLiteral("地点名")), 0, 0);
    placeGrid->addWidget(Fields->Text9, 0, 1);
    placeGrid->addWidget(new QLabel(QStringLiteral("標高")), 1, 0);
    auto* elevation = new QHBoxLayout;
    elevation->addWidget(Fields->Text4);
    elevation->addWidget(new QLabel(QStringLiteral("m")));
    elevation->addStretch(1);
    placeGrid->addLayout(elevation, 1, 1);
    placeGrid->addWidget(new QLabel(QStringLiteral("座標")), 2, 0, Qt::AlignTop);
    // Two panels for the same position: index 0 holds plane X and Y, index 1 latitude and
    // longitude. Both are built and filled, and the coordinate type decides which one is shown.
    Picture1[0] = new QWidget;
    auto* plane = new QGridLayout(Picture1[0]);
    plane->setContentsMargins(0, 0, 0, 0);
    plane->addWidget(new QLabel(QStringLiteral("X 座標")), 0, 0);
    plane->addWidget(Fields->Text10, 0, 1);
    plane->addWidget(new QLabel(QStringLiteral("m")), 0, 2);
    plane->addWidget(new QLabel(QStringLiteral("Y 座標")), 1, 0);
    plane->addWidget(Fields->Text11, 1, 1);
    plane->addWidget(new QLabel(QStringLiteral("m")), 1, 2);
    plane->setColumnStretch(3, 1);
    Picture1[1] = new QWidget;
    auto* angles = new QGridLayout(Picture1[1]);
    angles->setContentsMargins(0, 0, 0, 0);
    const QString units[] = {QStringLiteral("度"), QStringLiteral("分"), QStringLiteral("秒")};
    angles->addWidget(new QLabel(QStringLiteral("緯度(北緯)")), 0, 0);
    angles->addWidget(new QLabel(QStringLiteral("経度(東経)")), 1, 0);
    // Each box is followed by its unit: degrees take columns 1 and 2, minutes 3 and 4, seconds 5
    // and 6, which leaves column 7 for the stretch.
    for (int i = 0; i < 3; ++i) {
        angles->addWidget(Fields->Text6[size_t(i)], 0, 1 + 2 * i);
        angles->addWidget(new QLabel(units[i]), 0, 2 + 2 * i);
        angles->addWidget(Fields->Text7[size_t(i)], 1, 1 + 2 * i);
        angles->addWidget(new QLabel(units[i]), 1, 2 + 2 * i);
    }
    angles->setColumnStretch(7, 1);
    placeGrid->addWidget(Picture1[0], 2, 1);
    placeGrid->addWidget(Picture1[1], 3, 1);

    auto* note = new QLabel(QStringLiteral("※ここで設定されたデータは計算書の印刷にのみ反映されます"));
    note->setObjectName(QStringLiteral("Label8"));
    note->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));
    CmdPreview = YearButton(QStringLiteral("印刷..."), "CmdPreview");
    ExcelButton = YearButton(QStringLiteral("Excel出力"), "ExcelButton");
    CmdCancel = YearButton(QStringLiteral("キャンセル"), "CmdCancel");
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);
    checks_->SetNoCheckTarget(CmdCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdPreview);
    buttons->addWidget(ExcelButton);
    buttons->addWidget(CmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(periodRow);
    layout->addLayout(texts);
    layout->addWidget(place);
    layout->addWidget(note);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);
    // Keeps the dialog at the size its layout asks for, so it closes up around the coordinate
    // panel that is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Set after the layouts are installed, because setTabOrder needs both widgets in the same
    // window. The boxes of the hidden panel may stay in the chain, as Qt passes over hidden
    // widgets.
    QWidget* order[] = {SelectYearCombo,   SelectMonthCombo,  SpanInput,         Fields->Text1,     Fields->Text2,
                        Fields->Text3,     Fields->Text9,     Fields->Text4,     Fields->Text10,    Fields->Text11,
                        Fields->Text6[0],  Fields->Text6[1],  Fields->Text6[2],  Fields->Text7[0],  Fields->Text7[1],
                        Fields->Text7[2],  CmdPreview,        ExcelButton,       CmdCancel};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(CmdPreview, &QPushButton::clicked, this, [this] { Output(false); });
    connect(ExcelButton, &QPushButton::clicked, this, [this] { Output(true); });
    connect(CmdCancel, &QPushButton::clicked, this, &WetYearPrForm::reject);

    // Must run before Load, which reads the shared settings filled here.
    SetPrintSetting();
    Fields->Load(PrintModule::WeatherPrintSetting);
    // Type 1 shows the angles; any other type shows the plane coordinates.
    const bool angled = PrintModule::WeatherPrintSetting.CoordType == 1;
    Picture1[0]->setVisible(!angled);
    Picture1[1]->setVisible(angled);
    double first = NoDate, last = NoDate;
    WeatherModule::GetWeatherDataTermByName(Kind, fileName, first, last);
    const auto parts = OleDate::ToParts(first);
    // Preselects the month of the first reading: data that begins in April 2019 selects 2019 and
    // entry 3 of the month list. A year outside the list is treated like a gauge without data,
    // since it has no entry to select.
    if (first != NoDate && parts && parts->year >= FirstListYear && parts->year <= LastListYear) {
        SelectYearCombo->setCurrentIndex(parts->year - FirstListYear);
        SelectMonthCombo->setCurrentIndex(parts->month - 1);
    } else {
        // With no period to offer, both outputs are switched off and the two lists show no choice;
        // Cancel stays usable.
        PrintModule::WeatherPrintSetting.DateCount = 0;
        CmdPreview->setEnabled(false);
        ExcelButton->setEnabled(false);
        SelectYearCombo->setCurrentIndex(-1);
        SelectMonthCombo->setCurrentIndex(-1);
    }
    FormModule::CenterForm(this);
}

WetYearPrForm::~WetYearPrForm() = default;

// Copies the gauge's own header data into the shared print settings. What the user then edits
// changes this copy and not the gauge record, and the next dialog for the gauge starts from the
// record again.
void WetYearPrForm::SetPrintSetting()
{
    const int32_t index = WeatherModule::FindWeatherGauge(Kind, fileName, true);
    // If the gauge is not found, the settings keep what they held before.
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return;
    const WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(index)];
    WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    s.GenbaName = OpenGenba.Name;
    s.WeatherName = PrintModule::GetPrintItemName(fileName);
    s.Bikou = g.Remarks;
    s.KansokuName = g.PointName;
    s.KansokuH = g.Position.Elevation;
    s.DateCount = g.PointCount;
    const InstPosition& p = g.Position;
    s.CoordType = p.CoordType;
    // Type 2 has its own pair of plane coordinates; the other types use X and Y.
    const bool plane = p.CoordType == 2;
    s.CoordX = plane ? p.PlaneX : p.X;
    s.CoordY = plane ? p.PlaneY : p.Y;
    // The fraction counts ten-thousandths of a second: 12 with a fraction of 3456 becomes 12.3456.
    // Missing seconds stay the missing mark, without a fraction added that would turn it into an
    // ordinary number.
    const auto seconds = [](const InstAngle& a) {
        return a.Seconds == MissingInt16 ? double(MissingInt16) : a.Seconds + a.Fraction / 10000.0;
    };
    s.LatDeg = p.Latitude.Degrees;
    s.LatMin = p.Latitude.Minutes;
    s.LatSec = seconds(p.Latitude);
    s.LonDeg = p.Longitude.Degrees;
    s.LonMin = p.Longitude.Minutes;
    s.LonSec = seconds(p.Longitude);
}

// Runs the checks before it stores anything, so a refused entry leaves the print settings and the
// report state as they were.
bool WetYearPrForm::PrepareOutput()
{
    if (!checks_->CheckFocusedBox())
        return false;
    // The first check covers the box that has the focus, this one the header boxes; the refused
    // box is opened for entry again.
    if (QLineEdit* refused = Fields->RefusedBox()) {
        FormModule::EnterAnew(*refused);
        return false;
    }
    Fields->Store(PrintModule::WeatherPrintSetting);
    // The report module finds its gauge by this name together with the kind, so both must be set
    // before it computes.
    PrintModule::PrintItemName = fileName;
    // Clears the from year and the start date, so it has to precede the setters below.
    WetYearRptModule::PrepareYearReport(Kind);
    if (SelectYearCombo->currentIndex() >= 0) {
        const int16_t first = int16_t(SelectYearCombo->currentIndex() + FirstListYear);
        // With no month chosen the index is -1, which is raised to 0 and so gives January.
        const int16_t month = int16_t(std::max(SelectMonthCombo->currentIndex(), 0) + 1);
        // The last year is the one in which the last report year starts: 2020 with a span of 3
        // gives 2022, even if that report year runs on into 2023.
        const int16_t last = int16_t(first + int(std::nearbyint(SpanInput->getValue())) - 1);
        WetYearRptModule::SetFromYear(first);
        WetYearRptModule::SetFromMonth(month);
        WetYearRptModule::SetToYear(last);
        WetYearRptModule::SetToMonth(month);
        WetYearRptModule::SetStartDate(WetYearRptModule::StartOfYear(first, month));
    }
    return true;
}

void WetYearPrForm::Output(bool toExcel)
{
    // The build processes events, so a second click can arrive while the first output is still
    // running.
    if (building_)
        return;
    // Create is empty when no workbook writer is installed; the user is told so before any setting
    // changes.
    if (toExcel && !TsXlsWriter::Create) {
        NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
        return;
    }
    if (!PrepareOutput())
        return;
    if (toExcel) {
        WeatherBuildGuard guard(*this, building_);
        ExcelModule::RequestExcelOutput(*this);
        return;
    }
    // The preview is filled while the guard holds. The inner block ends the guard before the
    // preview opens, so this dialog is no longer marked as building while the user looks at the
    // pages.
    PreviewDlg preview(this);
    {
        WeatherBuildGuard guard(*this, building_);
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), WetYearRptModule::ReportTitle, fileName, this);
    }
    preview.exec();
}

// Takes the settings and period stored by PrepareOutput, so it must not be called before that has
// succeeded.
void WetYearPrForm::CreateExcel()
{
    WetYearRptModule::BuildYearReportExcel(this);
}

// Cancel and the Escape key both end up here. The dialog stays open during a build, because the
// build still reports its progress to it.
void WetYearPrForm::reject()
{
    if (!building_)
        QDialog::reject();
}

// Covers closing by the window frame, which reaches the dialog as a close event.
void WetYearPrForm::closeEvent(QCloseEvent* event)
{
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

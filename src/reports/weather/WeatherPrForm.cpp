/*
 * Lists the readings of one weather gauge with a tick each and turns the ticked ones into the
 * calculation sheet, on paper or as a workbook. The constructor looks the gauge up once, fills the
 * global PrintModule::WeatherPrintSetting from it and then the grid. A print or Excel command sets
 * PrintItemName, has WeatherRptModule prepare its work table, copies the ticks into it and checks
 * the page limit before anything is built. The building_ flag blocks the settings, output and
 * closing paths meanwhile.
 */
#include "reports/weather/WeatherPrForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/NotYetAvailable.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "files/GenbaRecord.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PreviewDlg.h"
#include "print/PrintHeader.h"
#include "print/PaperPageLimitModule.h"
#include "print/PrintModule.h"
#include "reports/DateGridPrintCore.h"
#include "reports/timeseries/TsXlsWriter.h"
#include "reports/weather/WeatherBuildGuard.h"
#include "reports/weather/WeatherDtPrForm.h"
#include "reports/weather/WeatherRptModule.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpWeatherSheet = 50201;

QPushButton* WeatherButton(const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter pressed elsewhere in the
    // dialog would click one of them.
    button->setAutoDefault(false);
    return button;
}

const WeatherGaugeRecord* GaugeAt(int32_t index)
{
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return nullptr;
    return &WeatherModule::WeatherRecords[size_t(index)];
}

// Neither the stored count nor the vector is relied on alone: the smaller one wins and a negative
// count gives 0. With PointCount 100 and 80 Points the result is 80, so an index below it can be
// used on Points directly.
int32_t Readings(const WeatherGaugeRecord& g)
{
    return int32_t(std::min<int64_t>(std::max(g.PointCount, 0), int64_t(g.Points.size())));
}

} // namespace

WeatherPrForm::WeatherPrForm(const QString& name, int16_t kind, QWidget* parent)
    : QDialog(parent), fileName(name), Kind(kind)
{
    setObjectName(QStringLiteral("WeatherPrForm"));
    setWindowTitle(QStringLiteral("気象情報計算書の印刷"));
    setModal(true);

    vaSpread1 = new SpreadGrid;
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumSize(400, 330);
    // The period is handed over as a callback, not as two numbers, because the settings dialog can
    // change it while this dialog is open. The core is a child of the dialog and goes with it.
    core_ = new DateGridPrintCore(
        *vaSpread1,
        [] {
            return std::pair{PrintModule::WeatherPrintSetting.StartIndex, PrintModule::WeatherPrintSetting.EndIndex};
        },
        this);
    core_->SetValueColumns({QStringLiteral("観測値")});

    CommandCheckOn = WeatherButton(QStringLiteral("全ON"), "CommandCheckOn");
    CommandCheckOff = WeatherButton(QStringLiteral("全OFF"), "CommandCheckOff");
    Command1 = WeatherButton(QStringLiteral("印刷の設定..."), "Command1");
    Command2 = WeatherButton(QStringLiteral("印刷..."), "Command2");
    ExcelButton = WeatherButton(QStringLiteral("Excel出力..."), "ExcelButton");
    Command4 = WeatherButton(QStringLiteral("ヘルプ"), "Command4");
    Command3 = WeatherButton(QStringLiteral("キャンセル"), "Command3");
    Label1 = new QLabel(QStringLiteral("※「印刷の設定」であらかじめ印刷範囲の期間を狭めると、時間短縮ができます。"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);

    auto* ticks = new QHBoxLayout;
    ticks->addWidget(CommandCheckOn);
    ticks->addWidget(CommandCheckOff);
    ticks->addStretch(1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addSpacing(24);
    buttons->addWidget(Command2);
    buttons->addWidget(ExcelButton);
    buttons->addWidget(Command4);
    buttons->addStretch(1);
    buttons->addWidget(Command3);
    auto* left = new QVBoxLayout;
    left->addLayout(ticks);
    left->addWidget(vaSpread1, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    // The widgets are created without a parent and get one when the layouts are attached to the
    // dialog. setTabOrder needs both widgets in the same window, so this has to come after the
    // layouts.
    QWidget* order[] = {CommandCheckOn, CommandCheckOff, vaSpread1, Command1, Command2, ExcelButton, Command4, Command3};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(CommandCheckOn, &QPushButton::clicked, this, [this] {
        core_->SetAllTicks(true);
        core_->SetHeaderToggle(false);
    });
    connect(CommandCheckOff, &QPushButton::clicked, this, [this] {
        core_->SetAllTicks(false);
        core_->SetHeaderToggle(true);
    });
    connect(Command1, &QPushButton::clicked, this, &WeatherPrForm::Settings);
    connect(Command2, &QPushButton::clicked, this, [this] { OutputCalcSheet(false); });
    connect(ExcelButton, &QPushButton::clicked, this, [this] { OutputCalcSheet(true); });
    connect(Command4, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpWeatherSheet); });
    // Goes through the overridden reject, so the button obeys the same building_ check as Esc.
    connect(Command3, &QPushButton::clicked, this, &WeatherPrForm::reject);

    gauge_ = WeatherModule::FindWeatherGauge(Kind, fileName, true);
    if (gauge_ >= 0) {
        // The settings come before the grid: the core's period callback reads StartIndex and
        // EndIndex, which must already belong to this gauge.
        SetPrintSetting();
        FillReadingGrid();
    }
    ProgressBar1->setValue(0);
    adjustSize();
    FormModule::CenterForm(this);
}

WeatherPrForm::~WeatherPrForm()
{
    // The print settings are global and outlive the dialog, so the dates filled in for this gauge
    // are dropped here however it is closed.
    PrintModule::ClearWeatherPrintDates();
}

// Overwrites the global print settings with the gauge's own data and sets the period to all its
// readings. Without readings only the heading texts and the elevation are set, and the controls
// that need a reading are disabled.
void WeatherPrForm::SetPrintSetting()
{
    const WeatherGaugeRecord* g = GaugeAt(gauge_);
    if (!g)
        return;
    WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    s.GenbaName = OpenGenba.Name;
    s.WeatherName = PrintModule::GetPrintItemName(fileName);
    s.Bikou = g->Remarks;
    s.KansokuH = g->Position.Elevation;
    const int32_t count = Readings(*g);
    if (count <= 0) {
        // A negative index is what WeatherRptModule takes as no period. Help and Cancel are the
        // buttons that stay usable.
        s.StartIndex = -1;
        s.EndIndex = -1;
        for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                           static_cast<QWidget*>(ExcelButton), static_cast<QWidget*>(CommandCheckOn),
                           static_cast<QWidget*>(CommandCheckOff), static_cast<QWidget*>(vaSpread1)})
            w->setEnabled(false);
        return;
    }
    // Both ends are zero-based and inclusive: 30 readings give 0 to 29.
    s.StartIndex = 0;
    s.EndIndex = count - 1;
    s.DateList.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        s.DateList[size_t(i)] = g->Points[size_t(i)].date;
    s.DateCount = count;
    s.FirstDate = g->Points[0].date;
    s.KansokuName = g->PointName;
    const InstPosition& p = g->Position;
    s.CoordType = p.CoordType;
    // Type 2 has its own pair of plane values; any other type takes X and Y. The angles below are
    // copied whatever the type, and CoordTexts chooses which of them to print.
    const bool plane = p.CoordType == 2;
    s.CoordX = plane ? p.PlaneX : p.X;
    s.CoordY = plane ? p.PlaneY : p.Y;
    // Fraction counts ten-thousandths of a second: 12 seconds with a fraction of 3400 become
    // 12.34. A missing value is passed on without the fraction, because the formatting recognises
    // it by comparing with exactly MissingInt16.
    const auto seconds = [](const InstAngle& a) {
        return a.Seconds == MissingInt16 ? double(MissingInt16) : a.Seconds + a.Fraction / 10000.0;
    };
    s.LatDeg = p.Latitude.Degrees;
    s.LatMin = p.Latitude.Minutes;
    s.LatSec = seconds(p.Latitude);
    s.LonDeg = p.Longitude.Degrees;
    s.LonMin = p.Longitude.Minutes;
    s.LonSec = seconds(p.Longitude);
    // 0 makes the sheet total by month, any other value by year.
    s.SumUnit = 0;
}

// Gives the core a callback that makes the two texts of a row, date and value. The callback holds
// a pointer into WeatherRecords, so it must not run after that vector has been resized.
void WeatherPrForm::FillReadingGrid()
{
    const WeatherGaugeRecord* g = GaugeAt(gauge_);
    if (!g)
        return;
    const bool timed = g->InputInterval >= 1;
    core_->Fill(
        Readings(*g),
        [g, timed](int32_t i) {
            const ObservationPoint& p = g->Points[size_t(i)];
            QString text = TypeModule::FormatDateOrBlank(p.date, NoDate, CurrentDateFormat);
            // An undated reading stays wholly blank instead of showing a time without a date.
            if (!text.isEmpty() && timed)
                text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(p.date, NoDate, 70);
            return QStringList{text, TypeModule::FormatNumberOrBlank(p.value, MissingValue, 0, 0, 1)};
        },
        1);
}

void WeatherPrForm::Settings()
{
    const WeatherGaugeRecord* g = GaugeAt(gauge_);
    if (building_ || !g)
        return;
    // The settings dialog works on this dialog's grid. The result of exec is not looked at, so the
    // header toggle is reset after a cancel as well.
    WeatherDtPrForm settings(g->InputInterval, false, Kind, vaSpread1, this);
    settings.exec();
    core_->SetHeaderToggle(false);
}

// The order matters: PrepareCalcSheet finds the gauge through PrintItemName and clears all ticks,
// so the name is set before it and the ticks are copied after it. CalcSheetPages then computes the
// table that the page limit is checked against.
void WeatherPrForm::OutputCalcSheet(bool toExcel)
{
    if (building_)
        return;
    // Tested before the work table is touched: while Create is unset there is nothing to write a
    // workbook with.
    if (toExcel && !TsXlsWriter::Create) {
        NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
        return;
    }
    PrintModule::PrintItemName = fileName;
    WeatherRptModule::PrepareCalcSheet(Kind);
    core_->CopyTicks([](bool tick, int32_t index) { WeatherRptModule::SetRowSelected(tick ? -1 : 0, index); });
    // The sheet prints a total line after each group besides the ticked rows:
    // the limit counts the pages it will really print.
    if (WeatherRptModule::CalcSheetPages() > PaperPageLimitModule::PageLimit) {
        // Nothing will be built from the table now, so its rows are released. The next attempt
        // prepares them anew. A sheet of exactly PageLimit pages still passes.
        WeatherRptModule::ClearSheetValues();
        MessageBoxes::Show(this, PaperPageLimitModule::OverLimitMessage, MessageBoxes::Icon::Warning);
        return;
    }
    if (toExcel) {
        WeatherBuildGuard guard(*this, building_);
        ExcelModule::RequestExcelOutput(*this);
        return;
    }
    PreviewDlg preview(this);
    {
        // The guard covers only the building of the pages; its block ends before preview.exec, so
        // building_ is not held while the user looks at the preview. SheetTitle is the key under
        // which RegisterPageBuilders entered the builder.
        WeatherBuildGuard guard(*this, building_);
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), WeatherRptModule::SheetTitle, fileName, this);
    }
    preview.exec();
}

// When OutputCalcSheet requests the output, the table is already prepared, ticked and within the
// page limit, so only the building is left to do here.
void WeatherPrForm::CreateExcel()
{
    WeatherRptModule::BuildCalcSheetExcel(this);
}

// Esc and the cancel button both arrive here and are swallowed during a build, as the dialog is
// the owner handed to the builder.
void WeatherPrForm::reject()
{
    if (!building_)
        QDialog::reject();
}

void WeatherPrForm::closeEvent(QCloseEvent* event)
{
    // The window's close box comes as a close event; ignoring it keeps the dialog open until the
    // build is done.
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

/*
 * Edits the coefficient, lead-in days and period of one gauge's effective rainfall and turns them
 * into a print preview, a workbook or stored settings for the text writer. Opening loads the
 * gauge's readings into the shared print settings and derives a default period. The boxes then
 * edit a local copy of the two dates, which reaches the shared effective-rainfall settings once an
 * output is accepted. An output first validates the focused box and the period, then records the
 * gauge name and the settings that the builders read. While a sheet is being built, a flag blocks
 * a second output and closing.
 */
#include "reports/weather/RainPrForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "files/InstrumentKind.h"
#include "common/NotYetAvailable.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/DoubleInput.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/dates/DateForm.h"
#include "files/GenbaRecord.h"
#include "instruments/weather/GuideForm2.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/PaperPageLimitModule.h"
#include "print/PreviewDlg.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsXlsWriter.h"
#include "reports/weather/RainCalcSheet.h"
#include "reports/weather/WeatherBuildGuard.h"
#include "reports/weather/WeatherDtPrForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpRainPrint = 50203;
constexpr int HelpRainText = 60600;
// The limit itself is allowed: with 35 rows on the first page and 50 on each later one, 49985 rows
// make exactly 1000 pages and 49986 rows are refused.
constexpr int32_t PageLimit = 1000;

QPushButton* RainButton(const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The controls are built first, because SetPrintSetting shows, hides and disables them.
// InitInputControls runs after it, because it fills them from the defaults that SetPrintSetting
// stores.
RainPrForm::RainPrForm(const QString& name, int16_t interval, int16_t mode, QWidget* parent)
    : QDialog(parent), fileName(name), inputMode(interval), Mode(mode), checks_(new FieldLeaveChecks(this))
{
    setObjectName(QStringLiteral("RainPrForm"));
    setWindowTitle(Mode == 1 ? QStringLiteral("実効雨量テキストファイル書出") : QStringLiteral("実効雨量計算書の印刷"));
    setModal(true);

    auto* coefficients = new QGroupBox(QStringLiteral("実効雨量係数の設定"));
    auto* coefGrid = new QGridLayout(coefficients);
    InputAlpha = new DoubleInput;
    InputAlpha->setObjectName(QStringLiteral("InputAlpha"));
    InputDay = new DoubleInput;
    InputDay->setObjectName(QStringLiteral("InputDay"));
    LabelDay = new QLabel(QStringLiteral("累積日数 ｎ"));
    LabelDay->setObjectName(QStringLiteral("LabelDay"));
    CheckPracticalFormula = new QCheckBox(QStringLiteral("実効雨量算出時に当日雨量を加算しない"));
    CheckPracticalFormula->setObjectName(QStringLiteral("CheckPracticalFormula"));
    CommandPracticalFormula = RainButton(QStringLiteral("実効雨量について"), "CommandPracticalFormula");
    coefGrid->addWidget(new QLabel(QStringLiteral("逓減係数 α")), 0, 0);
    coefGrid->addWidget(InputAlpha, 0, 1, Qt::AlignLeft);
    coefGrid->addWidget(CommandPracticalFormula, 0, 2, Qt::AlignRight);
    coefGrid->addWidget(LabelDay, 1, 0);
    coefGrid->addWidget(InputDay, 1, 1, Qt::AlignLeft);
    coefGrid->addWidget(CheckPracticalFormula, 2, 0, 1, 3);
    coefGrid->setColumnStretch(1, 1);

    auto* period = new QGroupBox(QStringLiteral("解析対象期間"));
    auto* periodGrid = new QGridLayout(period);
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("平成30年12月31日")) + 16;
    const QString captions[] = {QStringLiteral("開始"), QStringLiteral("終了")};
    for (int i = 0; i < 2; ++i) {
        QLineEdit*& date = TextSpan[size_t(i)];
        date = new QLineEdit;
        date->setObjectName(QStringLiteral("TextSpan_%1").arg(i));
        date->setFixedWidth(dateWidth);
        FormModule::UseEntryConvention(date);
        QLineEdit*& time = TextSpanH[size_t(i)];
        time = new QLineEdit;
        time->setObjectName(QStringLiteral("TextSpanH_%1").arg(i));
        time->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 16);
        FormModule::UseEntryConvention(time);
        QPushButton*& pick = CommandSpan[size_t(i)];
        pick = RainButton(QStringLiteral("..."), i == 0 ? "CommandSpan_0" : "CommandSpan_1");
        pick->setFixedWidth(pick->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
        periodGrid->addWidget(new QLabel(captions[i]), i, 0);
        periodGrid->addWidget(date, i, 1);
        periodGrid->addWidget(time, i, 2);
        periodGrid->addWidget(pick, i, 3);
        // The checks run long after the loop has ended, so each captures its own copy of i: 0 for
        // the start, 1 for the end.
        checks_->Add(date, [this, i] { return LeaveDate(i); });
        checks_->Add(time, [this, i] { return LeaveTime(i); });
        connect(pick, &QPushButton::clicked, this, [this, i] { PickDate(i); });
    }
    periodGrid->setColumnStretch(4, 1);

    CommandPrintSetting = RainButton(QStringLiteral("印刷の設定..."), "CommandPrintSetting");
    CommandPrint = RainButton(QStringLiteral("印刷..."), "CommandPrint");
    CommandExcel = RainButton(QStringLiteral("Excel出力..."), "CommandExcel");
    CommandText = RainButton(QStringLiteral("テキスト書出"), "CommandText");
    CommandCancel = RainButton(QStringLiteral("キャンセル"), "CommandCancel");
    CommandHelp = RainButton(QStringLiteral("ヘルプ"), "CommandHelp");
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);
    // Moving to Cancel runs no leave check, so a half-typed date does not keep the user from
    // cancelling.
    checks_->SetNoCheckTarget(CommandCancel);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {CommandPrintSetting, CommandPrint, CommandExcel, CommandText})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(CommandCancel);
    buttons->addWidget(CommandHelp);
    auto* fields = new QVBoxLayout;
    fields->addWidget(coefficients);
    fields->addWidget(period);
    auto* body = new QHBoxLayout;
    body->addLayout(fields, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(ProgressBar1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Qt sets a tab order only between widgets of one window, so this comes after the layout is
    // installed on the dialog.
    QWidget* order[] = {InputAlpha,   InputDay,     CheckPracticalFormula, CommandPracticalFormula,
                        TextSpan[0],  TextSpanH[0], CommandSpan[0],        TextSpan[1],
                        TextSpanH[1], CommandSpan[1], CommandPrintSetting,  CommandPrint,
                        CommandExcel, CommandText,  CommandCancel,         CommandHelp};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(CommandPracticalFormula, &QPushButton::clicked, this,
            [this] { GuideForm2::ShowForm(this, inputMode); });
    connect(CommandPrintSetting, &QPushButton::clicked, this, &RainPrForm::PrintSettings);
    connect(CommandPrint, &QPushButton::clicked, this, [this] { OutputCalcSheet(false); });
    connect(CommandExcel, &QPushButton::clicked, this, [this] { OutputCalcSheet(true); });
    connect(CommandText, &QPushButton::clicked, this, &RainPrForm::WriteText);
    connect(CommandCancel, &QPushButton::clicked, this, &RainPrForm::reject);
    connect(CommandHelp, &QPushButton::clicked, this,
            [this] { HelpTopics::Show(Mode == 1 ? HelpRainText : HelpRainPrint); });

    gauge_ = WeatherModule::FindWeatherGauge(KindRain, fileName, true);
    SetPrintSetting();
    InitInputControls();
    const bool text = Mode == 1;
    CommandPrintSetting->setVisible(!text);
    CommandPrint->setVisible(!text);
    CommandExcel->setVisible(!text);
    CommandText->setVisible(text);
    UnloadFlg = 0;
    FormModule::CenterForm(this);
}

RainPrForm::~RainPrForm()
{
    PrintModule::ClearRainPrintDates();
}

// Fits the controls to the interval, then fills the shared settings from the gauge record. An
// unknown gauge returns before anything shared is written. A known one resets the
// effective-rainfall settings to 0.9, 30 days and type 0, so an earlier gauge's choices do not
// carry over.
void RainPrForm::SetPrintSetting()
{
    LabelDay->setVisible(inputMode == 0);
    InputDay->setVisible(inputMode == 0);
    CheckPracticalFormula->setVisible(inputMode == 0);
    for (QLineEdit* time : TextSpanH)
        time->setVisible(inputMode == 1);
    if (gauge_ < 0 || size_t(gauge_) >= WeatherModule::WeatherRecords.size())
        return;
    const WeatherGaugeRecord& g = WeatherModule::WeatherRecords[size_t(gauge_)];
    EffectiveRainSettings& e = RainRptModule::EffectiveRainSetting;
    e.Alpha = 0.9;
    e.AccumulatedDays = 30;
    e.CalcType = 0;
    WeatherPrintSettings& s = PrintModule::RainPrintSetting;
    s.GenbaName = OpenGenba.Name;
    s.WeatherName = PrintModule::GetPrintItemName(fileName);
    s.Bikou = g.Remarks;
    s.KansokuH = g.Position.Elevation;
    // The recorded count is cut to the readings held and to zero: a count of 500 with 480 readings
    // gives 480, and -1 gives 0.
    const int32_t count = int32_t(std::min<int64_t>(std::max(g.PointCount, 0), int64_t(g.Points.size())));
    // Without readings the period becomes NoDate and both indexes -1. The return has to come
    // before g.Points[0] and g.Points[count - 1] are read, which need at least one reading.
    if (count <= 0) {
        e.StartDate = NoDate;
        e.EndDate = NoDate;
        s.StartIndex = -1;
        s.EndIndex = -1;
        CommandPrintSetting->setEnabled(false);
        CommandPrint->setEnabled(false);
        InputAlpha->SetEnable(false);
        InputDay->SetEnable(false);
        for (int i = 0; i < 2; ++i) {
            TextSpan[size_t(i)]->setEnabled(false);
            TextSpanH[size_t(i)]->setEnabled(false);
        }
        return;
    }
    s.StartIndex = 0;
    s.EndIndex = count - 1;
    double first = NoDate, last = NoDate;
    WeatherModule::GetWeatherDataTerm(gauge_, first, last);
    s.FirstDate = g.Points[0].date != NoDate ? g.Points[0].date : first;
    // A daily period starts after the lead-in, so that its first row has the earlier days it
    // accumulates: readings from 1 April with 30 days start the period on 1 May. An hourly period
    // starts at the first reading. NoDate is tested first, since adding days to it would make it
    // look like a real date.
    e.StartDate = s.FirstDate == NoDate ? NoDate : s.FirstDate + (inputMode == 0 ? e.AccumulatedDays : 0);
    // A last reading without a date ends the period at the last dated one.
    e.EndDate = g.Points[size_t(count - 1)].date != NoDate ? g.Points[size_t(count - 1)].date : last;
    // One entry for each reading at the same index, undated ones included, so StartIndex and
    // EndIndex fit this list as well.
    s.DateList.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        s.DateList[size_t(i)] = g.Points[size_t(i)].date;
    s.DateCount = count;
    s.KansokuName = g.PointName;
    const InstPosition& p = g.Position;
    s.CoordType = p.CoordType;
    const bool plane = p.CoordType == 2;
    s.CoordX = plane ? p.PlaneX : p.X;
    s.CoordY = plane ? p.PlaneY : p.Y;
    // Fraction counts ten-thousandths of a second: 12 seconds with a fraction of 3456 give
    // 12.3456. Missing seconds pass through as the marker alone, so that a later comparison with
    // it still holds.
    const auto seconds = [](const InstAngle& a) {
        return a.Seconds == MissingInt16 ? double(MissingInt16) : a.Seconds + a.Fraction / 10000.0;
    };
    s.LatDeg = p.Latitude.Degrees;
    s.LatMin = p.Latitude.Minutes;
    s.LatSec = seconds(p.Latitude);
    s.LonDeg = p.Longitude.Degrees;
    s.LonMin = p.Longitude.Minutes;
    s.LonSec = seconds(p.Longitude);
    // Copied last, once the fields are filled: the weather calculation sheet reads its header from
    // WeatherPrintSetting, not from RainPrintSetting.
    PrintModule::WeatherPrintSetting = s;
}

void RainPrForm::InitInputControls()
{
    const EffectiveRainSettings& e = RainRptModule::EffectiveRainSetting;
    dates_ = {e.StartDate, e.EndDate};
    ShowDate(0);
    ShowDate(1);
    InputAlpha->DefaultSetting(0.001, 1.000, 1, 3, false, e.Alpha, true);
    InputDay->DefaultSetting(1, 999, 3, 0, false, e.AccumulatedDays, true);
    CheckPracticalFormula->setChecked(false);
    ProgressBar1->setValue(0);
}

void RainPrForm::ShowDate(int index)
{
    const double date = dates_[size_t(index)];
    TextSpan[size_t(index)]->setText(TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat));
    TextSpanH[size_t(index)]->setText(TypeModule::FormatDateOrBlank(date, NoDate, 70));
}

// A text that fails the check is replaced by the last accepted date, and dates_ stays as it was.
// An accepted one is stored and written back in the current date format, so different ways of
// typing end up alike.
bool RainPrForm::LeaveDate(int index)
{
    QLineEdit* box = TextSpan[size_t(index)];
    if (TypeModule::CheckDateTimeText(box->text()) != 0) {
        MessageBoxes::Show(this, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
        box->setText(TypeModule::FormatDateOrBlank(dates_[size_t(index)], NoDate, CurrentDateFormat));
        return false;
    }
    // An hourly gauge keeps the time already in its own box when the date changes; for a daily one
    // that box is hidden and no time is joined.
    const QString time = inputMode == 1 ? TextSpanH[size_t(index)]->text() : QString();
    dates_[size_t(index)] = TypeModule::TextToDateOr(box->text() + QLatin1Char(' ') + time, NoDate);
    box->setText(TypeModule::FormatDateOrBlank(dates_[size_t(index)], NoDate, CurrentDateFormat));
    return true;
}

// Counterpart of LeaveDate: dates_ holds date and time in one number, so the new time is joined to
// the text of the date box and the whole is converted again.
bool RainPrForm::LeaveTime(int index)
{
    QLineEdit* box = TextSpanH[size_t(index)];
    if (TypeModule::CheckTimeText(box->text()) != 0) {
        MessageBoxes::Show(this, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
        box->setText(TypeModule::FormatDateOrBlank(dates_[size_t(index)], NoDate, 70));
        return false;
    }
    dates_[size_t(index)] =
        TypeModule::TextToDateOr(TextSpan[size_t(index)]->text() + QLatin1Char(' ') + box->text(), NoDate);
    box->setText(TypeModule::FormatDateOrBlank(dates_[size_t(index)], NoDate, 70));
    return true;
}

// The picker opens on the stored date, or on today when there is none. A result of NoDate leaves
// dates_ and the boxes unchanged.
void RainPrForm::PickDate(int index)
{
    const double stored = dates_[size_t(index)];
    const double chosen = DateForm::Pick(this, stored == NoDate ? OleDate::Today() : stored,
                                         std::min<int16_t>(inputMode, 2), QStringLiteral("観測日の設定"));
    if (chosen == NoDate)
        return;
    dates_[size_t(index)] = chosen;
    ShowDate(index);
}

// The focused box is checked first because its leave check is what brings dates_ up to date;
// reading dates_ earlier could use the value from before the last typing. Equal start and end
// dates pass.
bool RainPrForm::PeriodInOrder()
{
    if (!checks_->CheckFocusedBox())
        return false;
    // An emptied box is no date: the period would hold no row ("JIKKOU" alone in a text file).
    if (dates_[0] == NoDate || dates_[1] == NoDate) {
        MessageBoxes::Show(this, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
        return false;
    }
    if (dates_[0] > dates_[1]) {
        MessageBoxes::Show(this, QStringLiteral("開始日を終了日より以前にしてください"), MessageBoxes::Icon::Information);
        return false;
    }
    return true;
}

// Call it after PeriodInOrder has passed. The day count is read only for daily data, where its box
// is visible; an hourly gauge keeps the stored count. The type is 2 for hourly data, otherwise 1
// with the box ticked and 0 without.
void RainPrForm::StoreSettings()
{
    EffectiveRainSettings& e = RainRptModule::EffectiveRainSetting;
    e.Alpha = InputAlpha->getValue();
    if (inputMode == 0)
        e.AccumulatedDays = int32_t(std::nearbyint(InputDay->getValue()));
    e.StartDate = dates_[0];
    e.EndDate = dates_[1];
    e.CalcType = inputMode == 1 ? 2 : (CheckPracticalFormula->isChecked() ? 1 : 0);
}

// The refusals come first and leave the shared settings untouched. Then the gauge name and the
// settings are stored, since the builders take them from there and not from this form.
void RainPrForm::OutputCalcSheet(bool toExcel)
{
    if (building_ || !PeriodInOrder())
        return;
    if (toExcel && !TsXlsWriter::Create) {
        NotYetAvailable::Tell(this, QStringLiteral("Excel出力"));
        return;
    }
    // The limit counts the rows the sheet prints: an hourly sheet prints 24 a day.
    EffectiveRainSettings wanted = RainRptModule::EffectiveRainSetting;
    // The limit is tested on a local copy, so a period that is too long can be measured and
    // refused without being stored.
    wanted.StartDate = dates_[0];
    wanted.EndDate = dates_[1];
    wanted.AccumulatedDays = inputMode == 0 ? int32_t(std::nearbyint(InputDay->getValue())) : wanted.AccumulatedDays;
    wanted.CalcType = inputMode == 1 ? 2 : 0;
    if (RainRptModule::SheetPages(RainRptModule::TableRows(wanted)) > PageLimit) {
        MessageBoxes::Show(this, PaperPageLimitModule::OverLimitMessage, MessageBoxes::Icon::Warning);
        return;
    }
    PrintModule::PrintItemName = fileName;
    StoreSettings();
    if (toExcel) {
        WeatherBuildGuard guard(*this, building_);
        ExcelModule::RequestExcelOutput(*this);
        return;
    }
    // The preview is created outside the block because it outlives the guard: the end of the block
    // restores the cursor and clears building_ before exec shows the finished pages.
    PreviewDlg preview(this);
    {
        WeatherBuildGuard guard(*this, building_);
        PrintModule::PrintSheetByTitle(preview.vsPrint->Document(), RainRptModule::SheetTitle, fileName, this);
    }
    preview.exec();
}

void RainPrForm::CreateExcel()
{
    RainRptModule::BuildCalcSheetExcel(this);
}

void RainPrForm::PrintSettings()
{
    if (building_ || gauge_ < 0 || size_t(gauge_) >= WeatherModule::WeatherRecords.size())
        return;
    WeatherDtPrForm settings(WeatherModule::WeatherRecords[size_t(gauge_)].InputInterval, true, KindRain,
                             nullptr, this);
    settings.exec();
}

// Writes no file itself. UnloadFlg is set to -1 before the dialog closes, so the caller can tell
// this exit from a cancel and go on with the stored settings.
void RainPrForm::WriteText()
{
    if (!PeriodInOrder())
        return;
    PrintModule::PrintItemName = fileName;
    StoreSettings();
    UnloadFlg = -1;
    accept();
}

// Cancel and Esc both arrive here; during a build they are dropped, because the builder is still
// using this form as its owner.
void RainPrForm::reject()
{
    if (!building_)
        QDialog::reject();
}

void RainPrForm::closeEvent(QCloseEvent* event)
{
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

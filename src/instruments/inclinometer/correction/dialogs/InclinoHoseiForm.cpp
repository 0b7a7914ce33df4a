#include "instruments/inclinometer/correction/dialogs/InclinoHoseiForm.h"

#include "common/HelpTopics.h"
#include "common/ProgramSettings.h"
#include "common/TypeModule.h"
#include "common/forms/InputDialogForm.h"
#include "instruments/inclinometer/calc/CasingTiltProfile.h"
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <optional>

namespace {

// The layout is given in twips of a 96 dots-per-inch screen.
constexpr int HoseiFormTwipsPerPixel = 15;

QRect HoseiFormRect(int left, int top, int width, int height)
{
    return QRect(left / HoseiFormTwipsPerPixel, top / HoseiFormTwipsPerPixel, width / HoseiFormTwipsPerPixel,
                 height / HoseiFormTwipsPerPixel);
}

QString HoseiFormNumber(double value)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 0, 0, 2);
}

// The leading number of a cell or list text; MissingValue for an empty one.
double HoseiFormLeadingNumber(const QString& text)
{
    return text.trimmed().isEmpty() ? MissingValue : TypeModule::TextToDoubleOr(text, MissingValue);
}

} // namespace

InclinoHoseiForm::InclinoHoseiForm(std::vector<double>& depths, QWidget* parent)
    : QDialog(parent)
    , LabelInforName(new QLabel(this))
    , CommandInputDialog(new QPushButton(QStringLiteral("深度一括設定"), this))
    , SpreadHosei(new SpreadGrid(this))
    , LabelInforDate(new QLabel(this))
    , LabelHoseiDepth(new QLabel(QStringLiteral("補正深度(m)"), this))
    , ComboHoseiDepth(new QComboBox(this))
    , LabelInforUnit(new QLabel(QStringLiteral("( 単位 mm )"), this))
    , PictureArea(new HoseiPictureBox(this))
    , CommandDataChangeWith(new QPushButton(QStringLiteral("倒れ補正した値を生データに置き換える"), this))
    , CommandHELP(new QPushButton(QStringLiteral("ヘルプ"), this))
    , CommandOK(new QPushButton(QStringLiteral("OK"), this))
    , CommandCancel(new QPushButton(QStringLiteral("キャンセル"), this))
    , depths_(depths)
{
    setWindowTitle(QStringLiteral("孔内傾斜計における測定誤差補正の設定"));
    setModal(true);
    BuildLayout();
    connect(ComboHoseiDepth, &QComboBox::activated, this, [this](int entry) { DepthChosen(entry); });
    connect(SpreadHosei, &SpreadGrid::LeaveCell, this,
            [this](int32_t, int32_t, int32_t newCol, int32_t newRow, bool&) { RowLeft(newCol, newRow); });
    connect(CommandInputDialog, &QPushButton::clicked, this, [this] { BatchSetting(); });
    connect(CommandDataChangeWith, &QPushButton::clicked, this, [this] { ReplaceReadings(); });
    connect(CommandHELP, &QPushButton::clicked, this, [] { HelpTopics::Show(HelpTopic); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
}

InclinoHoseiForm::~InclinoHoseiForm() = default;

void InclinoHoseiForm::BuildLayout()
{
    const std::pair<QWidget*, const char*> names[] = {
        {LabelInforName, "LabelInforName"}, {CommandInputDialog, "CommandInputDialog"},
        {SpreadHosei, "SpreadHosei"}, {LabelInforDate, "LabelInforDate"}, {LabelHoseiDepth, "LabelHoseiDepth"},
        {ComboHoseiDepth, "ComboHoseiDepth"}, {LabelInforUnit, "LabelInforUnit"}, {PictureArea, "PictureArea"},
        {CommandDataChangeWith, "CommandDataChangeWith"}, {CommandHELP, "CommandHELP"}, {CommandOK, "CommandOK"},
        {CommandCancel, "CommandCancel"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));

    // Labels are as tall as their text and run on to the next control.
    const int labelHeight = QFontMetrics(font()).height() + 2;
    const auto label = [labelHeight](QLabel* l, int left, int top, int width) {
        QRect r = HoseiFormRect(left, top, width, 0);
        r.setTop(r.top() - 3);
        r.setHeight(labelHeight);
        l->setGeometry(r);
    };
    label(LabelInforName, 180, 240, 3720 - 180 - 90);
    CommandInputDialog->setGeometry(HoseiFormRect(3720, 180, 1335, 375));
    SpreadHosei->setGeometry(HoseiFormRect(180, 660, 4845, 4830));
    label(LabelInforDate, 5280, 240, 7500 - 5280 - 60);
    label(LabelHoseiDepth, 7500, 240, 8580 - 7500 - 30);
    ComboHoseiDepth->setGeometry(HoseiFormRect(8580, 180, 1275, 375));
    label(LabelInforUnit, 9900, 240, 11175 - 9900);
    PictureArea->setGeometry(HoseiFormRect(5220, 660, 5535, 4815));
    PictureArea->SetBackColor(Qt::white);
    CommandDataChangeWith->setGeometry(HoseiFormRect(180, 5640, 3435, 375));
    CommandHELP->setGeometry(HoseiFormRect(5220, 5640, 735, 375));
    CommandOK->setGeometry(HoseiFormRect(8640, 5640, 1035, 375));
    CommandCancel->setGeometry(HoseiFormRect(9780, 5640, 1035, 375));
    // A little wider than the layout so that the unit label is whole.
    setFixedSize(11175 / HoseiFormTwipsPerPixel, 6135 / HoseiFormTwipsPerPixel);

    SpreadHosei->SetMaxCols(BaseColumn);
    SpreadHosei->SetMaxRows(0);
    SpreadHosei->SetOperationMode(SpreadOperationMode::ReadOnly);
    SpreadHosei->SetAutoClipboard(false);
    SpreadHosei->SetColHeaderRows(2);
    // Each column as wide as its widest text, so that all four fit beside the
    // vertical scroll bar; a date with its time widens the first.
    const QFontMetrics metrics(SpreadHosei->font());
    const QString widest[] = {QStringLiteral("9999"), QStringLiteral("0000/00/00"), QStringLiteral("補正係数"),
                              QStringLiteral("倒れ補正"), QStringLiteral("基準値")};
    for (int32_t col = 0; col <= BaseColumn; ++col)
        SpreadHosei->SetColWidth(col, metrics.horizontalAdvance(widest[col]) + 12);

    QWidget* order[] = {SpreadHosei, CommandInputDialog, ComboHoseiDepth, CommandDataChangeWith,
                        CommandHELP, CommandOK, CommandCancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QPushButton* b : {CommandInputDialog, CommandDataChangeWith, CommandHELP, CommandOK, CommandCancel})
        b->setAutoDefault(false);
}

void InclinoHoseiForm::SettingData(const QString& infomName, int16_t sakuzuHouhou)
{
    name_ = infomName;
    method_ = sakuzuHouhou;
    gauge_ = InclinoModule::FindInclinoGauge(infomName, true);
}

int32_t InclinoHoseiForm::SurveyCount() const
{
    if (gauge_ < 0 || size_t(gauge_) >= InclinoModule::InclinoRecords.size())
        return 0;
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge_)];
    return int32_t(std::clamp<int64_t>(record.SurveyCount, 0, int64_t(record.Surveys.size())));
}

int32_t InclinoHoseiForm::BaseSurveyOf(int32_t survey) const
{
    if (ListDateStandard.count() == 0 || survey < 0 || survey >= SurveyCount())
        return -1;
    const double date = InclinoModule::InclinoRecords[size_t(gauge_)].Surveys[size_t(survey)].SurveyDate;
    return InclinoModule::FindSurveyAtDate(ListDateStandard.GetNearHistStandardDate(date), gauge_);
}

bool InclinoHoseiForm::DepthExists(double depth, int32_t survey) const
{
    return InclinoModule::FindDepthRow(depth, gauge_, survey) >= 0;
}

double InclinoHoseiForm::CellDepth(int32_t survey) const
{
    QString text;
    SpreadHosei->GetText(DepthColumn, survey + 1, text);
    return HoseiFormLeadingNumber(text);
}

void InclinoHoseiForm::SetCellDepth(int32_t survey, double depth)
{
    SpreadHosei->SetText(DepthColumn, survey + 1, HoseiFormNumber(depth));
}

void InclinoHoseiForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Load();
    }
}

void InclinoHoseiForm::Load()
{
    loading_ = true;
    ReturnDialog = 0;
    ReallyDataChange = 0;
    LabelInforName->setText(QStringLiteral("計器名 - ") + name_);
    const int32_t count = SurveyCount();
    if (depths_.size() < size_t(count))
        depths_.resize(size_t(count), MissingValue);
    SpreadHosei->SetReDraw(false);
    if (gauge_ >= 0 && InclinoModule::InclinoRecords[size_t(gauge_)].InputInterval != 0)
        SpreadHosei->SetColWidth(DateColumn,
                                 QFontMetrics(SpreadHosei->font()).horizontalAdvance(QStringLiteral("0000/00/00 00:00"))
                                     + 12);
    SpreadHosei->SetMaxRows(count);
    for (int32_t i = 0; i < count; ++i) {
        const InclinoSurvey& s = InclinoModule::InclinoRecords[size_t(gauge_)].Surveys[size_t(i)];
        SpreadHosei->SetText(DateColumn, i + 1, InclinoModule::GetSurveyDateText(gauge_, i, true));
        SpreadHosei->SetText(CoefficientColumn, i + 1, HoseiFormNumber(s.Coefficient));
        // A depth missing from the survey or its base survey corrects nothing: it is dropped.
        if (!DepthExists(depths_[size_t(i)], BaseSurveyOf(i)) || !DepthExists(depths_[size_t(i)], i))
            depths_[size_t(i)] = MissingValue;
        SetCellDepth(i, depths_[size_t(i)]);
    }
    for (int32_t k = 1; k <= ListDateStandard.count(); ++k) {
        const int32_t survey = InclinoModule::FindSurveyAtDate(ListDateStandard.Item(k), gauge_);
        if (survey >= 0)
            SpreadHosei->SetText(BaseColumn, survey + 1, QStringLiteral("○"));
    }
    SpreadHosei->SetShadowColor(QColor(200, 255, 160));
    SpreadHosei->SetLockBackColor(QColor(225, 255, 255));
    SpreadHosei->SetCol(-1);
    SpreadHosei->SetRow(-1);
    SpreadHosei->SetLock(true);
    const QString heads[][2] = {{QStringLiteral("観測年月日"), {}},
                                {QStringLiteral("計器の"), QStringLiteral("補正係数")},
                                {QStringLiteral("倒れ補正"), QStringLiteral("深度")},
                                {QStringLiteral("観測"), QStringLiteral("基準値")}};
    for (int32_t col = DateColumn; col <= BaseColumn; ++col) {
        SpreadHosei->SetColHeaderText(col, 0, heads[col - 1][0]);
        SpreadHosei->SetColHeaderText(col, 1, heads[col - 1][1]);
    }
    SpreadHosei->AddColHeaderSpan(DateColumn, 0, 1, 2);
    SpreadHosei->SetReDraw(true);
    SpreadHosei->SetCol(DateColumn);
    SpreadHosei->SetRow(1);
    SpreadHosei->SetAction(SpreadActionActiveCell);
    current_ = 0;
    ShowSurveyDate();
    FillDepthList();
    DrawHoseiGraph();
    loading_ = false;
}

void InclinoHoseiForm::ShowSurveyDate()
{
    LabelInforDate->setText(QStringLiteral("観測日 - ") + InclinoModule::GetSurveyDateText(gauge_, current_, true));
}

void InclinoHoseiForm::FillDepthList()
{
    ComboHoseiDepth->blockSignals(true);
    ComboHoseiDepth->clear();
    entryRows_.clear();
    ComboHoseiDepth->blockSignals(false);
    if (gauge_ < 0 || current_ < 0 || current_ >= SurveyCount())
        return;
    const InclinoSurvey& s = InclinoModule::InclinoRecords[size_t(gauge_)].Surveys[size_t(current_)];
    const int32_t rows = std::min<int32_t>(std::max<int16_t>(s.RowCount, 0), int32_t(s.Depth.size()));
    ComboHoseiDepth->blockSignals(true);
    for (int32_t r = 0; r < rows; ++r) {
        const QString text = HoseiFormNumber(s.Depth[size_t(r)]);
        if (text.isEmpty())
            continue;
        ComboHoseiDepth->addItem(text);
        entryRows_.push_back(r);
    }
    ComboHoseiDepth->addItem(QStringLiteral("補正しない"));
    int entry = ComboHoseiDepth->count() - 1;
    const int32_t found = InclinoModule::FindDepthRow(CellDepth(current_), gauge_, current_);
    const auto at = std::find(entryRows_.begin(), entryRows_.end(), found);
    if (found >= 0 && at != entryRows_.end())
        entry = int(at - entryRows_.begin());
    else
        SetCellDepth(current_, MissingValue);
    ComboHoseiDepth->setCurrentIndex(entry);
    ComboHoseiDepth->blockSignals(false);
    if (!loading_)
        DepthChosen(entry);
}

void InclinoHoseiForm::DepthChosen(int entry)
{
    if (loading_ || current_ < 0 || current_ >= SurveyCount())
        return;
    const bool none = entry < 0 || entry >= ComboHoseiDepth->count() - 1;
    SetCellDepth(current_, none ? MissingValue : HoseiFormLeadingNumber(ComboHoseiDepth->itemText(entry)));
    DrawHoseiGraph();
}

void InclinoHoseiForm::DrawHoseiGraph()
{
    InclinoHoseiGraph::Input input;
    input.Gauge = gauge_;
    input.Target = current_;
    input.Base = BaseSurveyOf(current_);
    input.Method = method_;
    input.CorrectionDepth = current_ >= 0 && current_ < SurveyCount() ? CellDepth(current_) : MissingValue;
    input.Extension = ProgramSettings.InclinoDrawBelowDeepest == 1;
    PictureArea->Paint([this, &input](DrawSurface& surface, QSize pixels) { graph_.Draw(surface, pixels, input); });
}

void InclinoHoseiForm::RowLeft(int32_t newCol, int32_t newRow)
{
    if (loading_ || newCol < 0 || newRow < 1 || newRow - 1 == current_ || newRow > SurveyCount())
        return;
    current_ = newRow - 1;
    ShowSurveyDate();
    FillDepthList();
    DrawHoseiGraph();
}

void InclinoHoseiForm::BatchSetting()
{
    InputDialogForm input(this);
    input.DialogTitleSetting(QStringLiteral("補正深度の一括設定"), QStringLiteral("設定したい深度を入力してください"),
                             QString(), QStringLiteral("( 単位 m )"));
    input.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        input.move(screen->availableGeometry().center() - input.rect().center());
    input.exec();
    if (!input.ReturnDialog())
        return;
    const double depth = HoseiFormLeadingNumber(input.ReturnText());
    for (int32_t i = 0; i < SurveyCount(); ++i) {
        if (DepthExists(depth, BaseSurveyOf(i)) && DepthExists(depth, i))
            SetCellDepth(i, depth);
    }
    loading_ = true; // moving the active cell back to the top is no row change of the user's
    SpreadHosei->SetCol(DateColumn);
    SpreadHosei->SetRow(1);
    SpreadHosei->SetAction(SpreadActionActiveCell);
    loading_ = false;
    current_ = 0;
    ShowSurveyDate();
    FillDepthList();
    DrawHoseiGraph();
}

void InclinoHoseiForm::OkClick()
{
    const int32_t count = SurveyCount();
    if (depths_.size() < size_t(count))
        depths_.resize(size_t(count), MissingValue);
    for (int32_t i = 0; i < count; ++i) {
        const double depth = CellDepth(i);
        depths_[size_t(i)] = depth != MissingValue && DepthExists(depth, BaseSurveyOf(i)) ? depth : MissingValue;
    }
    ReturnDialog = -1;
    accept();
}

void InclinoHoseiForm::CancelClick()
{
    ReturnDialog = 0;
    reject();
}

void InclinoHoseiForm::ReplaceReadings()
{
    const QString text = QStringLiteral("（ 注意 !! ）\r\n\r\nこの操作を行うと、データを補正前に戻すことはできません。\r\n\r\n"
                                        "よろしいですか？\r\n");
    if (MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    const int32_t count = SurveyCount();
    if (gauge_ < 0)
        return;
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(gauge_)];
    const int16_t decimals = record.Header.DecimalDigits == 3 ? 3 : 4;
    // Every survey is corrected from the readings as they were, and nothing
    // is written until all are made: a reading carried from an earlier survey
    // never carries that survey's correction as well.
    std::vector<std::optional<CasingTiltProfile::RewrittenReadings>> made(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        CasingTiltProfile::RewrittenReadings readings;
        if (CasingTiltProfile::CorrectedReadings(gauge_, i, BaseSurveyOf(i), CellDepth(i), decimals, readings))
            made[size_t(i)] = std::move(readings);
    }
    for (int32_t i = 0; i < count; ++i) {
        InclinoSurvey& s = record.Surveys[size_t(i)];
        if (made[size_t(i)]) {
            s.X0 = std::move(made[size_t(i)]->X0);
            s.X180 = std::move(made[size_t(i)]->X180);
            s.Y0 = std::move(made[size_t(i)]->Y0);
            s.Y180 = std::move(made[size_t(i)]->Y180);
        }
        s.CorrectionDepth = MissingValue;
        SetCellDepth(i, MissingValue);
        if (size_t(i) < depths_.size())
            depths_[size_t(i)] = MissingValue;
    }
    record.CasingTiltCorrection = 0;
    InclinoModule::MarkInclinoModified(record);
    // The figures drop what they recorded of the old readings.
    ++record.Revision;
    // An open entry window shows the new readings.
    const int32_t slot = InclinoModule::FindInclinoWindow(name_);
    std::vector<EditFormSlot>& table = EditFormSlots::Table(EditFormKind::Inclino);
    const auto& refresh = EditFormSlots::Refresh(EditFormKind::Inclino);
    if (slot >= 1 && size_t(slot) <= table.size() && table[size_t(slot) - 1].Window && refresh)
        refresh(*table[size_t(slot) - 1].Window);
    ReallyDataChange = -1;
    ReturnDialog = -1;
    accept();
}

/*
 * Runs the shared part of a print dialog for dated surveys. Load fills the global print header and
 * the date grid; the user then changes ticks, the base date or the print range, and StartOutput is
 * called for paper or Excel. The range lives in PrintModule::SheetPrintHeader, which the tick list
 * reads whenever all rows are switched on. While Build runs, building_ blocks the tick, date,
 * settings and output buttons as well as closing. Open dialogs are registered by grid kind so that
 * other code can reach their grid.
 */
#include "reports/DepthPrintForm.h"

#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/dates/DateForm.h"
#include "files/GenbaRecord.h"
#include "files/InstHeader.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/printdoc/PrintPreviewControl.h"
#include "print/DetailPrintForm.h"
#include "print/PreviewDlg.h"
#include "print/PrintModule.h"
#include "reports/DateGridPrintCore.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One entry for each grid kind. A second dialog of the same kind replaces the first, which the
// destructor has to allow for.
QHash<int32_t, DepthPrintForm*>& OpenForms()
{
    static QHash<int32_t, DepthPrintForm*> forms;
    return forms;
}

} // namespace

DepthReportChoiceForm::DepthReportChoiceForm(const QString& caption, const QString (&types)[3], const char* name,
                                             QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
    setModal(true);
    auto* group = new QButtonGroup(this);
    auto* shape = new QFrame;
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Sunken);
    auto* options = new QVBoxLayout(shape);
    for (int i = 0; i < 3; ++i) {
        RptTypeRadio[i] = new QRadioButton(types[i]);
        RptTypeRadio[i]->setObjectName(QStringLiteral("RptTypeRadio_%1").arg(i));
        group->addButton(RptTypeRadio[i], i);
        options->addWidget(RptTypeRadio[i]);
    }
    RptTypeRadio[0]->setChecked(true);
    // idClicked reports clicks by the user only, so the setChecked above does not write chosen_.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { chosen_ = int16_t(id); });
    OKButtom = new QPushButton(QStringLiteral("OK"));
    OKButtom->setObjectName(QStringLiteral("OKButtom"));
    OKButtom->setDefault(true);
    CancelButtom = PrintDialogButton(QStringLiteral("キャンセル"), "CancelButtom");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKButtom);
    buttons->addWidget(CancelButtom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shape);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    connect(OKButtom, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButtom, &QPushButton::clicked, this, &QDialog::reject);
    adjustSize();
    // The extra 40 pixels come on top of the fitted width, and centring follows because it depends
    // on the final size.
    setMinimumWidth(width() + 40);
    FormModule::CenterForm(this);
}

// Builds and connects the controls without reading any survey; Load does that afterwards.
DepthPrintForm::DepthPrintForm(const QString& name, int32_t gridKind, const QString& caption, QWidget* parent)
    : QDialog(parent), fileName(name), gridKind_(gridKind), baseDate_(NoDate)
{
    setWindowTitle(caption);
    setModal(true);

    vaSpread1 = new SpreadGrid;
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->setMinimumSize(400, 320);
    // The range is read through a function and not copied, so a range changed in the settings
    // holds for the next switching on of all rows.
    core_ = new DateGridPrintCore(
        *vaSpread1,
        [] { return std::pair{PrintModule::SheetPrintHeader.StartIndex, PrintModule::SheetPrintHeader.EndIndex}; },
        this);

    CommandCheckOn = PrintDialogButton(QStringLiteral("全ON"), "CommandCheckOn");
    CommandCheckOff = PrintDialogButton(QStringLiteral("全OFF"), "CommandCheckOff");
    auto* baseCaption = new QLabel(QStringLiteral("観測基準年月日"));
    baseCaption->setObjectName(QStringLiteral("Label1_0"));
    LabelDate = new QLabel;
    LabelDate->setObjectName(QStringLiteral("LabelDate"));
    LabelDate->setFrameShape(QFrame::Panel);
    LabelDate->setFrameShadow(QFrame::Sunken);
    // Reserves room for a long date with time, so a longer text does not have to widen the dialog
    // later.
    LabelDate->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("平成30年12月31日 00:00")) + 16);
    CommandDate = PrintDialogButton(QStringLiteral("..."), "CommandDate");
    CommandDate->setFixedWidth(CommandDate->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    Command1 = PrintDialogButton(QStringLiteral("印刷の設定..."), "Command1");
    Command2 = PrintDialogButton(QStringLiteral("印刷..."), "Command2");
    ExcelButton = PrintDialogButton(QStringLiteral("Excel出力"), "ExcelButton");
    Command3 = PrintDialogButton(QStringLiteral("キャンセル"), "Command3");
    Command4 = PrintDialogButton(QStringLiteral("ヘルプ"), "Command4");
    hint_ = new QLabel(QStringLiteral("※「印刷の設定」であらかじめ印刷範囲の期間を狭めると、時間短縮ができます。"));
    hint_->setObjectName(QStringLiteral("Label1_1"));
    hint_->setWordWrap(true);
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);

    auto* ticks = new QHBoxLayout;
    ticks->addWidget(CommandCheckOn);
    ticks->addWidget(CommandCheckOff);
    ticks->addStretch(1);
    auto* base = new QHBoxLayout;
    base->addWidget(baseCaption);
    base->addWidget(LabelDate, 1);
    base->addWidget(CommandDate);
    optionRows_ = new QVBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(vaSpread1, 1);
    left->addLayout(ticks);
    left->addLayout(base);
    left->addLayout(optionRows_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, ExcelButton, Command3, Command4})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(hint_);
    layout->addWidget(ProgressBar1);
    QWidget* order[] = {vaSpread1, CommandCheckOn, CommandCheckOff, CommandDate, Command1,
                        Command2,  ExcelButton,    Command3,        Command4};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // After all rows are ticked, the next click on the grid heading should untick them, and the
    // other way round; the toggle is therefore set to the opposite of what was just done.
    connect(CommandCheckOn, &QPushButton::clicked, this, [this] {
        if (building_)
            return;
        SetAllChecks(true);
        core_->SetHeaderToggle(false);
    });
    connect(CommandCheckOff, &QPushButton::clicked, this, [this] {
        if (building_)
            return;
        SetAllChecks(false);
        core_->SetHeaderToggle(true);
    });
    connect(CommandDate, &QPushButton::clicked, this, &DepthPrintForm::CommandDateClick);
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (!building_ && Header())
            Settings();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (!building_)
            StartOutput(false);
    });
    connect(ExcelButton, &QPushButton::clicked, this, [this] {
        if (!building_)
            StartOutput(true);
    });
    connect(Command3, &QPushButton::clicked, this, &DepthPrintForm::reject);
    connect(Command4, &QPushButton::clicked, this, [this] { HelpTopics::Show(HelpTopic()); });
    OpenForms().insert(gridKind_, this);
}

DepthPrintForm::~DepthPrintForm()
{
    PrintModule::ClearPrintDates();
    // Removes the entry only if it is still this dialog's own, since a later dialog of the same
    // kind may have taken it over.
    if (OpenForms().value(gridKind_) == this)
        OpenForms().remove(gridKind_);
}

SpreadGrid* DepthPrintForm::DateGridOfKind(int32_t kind)
{
    // A kind without an open dialog gives a null pointer, which is passed on as no grid. The grid
    // dies with its dialog, so callers must not keep the pointer.
    DepthPrintForm* form = OpenForms().value(kind);
    return form ? form->vaSpread1 : nullptr;
}

void DepthPrintForm::SetHint(const QString& text)
{
    hint_->setText(text);
}

void DepthPrintForm::Load()
{
    // The header is filled first, so the print range already stands when the rows are listed.
    FillPrintHeader();
    FillDateGrid();
    ProgressBar1->setValue(0);
    adjustSize();
    FormModule::CenterForm(this);
}

// Returns an empty text without a header, for an index outside the list and for a survey without a
// date; the grid then shows its no-date text. The time is added only to a dated survey and only
// when the input interval is not 0, so a lone blank cannot arise.
QString DepthPrintForm::SurveyDateText(int32_t survey) const
{
    if (!Header() || survey < 0 || survey >= SurveyCount())
        return {};
    const double date = SurveyDate(survey);
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
    if (!text.isEmpty() && InputInterval() != 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    return text;
}

// Gives -1 when there is no header or no base date, without searching.
int32_t DepthPrintForm::FindBaseSurvey() const
{
    if (!Header() || baseDate_ == NoDate)
        return -1;
    return FindSurveyOnOrAfter(baseDate_);
}

void DepthPrintForm::FillPrintHeader()
{
    const InstHeader* header = Header();
    if (!header)
        return;
    // This is the shared header itself and not a copy, so the settings and the tick range see
    // these values.
    PrintHeader& h = PrintModule::SheetPrintHeader;
    h.GenbaName = OpenGenba.Name;
    h.KeikiName = PrintModule::GetPrintItemName(fileName);
    h.BlockName = header->BlockName;
    h.Sokusen = header->LineName;
    h.Bikou = header->Remark;
    h.SetPosition = header->InstallPlace;
    const int32_t count = SurveyCount();
    // Without surveys the range becomes -1 to -1, which makes ticking all rows do nothing. The
    // early return also leaves the remaining header fields as they were.
    if (count <= 0) {
        h.StartIndex = -1;
        h.EndIndex = -1;
        for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, vaSpread1})
            w->setEnabled(false);
        return;
    }
    h.StartIndex = 0;
    // Both ends are included: five surveys give the range 0 to 4.
    h.EndIndex = count - 1;
    h.Hyoukou = header->Position.Elevation;
    h.Dates.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        h.Dates[size_t(i)] = SurveyDate(i);
    h.DateCount = count;
}

void DepthPrintForm::FillDateGrid()
{
    // The old base date goes first, so a return for want of a header or an empty list leaves no
    // date from an earlier filling.
    LabelDate->clear();
    baseDate_ = NoDate;
    const bool coefficient = ShowsCoefficient();
    core_->SetValueColumns(coefficient ? QStringList{QStringLiteral("補正係数")} : QStringList{});
    if (!Header())
        return;
    const int32_t count = SurveyCount();
    core_->Fill(
        count,
        [this, coefficient](int32_t i) {
            QStringList texts{SurveyDateText(i)};
            if (coefficient)
                texts << TypeModule::FormatNumberOrBlank(SurveyCoefficient(i), MissingValue, 0, 1, 4).trimmed();
            return texts;
        },
        1);
    // Fill was given lock flag 1, which leaves the tick cells unlocked. The dialog's own flag is
    // applied here, after the rows exist, over the full range of surveys.
    PrintModule::CheckDateRowsInRange(*vaSpread1, 0, count - 1, TickLockFlag());
    if (count > 0) {
        // The first survey is the base date until the user picks another.
        baseDate_ = SurveyDate(0);
        LabelDate->setText(SurveyDateText(0));
    }
}

void DepthPrintForm::SetAllChecks(bool on)
{
    core_->SetAllTicks(on);
}

void DepthPrintForm::CommandDateClick()
{
    if (building_)
        return;
    const double start = baseDate_ == NoDate ? OleDate::Today() : baseDate_;
    // The date dialog gets an interval of 2 at most: 1 stays 1, while 5 is passed as 2.
    const int16_t interval = Header() ? std::min<int16_t>(InputInterval(), 2) : int16_t(0);
    const double chosen = DateForm::Pick(this, start, interval, QStringLiteral("観測基準年月日の設定"));
    if (chosen != NoDate)
        ChooseBaseDate(chosen);
}

// The base date is always that of a survey. If none lies on or after the given date, the user is
// warned and the former base stays. If 10 April is chosen and the next survey is on 12 April, the
// base becomes 12 April.
void DepthPrintForm::ChooseBaseDate(double date)
{
    const int32_t survey = Header() ? FindSurveyOnOrAfter(date) : -1;
    if (survey < 0) {
        MessageBoxes::Show(this, QStringLiteral("基準日が観測期間から外れています。"), MessageBoxes::Icon::Warning);
        return;
    }
    QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
    if (InputInterval() != 0)
        text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
    baseDate_ = SurveyDate(survey);
    LabelDate->setText(text);
    // The texts are compared and not the numbers, so a difference the date format does not show
    // raises no message. The label keeps the chosen date while the message is open and changes to
    // the survey's date after it.
    if (SurveyDateText(survey) != text) {
        MessageBoxes::Show(this, QStringLiteral("指定した日を観測日時に合わせました。"), MessageBoxes::Icon::Information);
        LabelDate->setText(SurveyDateText(survey));
    }
}

void DepthPrintForm::Settings()
{
    DetailPrintForm settings(this);
    ShowPrintSettings(settings);
}

void DepthPrintForm::ShowPrintSettings(DetailPrintForm& settings)
{
    // The fields must be set before exec, which returns only when the settings dialog is closed.
    // After that the next click on the grid heading unticks, whichever way the dialog was left.
    settings.datetype = InputInterval();
    settings.Kind = gridKind_;
    settings.ValueType = TickLockFlag();
    settings.exec();
    core_->SetHeaderToggle(false);
}

// Warns here so that callers need no message of their own; on -1 they must give up the output.
int32_t DepthPrintForm::BaseSurveyOrWarn()
{
    const int32_t base = FindBaseSurvey();
    if (base < 0)
        MessageBoxes::Show(this, QStringLiteral("基準観測日が不正です。"), MessageBoxes::Icon::Warning);
    return base;
}

void DepthPrintForm::CopyTicks(const std::function<void(bool ticked, int32_t survey)>& flag) const
{
    core_->CopyTicks(flag);
}

void DepthPrintForm::Build(const std::function<void()>& build)
{
    // The guard lives until build returns or throws, so building_ cannot stay true and lock the
    // dialog for good.
    PrintDialogBuildGuard guard(*this, building_);
    build();
}

// The document belongs to the preview window, so it is filled while that window exists but is not
// yet shown. Build has ended by the time exec runs, and this dialog is enabled again.
void DepthPrintForm::Preview(const std::function<void(PrintDocument& document)>& build)
{
    PreviewDlg preview(this);
    Build([&] { build(preview.vsPrint->Document()); });
    preview.exec();
}

// The cancel button and the Esc key both arrive here, so one test stops them during a build.
void DepthPrintForm::reject()
{
    if (!building_)
        QDialog::reject();
}

void DepthPrintForm::closeEvent(QCloseEvent* event)
{
    // An ignored close event keeps the window open, so the close box cannot take the dialog away
    // from a running build.
    if (building_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

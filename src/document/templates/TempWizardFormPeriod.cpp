#include "document/templates/TempWizardForm.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "document/dates/DateForm.h"
#include "document/templates/CurrentGraphPeriod.h"
#include "platform/MessageBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The time of day, to the second.
constexpr int16_t PeriodTimeFormat = 60;

// The date alone, in the open site's date format; empty for NoDate.
QString DateText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat);
}

QString TimeText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, PeriodTimeFormat);
}

QString DateTimeText(double date)
{
    return DateText(date) + QLatin1Char(' ') + TimeText(date);
}

QLabel* NamedLabel(const QString& text, const char* name, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* NamedBox(const char* name, const QString& widest, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Wide enough for the longest text the box shows, with the frame's margins.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(widest) + 16);
    return box;
}

QPushButton* NamedButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // As wide as its caption needs, not the style's wider minimum: the frame
    // shares the dialog's width with nothing beside it to spare.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(text) + 24);
    return button;
}

// Picks a day in the calendar for one end of the period into `date`, keeping
// the time that its time box shows; false, `date` untouched, when cancelled.
bool PickPeriodDay(QWidget* owner, const QLineEdit& dateBox, const QLineEdit& timeBox, double& date)
{
    const double shown = TypeModule::TextToDateOr(dateBox.text(), NoDate);
    const double picked = DateForm::Pick(owner, shown == NoDate ? OleDate::Today() : shown, 0);
    if (picked == NoDate)
        return false;
    // Only the day of the calendar's answer counts; an hour it carries is dropped.
    date = TypeModule::TextToDateOr(DateText(picked) + QLatin1Char(' ') + timeBox.text(), NoDate);
    return true;
}

} // namespace

QWidget* TempWizardForm::BuildPeriodFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("作図期間"), this);
    frame->setObjectName(QStringLiteral("FramePeriod"));

    // The era form of the date format is the widest date the boxes show.
    const QString widestDate = QStringLiteral("令和00年00月00日");
    const QString widestTime = QStringLiteral("00:00:00");

    LabelStartDate0 = NamedLabel(QStringLiteral("開始日付"), "LabelStartDate0", frame);
    TextStartDate = NamedBox("TextStartDate", widestDate, frame);
    CommandStartCalendar = NamedButton(QStringLiteral("日付..."), "CommandStartCalendar", frame);
    LabelStartDate1 = NamedLabel(QStringLiteral("時間"), "LabelStartDate1", frame);
    TextStartTime = NamedBox("TextStartTime", widestTime, frame);

    LabelEndDate0 = NamedLabel(QStringLiteral("終了日付"), "LabelEndDate0", frame);
    TextEndDate = NamedBox("TextEndDate", widestDate, frame);
    CommandEndCalendar = NamedButton(QStringLiteral("日付..."), "CommandEndCalendar", frame);
    LabelEndDate1 = NamedLabel(QStringLiteral("時間"), "LabelEndDate1", frame);
    TextEndTime = NamedBox("TextEndTime", widestTime, frame);

    ButtonAutoFinish = NamedButton(QStringLiteral("期間更新"), "ButtonAutoFinish", frame);
    CheckAutoFinish = new QCheckBox(QStringLiteral("自動で更新"), frame);
    CheckAutoFinish->setObjectName(QStringLiteral("CheckAutoFinish"));

    // Start column, end column, then "期間更新" over "自動で更新" at the right edge.
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(6);
    grid->addWidget(LabelStartDate0, 0, 0);
    grid->addWidget(TextStartDate, 0, 1);
    grid->addWidget(CommandStartCalendar, 0, 2);
    grid->addWidget(LabelStartDate1, 1, 0);
    grid->addWidget(TextStartTime, 1, 1, Qt::AlignLeft);
    grid->setColumnMinimumWidth(3, 10);
    grid->addWidget(LabelEndDate0, 0, 4);
    grid->addWidget(TextEndDate, 0, 5);
    grid->addWidget(CommandEndCalendar, 0, 6);
    grid->addWidget(LabelEndDate1, 1, 4);
    grid->addWidget(TextEndTime, 1, 5, Qt::AlignLeft);
    grid->setColumnStretch(7, 1);
    grid->addWidget(ButtonAutoFinish, 0, 8);
    grid->addWidget(CheckAutoFinish, 1, 8);

    // A value set by the dialog itself (loading from bAutoFinish) switches the
    // controls as a click does.
    connect(CheckAutoFinish, &QCheckBox::toggled, this, [this] { CheckAutoFinishClicked(); });
    connect(ButtonAutoFinish, &QPushButton::clicked, this, [this] { UpdatePeriodFromData(true); });
    connect(CommandStartCalendar, &QPushButton::clicked, this, [this] { StartCalendarClicked(); });
    connect(CommandEndCalendar, &QPushButton::clicked, this, [this] { EndCalendarClicked(); });
    return frame;
}

void TempWizardForm::DrawDate()
{
    if (!GraphInfo)
        return;
    WritePeriodBoxes(GraphInfo->DateStart, GraphInfo->DateEnd);
    CurrentGraphPeriod = {GraphInfo->DateStart, GraphInfo->DateEnd};
}

void TempWizardForm::EnablePeriodControls(bool flag)
{
    QWidget* const controls[] = {
        LabelStartDate0, LabelStartDate1, TextStartDate, TextStartTime,
        LabelEndDate0,   LabelEndDate1,   TextEndDate,   TextEndTime,
        CommandStartCalendar, CommandEndCalendar, ButtonAutoFinish,
    };
    for (QWidget* control : controls)
        control->setEnabled(!flag);
}

void TempWizardForm::CheckAutoFinishClicked()
{
    bAutoFinish = CheckAutoFinish->isChecked();
    EnablePeriodControls(bAutoFinish);
}

void TempWizardForm::StartCalendarClicked()
{
    if (GraphInfo && PickPeriodDay(this, *TextStartDate, *TextStartTime, GraphInfo->DateStart))
        DrawDate();
}

void TempWizardForm::EndCalendarClicked()
{
    if (GraphInfo && PickPeriodDay(this, *TextEndDate, *TextEndTime, GraphInfo->DateEnd))
        DrawDate();
}

void TempWizardForm::UpdatePeriodFromData(bool interactive)
{
    if (!GraphInfo)
        return;
    double start = NoDate;
    double end = NoDate;
    GraphInfo->CoverTermFigureList(LstFigure, start, end);
    if (start == NoDate || end == NoDate) {
        if (interactive)
            MessageBoxes::Show(this, QStringLiteral("期限を算出できる作図項目が無いため、更新できません。"),
                               MessageBoxes::Icon::Warning);
        return;
    }
    if (interactive) {
        const QString crLf = QStringLiteral("\r\n");
        const QString to = QStringLiteral(" \uFF5E ");
        const QString question = QStringLiteral("現在の作図期間 ") + crLf + DateTimeText(GraphInfo->DateStart) + to
                                 + DateTimeText(GraphInfo->DateEnd) + QStringLiteral(" から、") + crLf
                                 + DateTimeText(start) + to + DateTimeText(end) + QStringLiteral(" に") + crLf
                                 + QStringLiteral("変更してよろしいですか ?");
        if (MessageBoxes::Show(this, question, MessageBoxes::Icon::Question, QMessageBox::Ok | QMessageBox::Cancel)
            != QMessageBox::Ok)
            return;
    }
    GraphInfo->DateStart = start;
    GraphInfo->DateEnd = end;
    // Written directly: CurrentGraphPeriod keeps the period shown before, until
    // the next DrawDate.
    WritePeriodBoxes(start, end);
}

void TempWizardForm::WritePeriodBoxes(double start, double end)
{
    TextStartDate->setText(DateText(start));
    TextStartTime->setText(TimeText(start));
    TextEndDate->setText(DateText(end));
    TextEndTime->setText(TimeText(end));
}

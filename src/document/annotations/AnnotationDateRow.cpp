#include "document/annotations/AnnotationDateRow.h"

#include "common/FormModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "document/dates/DateForm.h"
#include "platform/MessageBoxes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

constexpr int16_t SlashDateKind = 1;
constexpr int16_t HourKind = 80;
constexpr int16_t MinuteKind = 90;
// Formats every date, NoDate among them, as the box shows it.
constexpr double NeverBlank = std::numeric_limits<double>::quiet_NaN();
constexpr double MinutesPerDay = 24.0 * 60.0;
// The calendar's input mode with the hour and the minute.
constexpr int16_t DateHourMinute = 2;

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString Named(const char* role, int index)
{
    return QString::fromLatin1(role) + QString::number(index);
}

} // namespace

AnnotationDateRow::AnnotationDateRow(int index, FieldLeaveChecks& checks, QWidget* parent)
    : QFrame(parent)
    , date_(NoDate)
    , LabelPoint(new QLabel(index == 0 ? QStringLiteral("始点") : QStringLiteral("終点"), this))
    , DateText(new QLineEdit(this))
    , CmdCalendarStart(new QPushButton(QStringLiteral("日付..."), this))
    , CmbHStart(new QComboBox(this))
    , LblHStart(new QLabel(QStringLiteral("時"), this))
    , CmbMStart(new QComboBox(this))
    , LblMStart(new QLabel(QStringLiteral("分"), this))
{
    setObjectName(index == 0 ? QStringLiteral("FrameStart") : QStringLiteral("FrameEnd"));
    LabelPoint->setObjectName(Named("LabelPoint", index));
    DateText->setObjectName(Named("DateText", index));
    CmdCalendarStart->setObjectName(Named("CmdCalendarStart", index));
    CmbHStart->setObjectName(Named("CmbHStart", index));
    LblHStart->setObjectName(Named("LblHStart", index));
    CmbMStart->setObjectName(Named("CmbMStart", index));
    LblMStart->setObjectName(Named("LblMStart", index));
    CmdCalendarStart->setAutoDefault(false);
    DateText->setFixedWidth(DateText->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 16);
    for (int hour = 0; hour < 24; ++hour)
        CmbHStart->addItem(TwoDigits(hour));
    for (int minute = 0; minute < 60; ++minute)
        CmbMStart->addItem(TwoDigits(minute));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(LabelPoint);
    row->addWidget(DateText);
    row->addWidget(CmdCalendarStart);
    row->addWidget(CmbHStart);
    row->addWidget(LblHStart);
    row->addWidget(CmbMStart);
    row->addWidget(LblMStart);
    row->addStretch(1);

    FormModule::UseEntryConvention(DateText);
    checks.Add(DateText, [this] { return LeaveDateText(); });
    connect(CmdCalendarStart, &QPushButton::clicked, this, &AnnotationDateRow::CmdCalendarStartClick);
}

void AnnotationDateRow::SetDate(double date)
{
    date_ = date;
    DateText->setText(TypeModule::FormatDateOrBlank(date, NeverBlank, SlashDateKind));
    const QString hour = TypeModule::FormatDateOrBlank(date, NeverBlank, HourKind);
    const QString minute = TypeModule::FormatDateOrBlank(date, NeverBlank, MinuteKind);
    CmbHStart->setCurrentIndex(std::max(0, CmbHStart->findText(hour)));
    CmbMStart->setCurrentIndex(std::max(0, CmbMStart->findText(minute)));
}

void AnnotationDateRow::SetRowEnabled(bool enabled)
{
    // The row keeps its contents while disabled.
    setEnabled(enabled);
    for (QWidget* control : {static_cast<QWidget*>(LabelPoint), static_cast<QWidget*>(DateText),
                             static_cast<QWidget*>(CmbHStart), static_cast<QWidget*>(LblHStart),
                             static_cast<QWidget*>(CmbMStart), static_cast<QWidget*>(LblMStart),
                             static_cast<QWidget*>(CmdCalendarStart)})
        control->setEnabled(enabled);
}

void AnnotationDateRow::SetPointNameShown(bool shown)
{
    LabelPoint->setVisible(shown);
}

void AnnotationDateRow::SetCalendarShown(bool shown)
{
    CmdCalendarStart->setVisible(shown);
}

QList<QWidget*> AnnotationDateRow::TabControls() const
{
    return {DateText, CmdCalendarStart, CmbHStart, CmbMStart};
}

bool AnnotationDateRow::HoldsValidDate() const
{
    const QString text = DateText->text();
    return !text.trimmed().isEmpty() && TypeModule::CheckDateTimeText(text) == CheckValid;
}

void AnnotationDateRow::WarnBadDate()
{
    MessageBoxes::Show(window(), QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
}

bool AnnotationDateRow::ConfirmDate()
{
    if (HoldsValidDate())
        return true;
    WarnBadDate();
    if (DateText->isEnabled() && DateText->isVisible())
        FormModule::EnterAnew(*DateText);
    return false;
}

bool AnnotationDateRow::LeaveDateText()
{
    if (!HoldsValidDate()) {
        // The box keeps the text as typed; the checks put the focus back.
        WarnBadDate();
        return false;
    }
    // A time typed here is dropped: the hour and minute come from the lists.
    const double typed = TypeModule::TextToDateOr(DateText->text(), NoDate);
    DateText->setText(TypeModule::FormatDateOrBlank(typed, NeverBlank, SlashDateKind));
    return true;
}

double AnnotationDateRow::EnteredDate() const
{
    if (!HoldsValidDate())
        return NoDate;
    const auto parts = OleDate::ToParts(TypeModule::TextToDateOr(DateText->text(), NoDate));
    if (!parts)
        return NoDate;
    return OleDate::FromParts(parts->year, parts->month, parts->day, CmbHStart->currentIndex(),
                              CmbMStart->currentIndex())
        .value_or(NoDate);
}

void AnnotationDateRow::CmdCalendarStartClick()
{
    // The calendar opens on the row's own date at the time of the lists, not on
    // what was typed. With no date of its own the day is day 0, which the
    // calendar cannot show and replaces by today.
    const double time = (CmbHStart->currentIndex() * 60.0 + CmbMStart->currentIndex()) / MinutesPerDay;
    double start = time;
    if (const auto parts = OleDate::ToParts(date_); date_ != NoDate && parts)
        start = OleDate::FromParts(parts->year, parts->month, parts->day, CmbHStart->currentIndex(),
                                   CmbMStart->currentIndex())
                    .value_or(time);
    const double picked = DateForm::Pick(window(), start, DateHourMinute);
    if (picked == NoDate)
        return;
    SetDate(picked);
    DateText->setFocus(Qt::OtherFocusReason);
    emit Picked(picked);
}

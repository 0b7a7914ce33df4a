#include "site/entry/DepthSurveyDates.h"

#include "common/OleDate.h"
#include "common/Values.h"

#include <QComboBox>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

QString YearText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, int16_t(CurrentDateFormat + 30));
}

QString MonthDayText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, int16_t(CurrentDateFormat + 20));
}

QString TimeText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, 70);
}

// The list's entries become the texts; a list that holds them already keeps
// its entries (and its current one), so a step within a year refills nothing.
// `shown` is what the list was last given: when it is the texts and the count
// still fits, the entries are not read back one by one.
void SetItems(QComboBox& list, const QStringList& texts, QStringList& shown)
{
    if (list.count() == texts.size() && shown.size() == texts.size() && shown == texts)
        return;
    bool same = list.count() == texts.size();
    for (int i = 0; same && i < texts.size(); ++i)
        same = list.itemText(i) == texts[i];
    shown = texts;
    if (same)
        return;
    list.clear();
    list.addItems(texts);
}

} // namespace

DepthSurveyDates::DepthSurveyDates(QComboBox& years, QComboBox& days, QComboBox& times)
    : years_(years), days_(days), times_(times)
{
}

void DepthSurveyDates::Build(std::vector<double> dates)
{
    Lists made;
    // Entries already made, found by text and by calendar day: a year of daily
    // surveys holds hundreds of days, too many to search one by one.
    QHash<QString, qsizetype> yearAt;
    std::vector<QHash<int64_t, qsizetype>> dayAt;
    // A year whose first and last days have one year text has it on every day
    // (an era only ever gives way to the next), so it is written once.
    int textYear = 0;
    bool yearTextKnown = false;
    QString yearText;
    // Surveys of one time of day share its text.
    bool timeWritten = false;
    double lastTime = 0;
    QString lastTimeText;
    for (int32_t i = 0; i < int32_t(dates.size()); ++i) {
        const double date = dates[size_t(i)];
        const std::optional<DateTimeParts> parts = OleDate::ToParts(date);
        if (parts && (!yearTextKnown || parts->year != textYear)) {
            textYear = parts->year;
            const std::optional<double> first = OleDate::FromParts(textYear, 1, 1);
            const std::optional<double> last = OleDate::FromParts(textYear, 12, 31);
            yearText = first && last ? YearText(*first) : QString();
            yearTextKnown = first && last && yearText == YearText(*last);
        }
        const QString year = parts && yearTextKnown ? yearText : YearText(date);
        qsizetype y = made.years.isEmpty() || made.years.back() != year ? yearAt.value(year, -1)
                                                                        : made.years.size() - 1;
        if (y < 0) {
            y = made.years.size();
            made.years.append(year);
            yearAt.insert(year, y);
            made.days.emplace_back();
            made.dayDates.emplace_back();
            made.surveys.emplace_back();
            dayAt.emplace_back();
        }
        // One entry a calendar day; its text is written when its year is shown.
        const int64_t dayKey = parts ? OleDate::DayNumber(parts->year, parts->month, parts->day)
                                     : int64_t(std::trunc(date));
        std::vector<double>& dayDates = made.dayDates[size_t(y)];
        qsizetype d = dayAt[size_t(y)].value(dayKey, -1);
        if (d < 0) {
            d = qsizetype(dayDates.size());
            dayDates.push_back(date);
            dayAt[size_t(y)].insert(dayKey, d);
            made.surveys[size_t(y)].emplace_back();
        }
        std::vector<int32_t>& ofDay = made.surveys[size_t(y)][size_t(d)];
        made.places.push_back({int32_t(y), int32_t(d), int32_t(ofDay.size())});
        ofDay.push_back(i);
        const double time = std::fabs(date - std::trunc(date));
        if (!timeWritten || time != lastTime) {
            lastTime = time;
            lastTimeText = TimeText(date);
            timeWritten = true;
        }
        made.times.append(lastTimeText);
    }
    made.dates = std::move(dates);
    made.format = CurrentDateFormat;
    lists_ = std::move(made);
}

const QStringList& DepthSurveyDates::DaysOf(qsizetype y)
{
    QStringList& days = lists_.days[size_t(y)];
    const std::vector<double>& dates = lists_.dayDates[size_t(y)];
    if (days.size() != qsizetype(dates.size())) {
        days.clear();
        days.reserve(qsizetype(dates.size()));
        for (double date : dates)
            days.append(MonthDayText(date));
    }
    return days;
}

void DepthSurveyDates::YearChosen(bool keep)
{
    if (years_.count() == 0) {
        days_.clear();
        return;
    }
    ShowDays(lists_.years.indexOf(years_.currentText()), keep);
}

void DepthSurveyDates::ShowDays(qsizetype y, bool keep)
{
    SetItems(days_, y >= 0 ? DaysOf(y) : QStringList(), shownDays_);
    if (!keep && !years_.currentText().isEmpty() && days_.count() > 0) {
        days_.setCurrentIndex(0);
        DayChosen(false);
    }
}

void DepthSurveyDates::DayChosen(bool keep)
{
    const qsizetype y = years_.count() > 0 ? lists_.years.indexOf(years_.currentText()) : -1;
    const qsizetype d = y >= 0 && days_.count() > 0 ? DaysOf(y).indexOf(days_.currentText()) : -1;
    ShowTimes(y, d, keep);
}

void DepthSurveyDates::ShowTimes(qsizetype y, qsizetype d, bool keep)
{
    times_.clear();
    if (y < 0 || d < 0)
        return;
    // Every survey of the day in its order, repeats kept; each entry knows its survey.
    for (int32_t i : lists_.surveys[size_t(y)][size_t(d)])
        times_.addItem(lists_.times[i], lists_.dates[size_t(i)]);
    if (!keep && times_.count() > 0) {
        times_.setCurrentIndex(0);
        if (SurveyChosen)
            SurveyChosen();
    }
}

int32_t DepthSurveyDates::SurveyOf(double date) const
{
    // The dates stand in survey order, which is date order; an equal run is
    // entered at its first survey, as the lists show it first.
    const auto& dates = lists_.dates;
    const auto at = std::lower_bound(dates.begin(), dates.end(), date);
    if (at != dates.end() && *at == date)
        return int32_t(at - dates.begin());
    const auto any = std::find(dates.begin(), dates.end(), date);
    return any == dates.end() ? -1 : int32_t(any - dates.begin());
}

void DepthSurveyDates::Select(double date)
{
    // Each survey knows its entries in the three lists, so nothing is looked
    // up by text: a step to the last survey costs what a step to the first does.
    SetItems(years_, lists_.years, shownYears_);
    const int32_t survey = SurveyOf(date);
    if (survey < 0) {
        years_.setCurrentIndex(-1);
        days_.clear();
        times_.clear();
        return;
    }
    const auto& place = lists_.places[size_t(survey)];
    years_.setCurrentIndex(place.year);
    ShowDays(place.year, true);
    days_.setCurrentIndex(place.day);
    ShowTimes(place.year, place.day, true);
    times_.setCurrentIndex(place.entry);
}

void DepthSurveyDates::Clear()
{
    for (QComboBox* list : {&years_, &days_, &times_})
        list->clear();
    shownYears_.clear();
    shownDays_.clear();
}

void DepthSurveyDates::ClearBelow(QComboBox& list)
{
    (&list == &years_ ? days_ : times_).clear();
}

double DepthSurveyDates::ChosenDate() const
{
    if (times_.currentIndex() < 0)
        return NoDate;
    return times_.currentData().toDouble();
}

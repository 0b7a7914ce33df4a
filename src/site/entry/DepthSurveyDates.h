#pragma once

// The survey-date lists of the entry windows that show one survey at a time
// (borehole inclinometers, pipe strain gauges, multi-layer gauges): the
// distinct years of the surveys, the month-days of the year chosen and the
// surveys of the day chosen, each time entry carrying its survey's date. The
// entries are made from the instrument's surveys and made again only when
// their dates or the date format changed.

#include "common/TypeModule.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;

class DepthSurveyDates {
public:
    DepthSurveyDates(QComboBox& years, QComboBox& days, QComboBox& times);

    // Takes the survey dates (any survey type with a SurveyDate, in survey
    // order). The comparison runs in place, so asking again within one step
    // costs one pass and no copy.
    template <class Survey>
    void Use(const std::vector<Survey>& surveys)
    {
        Use(surveys, surveys.size());
    }
    // The first `count` surveys only: a record that keeps a spare survey
    // behind its last one.
    template <class Survey>
    void Use(const std::vector<Survey>& surveys, size_t count)
    {
        count = std::min(count, surveys.size());
        bool same = lists_.format == CurrentDateFormat && lists_.dates.size() == count;
        for (size_t i = 0; same && i < count; ++i)
            same = lists_.dates[i] == surveys[i].SurveyDate;
        if (same)
            return;
        std::vector<double> dates;
        dates.reserve(count);
        for (size_t i = 0; i < count; ++i)
            dates.push_back(surveys[i].SurveyDate);
        Build(std::move(dates));
    }

    // A year was chosen: the day list follows; unless `keep`, its first day
    // and that day's first survey are chosen.
    void YearChosen(bool keep);
    // The same among the first `count` of `surveys` (Use); with no surveys,
    // the instrument gone, the day list empties.
    template <class Survey>
    void YearChosenAmong(const std::vector<Survey>* surveys, bool keep, size_t count = SIZE_MAX)
    {
        if (!surveys)
            return ClearBelow(years_);
        Use(*surveys, count);
        YearChosen(keep);
    }
    // A day was chosen: the time list follows; unless `keep`, its first
    // survey is chosen.
    void DayChosen(bool keep);
    // The same among all `surveys`; with none the time list empties.
    template <class Survey>
    void DayChosenAmong(const std::vector<Survey>* surveys, bool keep)
    {
        if (!surveys)
            return ClearBelow(days_);
        Use(*surveys);
        DayChosen(keep);
    }
    // Chooses the entries of a survey date in the three lists without
    // reporting a choice.
    void Select(double date);
    // Empties the three lists.
    void Clear();
    // The date of the survey the lists name; NoDate when they name none.
    double ChosenDate() const;
    // Whether the lists were made from `count` surveys, survey `i` dated
    // `date`: a step to a neighbour then needs only Select, not a new Use.
    bool Holds(size_t count, int32_t i, double date) const
    {
        return lists_.format == CurrentDateFormat && lists_.dates.size() == count && i >= 0
            && size_t(i) < count && lists_.dates[size_t(i)] == date;
    }

    // A survey was chosen through the lists (by YearChosen or DayChosen).
    std::function<void()> SurveyChosen;

private:
    struct Lists {
        std::vector<double> dates;
        int16_t format = -1;
        QStringList years;
        // Per year its days' texts, written when the year is first shown, and a date of each day.
        std::vector<QStringList> days;
        std::vector<std::vector<double>> dayDates;
        std::vector<std::vector<std::vector<int32_t>>> surveys;
        QStringList times;
        // Per survey: its year, its day within the year and its entry within the day.
        struct Place {
            int32_t year, day, entry;
        };
        std::vector<Place> places;
    };
    void Build(std::vector<double> dates);
    // Empties the list that follows `list`: the days after the years, the times after the days.
    void ClearBelow(QComboBox& list);
    // The month-day texts of year `y`.
    const QStringList& DaysOf(qsizetype y);
    void ShowDays(qsizetype y, bool keep);
    void ShowTimes(qsizetype y, qsizetype d, bool keep);
    // The survey of exactly that date; -1 when none.
    int32_t SurveyOf(double date) const;

    QComboBox& years_;
    QComboBox& days_;
    QComboBox& times_;
    Lists lists_;
    // The entries last given to the year and the day lists.
    QStringList shownYears_;
    QStringList shownDays_;
};

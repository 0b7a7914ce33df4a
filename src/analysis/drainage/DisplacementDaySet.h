#pragma once

#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

// The displacement days of one period, kept by calendar day: a reading taken
// at any time of a day marks the whole day. The days are held as the number
// yyyyMMdd, the day key without its text, so that the tally's look-up of
// every day of every period formats nothing.
class DisplacementDaySet {
public:
    // "yyyyMMdd" followed by "D"; empty for a date the calendar cannot show.
    static QString Key(double date);

    void Add(double date);
    bool Contains(double date) const;
    bool HasKey(const QString& key) const;
    void Clear() { days_.clear(); }

private:
    static std::optional<int32_t> DayOf(double date);

    QSet<int32_t> days_;
};

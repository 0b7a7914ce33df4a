#pragma once

#include <QSet>
#include <QString>

// The displacement days of one period, kept by calendar day: a reading taken
// at any time of a day marks the whole day.
class DisplacementDaySet {
public:
    // "yyyyMMdd" followed by "D"; empty for a date the calendar cannot show.
    static QString Key(double date);

    void Add(double date);
    bool Contains(double date) const { return HasKey(Key(date)); }
    bool HasKey(const QString& key) const { return !key.isEmpty() && keys_.contains(key); }
    void Clear() { keys_.clear(); }

private:
    QSet<QString> keys_;
};

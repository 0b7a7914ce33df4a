#pragma once

// How the entry-window core reaches one instrument's readings. A kind
// supplies an adapter over its record (PointsEntryRecord.h does it for records
// that keep `Points` with one spare reading after the last); the core calls
// Find before every operation, as the record may have gone or been reloaded.
// Reading i (from 0) shows in grid row i + 1.

#include <QString>

#include <cstdint>
#include <vector>

class EntryRecord {
public:
    virtual ~EntryRecord() = default;

    // Looks the instrument up by its name, reading its readings first when they
    // are kept on demand; false when it is gone or cannot be read.
    virtual bool Find() = 0;
    // The instrument was renamed while its window is open: look it up by `name` from now on.
    virtual void Rename(const QString& name) = 0;

    virtual int32_t Count() const = 0;
    // With n above the count: grows to n readings, the new ones empty.
    // Otherwise (n ignored): drops the empty readings at the end.
    virtual void Resize(int32_t n) = 0;

    virtual double Date(int32_t i) const = 0;
    virtual void SetDate(int32_t i, double date) = 0;
    // Value `v` of the reading as the grid shows and takes it (an adapter may
    // add an offset); MissingValue when missing, both ways.
    virtual double Value(int32_t i, int v) const = 0;
    virtual void SetValue(int32_t i, int v, double value) = 0;
    virtual QString Comment(int32_t i) const = 0;
    virtual void SetComment(int32_t i, const QString& text) = 0;
    // Copies every field of reading `from` onto reading `to`.
    virtual void CopyReading(int32_t from, int32_t to) = 0;
    // Makes the reading empty: no date, every value missing, no comment.
    virtual void ClearReading(int32_t i) = 0;
    // Moves reading `from` to position `to`, the readings between moving by one.
    virtual void MoveReading(int32_t from, int32_t to) = 0;
    // Puts the readings in the order given: new reading k is old reading order[k];
    // `order` covers the first order.size() readings.
    virtual void Reorder(const std::vector<int32_t>& order) = 0;

    // Flags the instrument for the next save and as edited in this window.
    virtual void MarkModified() = 0;
    // The input interval: 0 day, 1 hour, 2 minute, 3 second.
    virtual int16_t InputInterval() const = 0;
    // Changed since its window opened.
    virtual bool Edited() const = 0;
    virtual void SetEdited(bool edited) = 0;
    // Raises the change counter that the figures compare with their drawing caches.
    virtual void RaiseRevision() = 0;
};

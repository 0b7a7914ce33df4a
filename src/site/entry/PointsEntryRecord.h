#pragma once

#include "common/Values.h"
#include "site/entry/EntryRecord.h"

#include <QString>

#include <algorithm>
#include <utility>

// An EntryRecord over a record table whose records keep their readings in
// `Points` (one spare, empty reading after the last counted one). `Traits` says
// how:
//
//   using Record = ...; using Point = ...;
//   static std::vector<Record>& Table();
//   static int32_t Find(const QString& name, bool load);   the kind's look-up
//   static void Resize(Record&, int32_t n);                 the kind's ResizePoints
//   static void Mark(Record&);                              the kind's MarkModified
//   static int32_t& Count(Record&);
//   static int16_t Interval(const Record&);
//   static bool& Edited(Record&);
//   static int32_t& Revision(Record&);
//   static double& DateOf(Point&);
//   static QString& CommentOf(Point&);
//   static double GetValue(const Record&, const Point&, int v);
//   static void SetValue(const Record&, Point&, int v, double value);
template <class Traits>
class PointsEntryRecord : public EntryRecord {
public:
    using Record = typename Traits::Record;
    using Point = typename Traits::Point;

    explicit PointsEntryRecord(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    // The record found last; valid only after Find answered true.
    Record& Rec() const { return Traits::Table()[size_t(index_)]; }

    void Rename(const QString& name) override { name_ = name; }
    bool Find() override
    {
        index_ = LookUp();
        return index_ >= 0 && size_t(index_) < Traits::Table().size();
    }
    int32_t Count() const override { return Traits::Count(Rec()); }
    void Resize(int32_t n) override { Traits::Resize(Rec(), n); }
    double Date(int32_t i) const override { return Valid(i) ? Traits::DateOf(At(i)) : NoDate; }
    void SetDate(int32_t i, double date) override
    {
        if (Valid(i))
            Traits::DateOf(At(i)) = date;
    }
    double Value(int32_t i, int v) const override { return Valid(i) ? Traits::GetValue(Rec(), At(i), v) : MissingValue; }
    void SetValue(int32_t i, int v, double value) override
    {
        if (Valid(i))
            Traits::SetValue(Rec(), At(i), v, value);
    }
    QString Comment(int32_t i) const override { return Valid(i) ? QString(Traits::CommentOf(At(i))) : QString(); }
    void SetComment(int32_t i, const QString& text) override
    {
        if (Valid(i))
            Traits::CommentOf(At(i)) = text;
    }
    void CopyReading(int32_t from, int32_t to) override
    {
        if (Valid(from) && Valid(to))
            At(to) = At(from);
    }
    void ClearReading(int32_t i) override
    {
        if (Valid(i))
            At(i) = Point{};
    }
    void MoveReading(int32_t from, int32_t to) override
    {
        if (!Valid(from) || !Valid(to) || from == to)
            return;
        auto& points = Rec().Points;
        const auto first = points.begin();
        if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
        else
            std::rotate(first + to, first + from, first + from + 1);
    }
    void Reorder(const std::vector<int32_t>& order) override
    {
        auto& points = Rec().Points;
        if (order.size() > points.size())
            return;
        std::vector<Point> sorted;
        sorted.reserve(order.size());
        for (int32_t k : order)
            sorted.push_back(std::move(points[size_t(k)]));
        std::move(sorted.begin(), sorted.end(), points.begin());
    }
    void MarkModified() override { Traits::Mark(Rec()); }
    int16_t InputInterval() const override { return Traits::Interval(Rec()); }
    bool Edited() const override { return Traits::Edited(Rec()); }
    void SetEdited(bool edited) override { Traits::Edited(Rec()) = edited; }
    void RaiseRevision() override { ++Traits::Revision(Rec()); }

protected:
    // The record's index in the table, loading it when kept on demand; -1 when
    // gone. A kind whose names are unique only within a sub-kind narrows it.
    virtual int32_t LookUp() const { return Traits::Find(name_, true); }

private:
    bool Valid(int32_t i) const { return i >= 0 && size_t(i) < Rec().Points.size(); }
    Point& At(int32_t i) const { return Rec().Points[size_t(i)]; }

    QString name_;
    int32_t index_ = -1;
};

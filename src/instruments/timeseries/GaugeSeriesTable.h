#pragma once

// What every time-series kind's module does with its table by name or index:
// adding, removing, finding with loading on demand, marking changed, the
// searches by date and opening the entry window. `Kind` describes one kind:
//
//   using Record = ...;                           the kind's record
//   static constexpr int16_t Code;                its InstrumentKind
//   static constexpr EditFormKind Pool;           its entry windows
//   static constexpr bool DatesByInterval;        dates compared within the
//                                                 record's input interval (else exactly)
//   static std::vector<Record>& Table();
//   static constexpr auto Clear;                  empties a new record: void(Record&)
//   static constexpr auto Read;                   the module's body reader:
//                                                 bool(BinaryReader&, Record&, version, path)

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/GaugeSeriesWindows.h"
#include "site/InstrumentHooks.h"

namespace GaugeSeries {

template <class Kind>
struct KindTable {
    using Record = typename Kind::Record;
    using Fields = RecordFields<Record>;

    static std::vector<Record>& Table() { return Kind::Table(); }

    // Appends an empty record named `name` (not checked here) to the table and
    // OpenGenba's list; its index, -1 when the site holds the most it can.
    static int32_t New(const QString& name) { return NewGauge(Table(), Kind::Code, name, Kind::Clear); }

    static void RemoveRowAt(int32_t index) { RemoveRow(Table(), Kind::Code, index); }

    static bool CheckName(const QString& name, int32_t index) { return CheckNameUnique(Table(), name, index); }

    // Reads the rest of a record kept on demand; true when whole afterwards.
    static bool EnsureLoadedAt(int32_t index)
    {
        if (!IsValidIndex(Table(), index))
            return false;
        // A file that became another kind's since the site was opened is refused.
        const QString signature = KindDataSignature(Kind::Code);
        return EnsureLoaded(Table()[size_t(index)], Kind::Read, signature);
    }

    // The first record of exactly that name; with `load` its readings are read
    // first when kept on demand (-1 when that fails).
    static int32_t Find(const QString& name, bool load)
    {
        const int32_t index = FindByName(Table(), name);
        if (index >= 0 && load && !EnsureLoadedAt(index))
            return -1;
        return index;
    }

    // Removes the record (read first when kept on demand) and unloads its
    // window. False when there is no such record or its file cannot be read;
    // nothing is removed then.
    static bool Remove(const QString& name)
    {
        const int32_t index = Find(name, true);
        if (index < 0)
            return false;
        RemoveRowAt(index);
        const int32_t slot = GaugeSeriesWindows::Find(Kind::Pool, name);
        if (slot > 0)
            GaugeSeriesWindows::Unload(Kind::Pool, slot);
        return true;
    }

    // Flags the record for the next save and as edited, tells the correlation
    // figures that sample it and marks the site changed.
    static void MarkModified(Record& record)
    {
        Fields::Unsaved(record) = true;
        Fields::Edited(record) = true;
        if (InstrumentHooks::SetRecalcNeedByKeiki)
            InstrumentHooks::SetRecalcNeedByKeiki(Kind::Code, record.Header.Name);
        GenbaModule::SetGenbaChanged();
    }

    // NoDate for a bad index or position or an unreadable record.
    static double PointDate(int32_t index, int32_t i)
    {
        if (!IsValidIndex(Table(), index) || i < 0)
            return NoDate;
        if (FileModule::LoadDynaActive && !EnsureLoadedAt(index))
            return NoDate;
        return DateAt(Table()[size_t(index)], i);
    }

    // The reading's date in the site's date format, with "hh:nn" after a blank
    // for an hourly or finer interval; empty when there is none.
    static QString FormatPointDate(int32_t index, int32_t i)
    {
        const double date = PointDate(index, i);
        if (date == NoDate)
            return {};
        QString text = TypeModule::FormatDateOrBlank(date, NoDate, OpenGenba.DateFormat);
        if (Table()[size_t(index)].InpType >= 1 && !text.isEmpty())
            text += QLatin1Char(' ') + TypeModule::FormatDateOrBlank(date, NoDate, 70);
        return text;
    }

    // The position of the reading at `date`, -1 when none.
    static int32_t PointAtDate(double date, int32_t index)
    {
        if (!IsValidIndex(Table(), index) || IsNoDate(date))
            return -1;
        // Loaded once here, so that an unreadable file is not tried for every probe.
        if (FileModule::LoadDynaActive && !EnsureLoadedAt(index))
            return -1;
        const Record& record = Table()[size_t(index)];
        if constexpr (Kind::DatesByInterval) {
            const int16_t interval = int16_t(record.InpType);
            return FindAtDate(
                record, date, [interval](double a, double b) { return TypeModule::IsSameDate(a, b, interval); },
                [interval](double d) { return TypeModule::IsSameDate(d, NoDate, interval); });
        } else {
            return FindAtDate(
                record, date, [](double a, double b) { return a == b; }, [](double d) { return d == NoDate; });
        }
    }

    // The nearest reading at or before (backward) or at or after (forward) the
    // date, within 1E-8 day; -1 when none.
    static int32_t PointNearDate(int32_t index, double date, bool backward)
    {
        if (!IsValidIndex(Table(), index))
            return -1;
        if (FileModule::LoadDynaActive && !EnsureLoadedAt(index))
            return -1;
        return FindNearDate(Table()[size_t(index)], date, backward);
    }

    // Earliest and latest reading dates; both NoDate when there is none.
    static void DataTermAt(int32_t index, double& first, double& last)
    {
        first = NoDate;
        last = NoDate;
        if (!IsValidIndex(Table(), index))
            return;
        if (FileModule::LoadDynaActive && !EnsureLoadedAt(index))
            return;
        DataTerm(Table()[size_t(index)], first, last);
    }

    static int32_t AllocWindow() { return GaugeSeriesWindows::Alloc(Kind::Pool); }
    static int32_t FindWindow(const QString& name) { return GaugeSeriesWindows::Find(Kind::Pool, name); }

    // Opens an entry window on the record or brings its open one to the front.
    static void OpenWindow(int32_t index)
    {
        if (IsValidIndex(Table(), index))
            GaugeSeriesWindows::Open(Kind::Pool, Kind::Code, Table()[size_t(index)].Header.Name);
    }

private:
    // A date that names no reading: for the kinds compared by interval, any
    // date within the hour of NoDate.
    static bool IsNoDate(double date)
    {
        if constexpr (Kind::DatesByInterval)
            return TypeModule::IsSameDate(date, NoDate, IntervalHour);
        else
            return date == NoDate;
    }
};

} // namespace GaugeSeries

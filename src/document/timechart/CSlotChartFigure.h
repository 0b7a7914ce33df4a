#pragma once

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "document/timechart/CTimeChartFigure.h"
#include "document/timechart/TimeChartLegend.h"
#include "document/timechart/TimeChartSlots.h"
#include "document/timechart/TimeChartSeries.h"
#include "document/timechart/TimeChartTerm.h"
#include "drawing/SaveDXFModule.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

// A chart of up to 100 instruments of one kind, one slot each: the slots and
// the loops the chart runs over them and the store its instruments live in.
// A kind describes its store with a small traits type:
//
//   struct Store {
//       using Record = ...;
//       // The index of the named instrument in the store, read from disk
//       // first when kept there; -1 when there is none.
//       static int32_t Find(const QString& name);
//       static const Record& At(int32_t index);
//       static int64_t Revision(const Record&);     // its change counter
//       static int64_t ReadingCount(const Record&);
//       static int16_t InputInterval(const Record&);
//       // The first and last reading date of instrument `index`.
//       static void DataTerm(int32_t index, double& first, double& last);
//       // The name a slot's line and legend row carry.
//       static QString Label(const TimeChartSlot& slot);
//   };
class CSlotChartFigure : public CTimeChartFigure {
public:
    static constexpr int16_t SlotCount = TimeChartSlots::Count;

    // Slot members; an index outside 0 to 99 throws std::out_of_range.
    QString Data(int16_t index) const { return slots_.At(index).data; }
    void SetData(int16_t index, const QString& name) { slots_.At(index).data = name; }
    int16_t LStyle(int16_t index) const { return slots_.At(index).style; }
    void SetLStyle(int16_t index, int16_t value) { slots_.At(index).style = value; }
    int16_t LThick(int16_t index) const { return slots_.At(index).thick; }
    void SetLThick(int16_t index, int16_t value) { slots_.At(index).thick = value; }
    int16_t lColor(int16_t index) const { return slots_.At(index).colour; }
    void SetlColor(int16_t index, int16_t value) { slots_.At(index).colour = value; }
    int16_t LMark(int16_t index) const { return slots_.At(index).mark; }
    void SetLMark(int16_t index, int16_t value) { slots_.At(index).mark = value; }

protected:
    // The instrument a slot plots; none for an empty name or one that finds nothing.
    template <class Store>
    static const typename Store::Record* Plotted(const QString& name)
    {
        if (name.isEmpty())
            return nullptr;
        const int32_t index = Store::Find(name);
        return index >= 0 ? &Store::At(index) : nullptr;
    }

    // The sum of the change counters of the plotted instruments.
    template <class Store>
    int32_t SlotCacheNo() const
    {
        int64_t sum = 0;
        for (const TimeChartSlot& slot : slots_) {
            if (const auto* record = Plotted<Store>(slot.data))
                sum += Store::Revision(*record);
        }
        return int32_t(sum);
    }

    // The size a recording reserves: 10, and k per reading and 10 more for
    // each plotted instrument.
    template <class Store>
    int32_t SlotCacheDataNum(int32_t k) const
    {
        int64_t size = 10;
        for (const TimeChartSlot& slot : slots_) {
            if (const auto* record = Plotted<Store>(slot.data))
                size += int64_t(k) * Store::ReadingCount(*record) + 10;
        }
        return int32_t(std::clamp<int64_t>(size, 0, INT32_MAX));
    }

    // The first and last reading date over the slots' instruments (NoDate in
    // both without any).
    template <class Store>
    void SlotDataTerm(double& start, double& end) const
    {
        start = NoDate;
        end = NoDate;
        for (const TimeChartSlot& slot : slots_) {
            if (slot.data.isEmpty())
                continue;
            const int32_t index = Store::Find(slot.data);
            if (index < 0)
                continue;
            double first = NoDate;
            double last = NoDate;
            Store::DataTerm(index, first, last);
            TimeChartTerm::Widen(start, end, first, last, Store::InputInterval(Store::At(index)));
        }
    }

    // A legend row for each slot whose instrument is found, in slot order,
    // with the slot's pen, mark and hatch and the text `text(slot)` gives.
    template <class Store, class Text>
    std::vector<TimeChartLegendRow> PlottedLegendRows(Text text) const
    {
        std::vector<TimeChartLegendRow> rows;
        for (const TimeChartSlot& slot : slots_) {
            if (Plotted<Store>(slot.data))
                rows.push_back({{slot.style, slot.thick, slot.colour, slot.mark, LSize}, slot.hatch, text(slot)});
        }
        return rows;
    }

    // The legend of the plotted slots, each row named by Store::Label.
    template <class Store>
    void DrawSlotLegend(CViewInfo& view, double rate, double x, bool bars) const
    {
        TimeChartLegend::Draw(view, rate, x, Top(), DeFont, PlottedLegendRows<Store>(&Store::Label), bars);
    }

    // A line for each plotted slot, in slot order: `makeLine(index, slot,
    // record, line)` gives its points and placing, false when the slot draws
    // nothing; the slot's pen and mark and its name at the line's end (when
    // there is no legend column) complete it. Then the CAD shape is flushed and
    // the recording, when this pass records, ended.
    template <class Store, class MakeLine>
    void DrawSlotLines(CViewInfo& view, const CGraphInfo& graph, double rate, const TimeChartPlot& plot,
                       CDrawCache* recording, MakeLine makeLine)
    {
        for (int16_t i = 0; i < SlotCount; ++i) {
            const TimeChartSlot& slot = slots_.At(i);
            const auto* record = Plotted<Store>(slot.data);
            if (!record)
                continue;
            TimeChartLine line;
            if (!makeLine(i, slot, *record, line))
                continue;
            line.label = Store::Label(slot);
            line.drawLabel = graph.WidthLegend() == 0.0;
            TimeChartSeries::DrawLine(view, rate, plot, {slot.style, slot.thick, slot.colour, slot.mark, LSize}, line,
                                      LineKessokuType, DeFont, recording);
        }
        SaveDXFModule::FlushCadShape(view);
        if (recording)
            cache_.CacheEnd();
    }

    // Appends what a slot's lines look like to what a recording depends on.
    static void AppendSlotLooks(std::vector<double>& from, const TimeChartSlot& slot);

    TimeChartSlots slots_;
};

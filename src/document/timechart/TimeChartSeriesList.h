#pragma once

#include "drawing/DrawDefine.h"

#include <QGroupBox>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLayout;
class QLabel;
class QPushButton;

// The hundred series of a chart of several instruments, ten at a time: each
// row chooses an instrument of the chart's kind (or "なし") and the series'
// colour, line style and mark, and where the chart draws bars its hatch;
// "▲" and "▼" move the rows by half their number; a kind may add a column
// choosing what each series plots. Holds the series settings of the dialog's
// working state.
class TimeChartSeriesList : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int16_t SeriesCount = 100;
    static constexpr int16_t Rows = 10;
    static constexpr int16_t PageStep = 5;
    static constexpr int16_t LastTopRow = SeriesCount - Rows;

    explicit TimeChartSeriesList(QWidget* parent = nullptr);

    std::array<QString, SeriesCount> SeriesName;
    std::array<int16_t, SeriesCount> SeriesColor{};
    std::array<int16_t, SeriesCount> SeriesStyle{}; // line-style codes
    std::array<int16_t, SeriesCount> SeriesMark{};
    // Kept only where the list has the hatch column.
    std::array<int16_t, SeriesCount> SeriesHatch{};
    // What each series plots of its instrument, for kinds with a value column.
    std::array<int32_t, SeriesCount> SeriesValue{};

    // Every slot's instrument, line style, colour and mark, and its hatch
    // where the chart keeps one, taken from a chart of a hundred slots...
    template <class Chart>
    void TakeSlotsFrom(const Chart& chart);
    // ...and written back into it.
    template <class Chart>
    void PutSlotsInto(Chart& chart) const;

    // The lookup of a name (with loading on demand) to its table index, -1
    // when it is no instrument of the kind.
    using FindRoutine = int32_t (*)(const QString& name);

    // The instruments of the kind in table order, and their lookup.
    void SetInstruments(const QStringList& names, FindRoutine find);
    // The heading of the instrument column ("計器名" unless told).
    void SetNameHeading(const QString& heading);
    // Adds the hatch column of bar charts before the mark column; call before Load.
    void AddHatchColumn();
    // Bars take the hatch column and lines the mark column; the other is off.
    void SetBarStyle(bool bars);
    // Adds the column that chooses what each series plots, after the
    // instrument; an item's position is the stored value. Call before Load.
    void AddValueColumn(const QString& heading, const QStringList& items, const QString& headName);
    // Fills the lists and shows the rows from series 1 on.
    void Load();
    int16_t TopRow() const { return topRow_; }
    void PageNext();
    void PagePrevious();

    // Runs after the user chose an instrument in a row.
    std::function<void()> InstrumentChanged;
    // The same with the row (0 to Rows - 1), before InstrumentChanged.
    std::function<void(int16_t row)> InstrumentChosenInRow;
    // Runs after the rows were filled for a new TopRow (loading and paging).
    std::function<void()> RowsShown;

    // A kind's own column after the mark column: its heading and one widget a row.
    void AddRowColumn(QLabel* heading, const std::array<QWidget*, Rows>& cells);
    // A kind's own controls inside the frame, below the rows.
    void AddFooter(QLayout* footer);

    // For a kind whose first column lists something of its own (a depth
    // list): Load leaves that column's items alone, showing rows leaves its
    // selection to RowsShown, and a choice in it only runs InstrumentChosenInRow
    // and InstrumentChanged. Call before Load.
    void SetFirstColumnOwnedByKind() { kindOwnsFirstColumn_ = true; }
    QComboBox* FirstColumn(int16_t row) const { return ExCombo3.at(size_t(row)); }
    // Every row's controls and the column heads on or off; the mark head
    // follows only when `withMarkHead`.
    void EnableRows(bool enabled, bool withMarkHead);

private:
    void ShowRows();
    void InstrumentChosen(int16_t row);

    QStringList names_;
    FindRoutine find_ = nullptr;
    int16_t topRow_ = 0;
    std::array<QLabel*, Rows> Label6{};
    std::array<QComboBox*, Rows> ExCombo3{};
    std::array<QComboBox*, Rows> ExCombo4{};
    std::array<QComboBox*, Rows> ExCombo5{};
    std::array<QComboBox*, Rows> ExCombo6{};     // marks, or hatches with the hatch column
    std::array<QComboBox*, Rows> ExComboMark{};  // marks with the hatch column
    QLabel* Label8 = nullptr;
    std::array<QLabel*, 2> colourAndStyleHeads_{}; // Label9, Label10
    bool kindOwnsFirstColumn_ = false;
    QLabel* LblHat = nullptr;
    QLabel* LblMark = nullptr;
    std::array<QComboBox*, Rows> ExCombo7{}; // the value column, when added
    QStringList valueItems_;
    QPushButton* ComBefore;
    QPushButton* ComNext;
};

template <class Chart>
void TimeChartSeriesList::TakeSlotsFrom(const Chart& chart)
{
    for (int16_t i = 0; i < SeriesCount; ++i) {
        SeriesName[size_t(i)] = chart.Data(i);
        SeriesStyle[size_t(i)] = DrawDefine::PenPartsToLineStyle(chart.LThick(i), chart.LStyle(i));
        SeriesColor[size_t(i)] = chart.lColor(i);
        if constexpr (requires { chart.HStyle(i); })
            SeriesHatch[size_t(i)] = chart.HStyle(i);
        SeriesMark[size_t(i)] = chart.LMark(i);
    }
}

template <class Chart>
void TimeChartSeriesList::PutSlotsInto(Chart& chart) const
{
    for (int16_t i = 0; i < SeriesCount; ++i) {
        chart.SetData(i, SeriesName[size_t(i)]);
        int16_t thick = 0;
        int16_t pattern = 0;
        DrawDefine::LineStyleToPenParts(SeriesStyle[size_t(i)], thick, pattern);
        chart.SetLThick(i, thick);
        chart.SetLStyle(i, pattern);
        chart.SetlColor(i, SeriesColor[size_t(i)]);
        if constexpr (requires { chart.SetHStyle(i, int16_t(0)); })
            chart.SetHStyle(i, SeriesHatch[size_t(i)]);
        chart.SetLMark(i, SeriesMark[size_t(i)]);
    }
}

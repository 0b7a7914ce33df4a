#pragma once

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
// colour, line style and mark; "▲" and "▼" move the rows by half their
// number. Holds the series settings of the dialog's working state.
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

    // The lookup of a name (with loading on demand) to its table index, -1
    // when it is no instrument of the kind.
    using FindRoutine = int32_t (*)(const QString& name);

    // The instruments of the kind in table order, and their lookup.
    void SetInstruments(const QStringList& names, FindRoutine find);
    // Fills the lists and shows the rows from series 1 on.
    void Load();
    int16_t TopRow() const { return topRow_; }
    void PageNext();
    void PagePrevious();

    // Runs after the user chose an instrument in a row.
    std::function<void()> InstrumentChanged;
    // Runs after the rows were filled for a new TopRow (loading and paging).
    std::function<void()> RowsShown;

    // The heading of the instrument column, "計器名" unless a kind names it.
    void SetInstrumentHeading(const QString& text);
    // A kind's own column after the mark column: its heading and one widget a row.
    void AddRowColumn(QLabel* heading, const std::array<QWidget*, Rows>& cells);
    // A kind's own controls inside the frame, below the rows.
    void AddFooter(QLayout* footer);

private:
    void ShowRows();
    void InstrumentChosen(int16_t row);

    QStringList names_;
    FindRoutine find_ = nullptr;
    int16_t topRow_ = 0;
    QLabel* Label8;
    std::array<QLabel*, Rows> Label6{};
    std::array<QComboBox*, Rows> ExCombo3{};
    std::array<QComboBox*, Rows> ExCombo4{};
    std::array<QComboBox*, Rows> ExCombo5{};
    std::array<QComboBox*, Rows> ExCombo6{};
    QPushButton* ComBefore;
    QPushButton* ComNext;
};

#pragma once

#include "platform/grid/SpreadTextStore.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What a cell offers the user: a text box, a number box with a range, a check box
// (text "1" ticked, "0" not), a push button or a list to pick one entry of (the
// cell's text is the entry's text; a typed text that is no entry is refused).
struct SpreadCellType {
    enum Kind { Edit, Number, CheckBox, Button, ComboBox };
    Kind kind = Edit;
    int maxLength = 0; // Edit: 0 for no limit
    double minimum = -1e15; // Number
    double maximum = 1e15;
    int decimals = 0;
    QString buttonText; // Button
    QStringList items; // ComboBox
};

// Cell settings given for the whole grid, a row, a column or one cell; what a
// cell shows is the most specific setting given (cell, then row, then column,
// then grid).
struct SpreadCellStyle {
    std::optional<bool> locked;
    QColor backColor; // invalid: not given
    QColor foreColor;
    std::optional<bool> bold;
    std::optional<SpreadCellType> type;
    int alignment = 0; // Qt::Alignment of the text; 0: not given
};

enum class SpreadStyleField { Lock, BackColor, ForeColor, Bold, Type, Align };

// The grid's table: the texts of rows and columns counted from 1 (column headers
// in row 0, row headers in column 0) in compact column stores, and the cell
// settings. Rows and columns of the Qt model count from 0 (model row r is grid row r + 1).
class SpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SpreadModel(QObject* parent = nullptr);

    int32_t MaxRows() const { return m_maxRows; }
    int32_t MaxCols() const { return int32_t(m_columns.size()); }
    void SetMaxRows(int32_t rows);
    void SetMaxCols(int32_t cols);

    // Row 0 is the column header, column 0 the row header. Cells outside the grid
    // read as empty and ignore writes.
    QString Text(int32_t col, int32_t row) const;
    bool HasText(int32_t col, int32_t row) const;
    void SetText(int32_t col, int32_t row, const QString& text);
    void ClearTexts(int32_t col, int32_t row, int32_t col2, int32_t row2);
    void MoveBlock(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t destCol, int32_t destRow);
    int32_t DataRowCount() const;
    // Puts rows 1 .. MaxRows in the order of the column's texts: numbers by
    // value before other texts (after them when descending), empty cells
    // last, equal ones as they stood.
    // Whole rows move: texts, ticks, row and cell settings and pictures; the
    // row headers stay where they are.
    void SortRows(int32_t col, bool ascending);

    // A picture shown in the cell beside its text; a null image removes it.
    void SetPicture(int32_t col, int32_t row, const QImage& picture);
    QImage Picture(int32_t col, int32_t row) const;

    // col or row -1: the whole row, column or (both -1) grid.
    void SetStyle(int32_t col, int32_t row, SpreadStyleField field, const SpreadCellStyle& value);
    SpreadCellStyle Style(int32_t col, int32_t row) const;
    void SetLockBackColor(const QColor& color);
    QColor LockBackColor() const { return m_lockBackColor; }

    // While off, cell writes send no change notices; switching back on refreshes everything.
    void SetNotify(bool on);

    size_t StorageBytes() const;

signals:
    // The user changed a cell through the view (an edit or a tick).
    void CellEdited(int32_t col, int32_t row);

public:

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static quint64 Key(int32_t col, int32_t row) { return (quint64(uint32_t(col)) << 32) | uint32_t(row); }
    void NotifyCells(int32_t col, int32_t row, int32_t col2, int32_t row2);
    // Row 0 or column 0.
    void SetHeaderText(int32_t col, int32_t row, const QString& text);

    std::vector<SpreadTextStore> m_columns;
    std::vector<std::optional<QString>> m_columnHeaders; // unset: letters
    QHash<int32_t, QString> m_rowHeaders;
    // Model rows whose header text was written while notices were off.
    struct RowRange {
        int32_t first = INT32_MAX;
        int32_t last = -1;
    };
    RowRange m_rowHeadersChanged;
    int32_t m_maxRows = 0;

    SpreadCellStyle m_gridStyle;
    std::vector<SpreadCellStyle> m_columnStyles;
    QHash<int32_t, SpreadCellStyle> m_rowStyles;
    QHash<quint64, SpreadCellStyle> m_cellStyles;
    QHash<quint64, QImage> m_pictures;
    QColor m_lockBackColor;
    bool m_notify = true;
};

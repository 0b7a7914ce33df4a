#pragma once

#include <QColor>
#include <QHash>
#include <QHeaderView>

#include <cstdint>
#include <map>
#include <vector>

// The column header of the grid in one or more rows. The first row shows the
// model's header texts, further rows texts of their own; a span joins the
// cells of consecutive sections (and rows) into one that shows the first
// cell's text. With one row and no spans it draws as a plain header.
class SpreadHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit SpreadHeaderView(QWidget* parent);

    int Rows() const { return int(m_rows.size()); }
    // Rows of at least the height of one row of text each.
    void SetRows(int rows);
    // Sections count from 0 here.
    void SetText(int section, int row, const QString& text);
    QString Text(int section, int row) const;
    void AddSpan(int section, int row, int sections, int rows);
    // Removes every span and the texts of the rows below the first.
    void ClearCells();
    // The cell that covers the section in the row: its first section and row and its size.
    struct Cell {
        int section, row, sections, rows;
    };
    Cell CellAt(int section, int row) const;
    void SetShade(const QColor& color) { m_shade = color; }

    // One row and no spans: drawn as a plain header.
    bool IsPlain() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Span {
        int sections, rows;
    };
    struct Row {
        QHash<int, QString> texts;
        std::map<int, Span> spans; // by first section
    };
    // The lines of the tallest text standing in one header row alone.
    int RowLines(int row) const;
    // The top of each header row and the bottom of the last in the viewport:
    // rows share the height by the lines of their texts.
    std::vector<int> RowEdges() const;
    void PaintCell(QPainter& painter, const Cell& cell, const std::vector<int>& edges) const;

    std::vector<Row> m_rows{1};
    QColor m_shade;
};

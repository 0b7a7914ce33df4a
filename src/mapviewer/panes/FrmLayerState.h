#pragma once

#include "mapviewer/request/RequestRecords.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class CSpread7U;
class QGroupBox;
class QLabel;

// The body of the layer state pane: every point of the request's parts in a
// grid (kind, name, a shown tick, coordinate type and zone, coordinates), and
// beside it the notice of the background map in use. The ticks write straight
// into the frame's parts table; the pane keeps no copy of the instruments.
class FrmLayerState : public QWidget {
    Q_OBJECT
public:
    // The grid's columns, counted from 1.
    enum Column : int32_t {
        KindColumn = 1,
        NameColumn = 2,
        ShownColumn = 3,
        ReferTypeColumn = 4,
        ZoneColumn = 5,
        LatitudeColumn = 6,
        LongitudeColumn = 7,
        PlaneXColumn = 8,
        PlaneYColumn = 9,
        KeyColumn = 10,
    };

    explicit FrmLayerState(QWidget* parent = nullptr);
    ~FrmLayerState() override;

    // The frame's parts table, or null; the pane only lends it.
    void SetPartsTable(PartsTable* parts) { parts_ = parts; }
    PartsTable* GetPartsTable() const { return parts_; }

    // Shows the coordinate columns that the list's coordinate type uses.
    void SetupColumns();
    // One row per point of every part.
    void FillGrid();

    void SetNoticeText(const QString& text);
    QString NoticeText() const;
    // The notice of a background map kind (0 to 5); empty for any other. The
    // address of the tile service's list page goes onto two lines before its
    // last path element.
    static QString NoticeForKind(int kind, const QString& listPageAddress);

    // Writes a narrow text of the Japanese code page as the cell's text.
    static void SetCell(CSpread7U& grid, int32_t col, int32_t row, const std::string& text);

    CSpread7U& Grid() const { return *grid_; }

    // As wide as it was laid out, and as tall as the notice's box needs.
    QSize sizeHint() const override;

signals:
    // A point's shown flag changed in the parts table: the map wants redrawing.
    void PartVisibilityChanged();
    // The user clicked the notice.
    void NoticeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnShownChanged(int32_t col, int32_t row);
    void LayoutControls();
    // Widens a column so that the text fits whole.
    void FitColumn(int32_t col, const QString& text);

    CSpread7U* grid_ = nullptr;
    QGroupBox* groupBox_ = nullptr;
    QLabel* notice_ = nullptr;
    // The columns' widths, by column; a filling widens the name columns to their texts.
    std::array<int, KeyColumn + 1> columnWidths_{};
    QSize designSize_;
    PartsTable* parts_ = nullptr;
    // While set, changes the grid reports are the pane's own.
    bool busy_ = false;
};

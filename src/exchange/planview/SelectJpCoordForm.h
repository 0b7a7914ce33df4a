#pragma once

#include <QDialog>
#include <QImage>

#include <cstdint>

class QLabel;
class QPushButton;
class SpreadGrid;

// The site's zone of the plane rectangular coordinate system, picked from a
// grid of the nineteen zones with their origins, a map of the zones' areas and
// origins and the area text of the picked zone. The caller sets JpCoordNo
// before showing and reads it back after OK (ExitOK).
class SelectJpCoordForm : public QDialog {
    Q_OBJECT
public:
    explicit SelectJpCoordForm(QWidget* parent = nullptr);

    int16_t JpCoordNo() const { return jpCoordNo_; }
    void SetJpCoordNo(int16_t zone) { jpCoordNo_ = zone; }
    // True only after the dialog was closed with OK.
    bool ExitOK() const { return exitOK_; }

    // The longitude and latitude texts of the zone's origin as the grid shows
    // them ("129度30分0秒", "33度0分0秒"); empty outside the zones.
    static QString OriginLongitudeText(int32_t zone);
    static QString OriginLatitudeText(int32_t zone);
    // The map picture among the program's resources.
    static QString ZoneMapPath();

    // Shows the picker over `owner` starting on `jpCoordNo`; true with the
    // zone chosen after OK, the zone unchanged otherwise.
    static bool Pick(QWidget* owner, int16_t& jpCoordNo);
    // The menu command: picks the open site's zone; after OK the zone is
    // stored and the site marked changed. True after OK.
    static bool SelectSiteZone(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillGrid();
    void TickCurrentZone();
    int32_t GetTickedRow() const;
    void UntickFirstTicked();
    void HighlightRow(int32_t row);
    void SetBlockForeColor(int32_t col, int32_t row, int32_t col2, int32_t row2, const QColor& color);
    void ShowZoneArea(int32_t zone);
    void TakeTickedZone();
    void DrawMap(int32_t zone);
    void OnCellClick(int32_t col, int32_t row);
    void OnOK();

    SpreadGrid* vaSpread1_;
    QLabel* Picture1_;
    QLabel* lblExplain_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    QPushButton* cmdHelp_;
    int16_t jpCoordNo_ = 0;
    bool exitOK_ = false;
    bool loaded_ = false;
    QImage zoneMap_;
};

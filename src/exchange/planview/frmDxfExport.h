#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class CDepthProfileFigure;
class CDrawInfo;
class DoubleInput;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class SpreadGrid;
struct DepthProfileSource;

// Hands the depth profiles of a sheet, or the site's clinopoles, to the outside
// 3D CAD drawer: the user ticks rows, picks the output folder and exports; each
// ticked row writes the drawer's request and runs the drawer to its end. The
// dialog keeps one mode for its life and stays open across exports.
class frmDxfExport : public QDialog {
    Q_OBJECT
public:
    // The grid's columns; 4 to 6 are hidden and carry what the export needs.
    enum Column : int32_t {
        TickCol = 1,
        NameCol = 2,
        SettingCol = 3,
        KindCol = 4,
        GaugeCol = 5,
        FigurePosCol = 6,
    };

    explicit frmDxfExport(QWidget* parent = nullptr);
    ~frmDxfExport() override;

    // Fills the dialog for the mode and the sheet and shows it modally; returns
    // when it is hidden.
    void FSUbShowProperty(bool isClinoPole, CDrawInfo& sheet);

    // How one row's export ended.
    enum class RowResult {
        Written,    // the request was written and the drawer ran to its end
        NotWritten, // refused, failed or the drawer could not start; the user has been told
        Cancelled,  // the user ended the drawer's wait: no further row runs
    };
    // Writes the request of the row (kind 1 clinopole, 2 pipe strain gauge,
    // 3 inclinometer, 4 multi-layer gauge) and runs the drawer on it.
    RowResult ExportRow(int32_t kind, int32_t row);

    // The sheet's 3D export: a new dialog over the sheet in the mode
    // (nonzero: clinopoles). True when a figure of the sheet was replaced.
    static bool OpenExport3D(CDrawInfo& sheet, int16_t isClinoPole);

    // True once a figure of the sheet was replaced from its row.
    bool SheetChanged() const { return sheetChanged_; }

private:
    struct DepthRow {
        CDepthProfileFigure* figure = nullptr;
        const DepthProfileSource* source = nullptr;
        int32_t position = 0; // 1-based in the sheet's figure list
        int32_t gauge = -1;
    };

    void ArrangeForMode();
    void ResetScaleOptions();
    int16_t SelectedScaleOption() const;
    void FillClinoPoleRows();
    void FillDepthFigureRows();
    // The figure's kind when the sheet's figure goes to the drawer; null otherwise.
    static const DepthProfileSource* ExportableSource(const CDepthProfileFigure& figure, int32_t& gauge);
    void PrepareGrid(int32_t rows);
    int32_t CountTickedRows() const;
    QString CheckPlotDates() const;
    QString CellText(int32_t col, int32_t row) const;
    const DepthRow* DepthRowAt(int32_t row) const;
    void OnButtonCell(int32_t col, int32_t row);
    void EditDepthFigure(int32_t row);
    void EditClinoPoleRefDate(int32_t row);
    void OnSelectSaveFolder();
    void OnExport();
    static QString MissingClinoPoleMessage(const QString& name);

    bool isClinoPole_ = false;
    CDrawInfo* sheet_ = nullptr;
    std::vector<DepthRow> depthRows_;
    bool sheetChanged_ = false;

    QGroupBox* fraScale_;
    QRadioButton* optScale0_;
    QRadioButton* optScale1_;
    QWidget* fraMagnification_;
    DoubleInput* InputScaleRate_;
    SpreadGrid* sprItemList_;
    QLabel* lblSavePath_;
    QPushButton* cmdSelectSaveFolder_;
    QPushButton* cmdExportBtn_;
    QPushButton* cmdCancelBtn_;
};

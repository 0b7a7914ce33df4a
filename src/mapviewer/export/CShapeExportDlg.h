#pragma once

#include "mapviewer/export/CEpsgManager.h"
#include "mapviewer/export/ShapefileExport.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class CSpread7U;
class QPushButton;

// The shapefile output: the user ticks the instrument kinds in a grid, then
// chooses a name, beside which every ticked kind is written as its own sets.
class CShapeExportDlg : public QDialog {
    Q_OBJECT
public:
    // The controls by the numbers the program has always given them.
    enum Control : int { Grid = 1034, AllOn = 1035, AllOff = 1036, Ok = 1040, Cancel = 2 };

    // Runs the dialog modally over `owner` for the request's parts, the active
    // case's displacement kinds, the plan's zone (the request's
    // baseJpProjNo) and how the per-date data places its instruments. The
    // outcome of the export; an empty one when the user cancelled.
    static ShapeExportOutcome Run(QWidget* owner, const PartsTable* parts, const DisplacementLayers& displacements,
                                  int32_t baseZone, ShapeLocation location);

    // Asks for the output name, starting in `folder`; empty when the user
    // cancels. Unset: the save-file dialog. Tests answer for the user.
    static inline std::function<QString(QWidget* owner, const QString& folder)> AskFileName;
    // The folder of the last name chosen, where the next choice starts.
    static QString& LastFolder();

    explicit CShapeExportDlg(QWidget* parent = nullptr);
    ~CShapeExportDlg() override;

    // Set before the dialog opens.
    const PartsTable* parts = nullptr;
    DisplacementLayers displacements{};
    int32_t zone = 1;
    ShapeLocation location = ShapeLocation::LongitudeLatitude;

    // Loads the projection table and ticks every row; tells the user once
    // when the zone is none of 1..19.
    void OnInitDialog();
    void OnBnClickedAllOn();
    void OnBnClickedAllOff();
    void OnBnClickedOk();
    void ReadExportFlags();

    const ShapeExportFlags& ExportFlags() const { return flags_; }
    const ShapeExportOutcome& Outcome() const { return outcome_; }
    CSpread7U* GridControl() const { return grid_; }
    QWidget* ControlOf(int id) const;

private:
    void SetAllTicks(const QString& text);

    CEpsgManager epsg_;
    ShapeExportFlags flags_{};
    ShapeExportOutcome outcome_;
    CSpread7U* grid_ = nullptr;
    QPushButton* allOn_ = nullptr;
    QPushButton* allOff_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

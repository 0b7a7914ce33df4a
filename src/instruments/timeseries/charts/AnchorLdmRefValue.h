#pragma once

#include <QDialog>

#include <cstdint>

class CFigure;
class QPushButton;
class SpreadGrid;

// "基準値": the six reference loads of one anchor load meter, shown with a tick
// each that chooses whether the anchor-load chart draws it as a line for one
// series. The caller sets the caption, the meter's index, the six flags and the
// six loads, shows the dialog and, unless PBLnIsCancel, reads the flags back.
// The loads are only shown here; they are edited with the anchor's data.
class AnchorLdmRefValue : public QDialog {
    Q_OBJECT
public:
    static constexpr int LoadCount = 6;

    explicit AnchorLdmRefValue(QWidget* parent = nullptr);
    ~AnchorLdmRefValue() override;

    // False only after OK.
    bool PBLnIsCancel = true;
    // Kept for the caller.
    int32_t PLNgFileIndex = -1;
    // Draw flags, in the row order Td, Ta, Tus, Tys, Tug, Pt.
    bool PBLnDsgAnchorPwr = false;
    bool PBLnPermAnchorPwr = false;
    bool PBLnTendonUltLd = false;
    bool PBLnTendonYieldLd = false;
    bool PBLnTendonUltPullFrc = false;
    bool PBLnFixingTnslFrc = false;
    // The loads in kN; -1E+308 when not entered.
    double PDBlDsgAnchorPwr;
    double PDBlPermAnchorPwr;
    double PDBlTendonUltLd;
    double PDBlTendonYieldLd;
    double PDBlTendonUltPullFrc;
    double PDBlFixingTnslFrc;

    // Fills the grid and shows the dialog modally; true when it has closed.
    // The figure is not used.
    bool FBlnShowInDirect(const CFigure* prmrcls_fig);

private:
    bool* FlagOfRow(int row);
    double ValueOfRow(int row) const;
    void FillFixedTexts();
    void ShowLoadRow(int32_t row, double value, bool flag);
    void ReadChoices();
    void CmdOkClick();
    void CmdCancelClick();

    SpreadGrid* sprRefValue;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

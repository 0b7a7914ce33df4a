#pragma once

#include "common/ColDate.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;
class SpreadGrid;

// The reference date of a clinopole sensor, chosen among its survey dates. The
// caller creates one instance per use, sets the sensor's name, input interval
// and dates, the reference list (and an undrawn list it wants back unchanged),
// calls FSUbShowProperty and, when PBLnIsDialogOK is true, reads the lists back.
class frmPlotDateClinoPole : public QDialog {
    Q_OBJECT
public:
    explicit frmPlotDateClinoPole(QWidget* parent = nullptr);
    ~frmPlotDateClinoPole() override;

    bool PBLnIsDialogOK() const { return isDialogOK_; }
    void SetPBLnIsDialogOK(bool ok) { isDialogOK_ = ok; }
    // Several reference dates allowed; one only (the mark moves) otherwise.
    bool PBLnIsMultiRefDate() const { return isMultiRefDate_; }
    void SetPBLnIsMultiRefDate(bool multi) { isMultiRefDate_ = multi; }
    // The input interval: 0 shows dates only, any other the time too.
    int32_t PLNgInpType() const { return inpType_; }
    void SetPLNgInpType(int32_t inpType) { inpType_ = inpType; }
    QString PSTrInstName() const { return instName_; }
    void SetPSTrInstName(const QString& name) { instName_ = name; }

    // The dialog's own list, so that the caller can add the sensor's dates to it.
    ColDate& PCLsSurvDateList() { return survDates_; }
    void SetPCLsSurvDateList(const ColDate& dates) { survDates_ = dates.Copy(); }
    ColDate PCLsUnDrawDateList() const { return undrawn_.Copy(); }
    void SetPCLsUnDrawDateList(const ColDate& dates) { undrawn_ = dates.Copy(); }
    ColDate PCLsRefDateList() const { return refDates_.Copy(); }
    void SetPCLsRefDateList(const ColDate& dates) { refDates_ = dates.Copy(); }

    // Fills the grid, shows the dialog modally and, after OK only, makes the
    // marked rows the reference list.
    void FSUbShowProperty();

private:
    bool IsMarked(int32_t row) const;
    void MarkCell(int32_t row);

    bool isDialogOK_ = false;
    bool isMultiRefDate_ = false;
    int32_t inpType_ = 0;
    QString instName_;
    ColDate survDates_;
    ColDate undrawn_;
    ColDate refDates_;

    QLabel* lblDataName;
    SpreadGrid* sprDrawData;
    QPushButton* cmdOkBtn;
    QPushButton* cmdCancelBtn;
};

#pragma once

#include "files/InstrumentKind.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class SpreadGrid;

// Sets the correction coefficient, maker name and instrument type of the
// surveys of one inclinometer or pipe strain gauge, several surveys at once,
// from a registry entry chosen with "参照...". The caller sets InfoName, Kind
// and ReferFlg and shows the dialog; OK stores every survey into the record
// and marks the instrument modified when anything differs.
class CoefRegsForm : public QDialog {
    Q_OBJECT
public:
    explicit CoefRegsForm(QWidget* parent = nullptr);

    // The instrument whose surveys are shown.
    QString InfoName;
    // KindInclino or KindDist.
    int16_t Kind = KindInclino;
    // The opener shows the instrument read-only: only "キャンセル" acts.
    bool ReferFlg = false;

    // The coefficient as the grid shows it: 4 decimals, no blanks in front.
    static QString FormatCoef(double coef);

    // Writes the entry into the coefficient, maker and type cells of the
    // selected surveys: the rows from the first to the last selected one, or
    // every row when whole columns are selected. Only the grid changes.
    void SetCoefData(double num, const QString& stn1, const QString& stn2);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum Col : int32_t { ColDate = 1, ColCoef, ColMaker, ColType };

    void SetCoefSpread();
    void StoreCoefSpread();
    void Command1Click();
    void ComOKClick();
    QString Cell(int32_t col, int32_t row) const;

    SpreadGrid* CoefSpread;
    QLabel* Label1;
    QPushButton* Command1;
    QPushButton* ComOK;
    QPushButton* ComCancel;
};

#pragma once

#include "files/InstrumentKind.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class QLineEdit;
class QPushButton;

// Sets the correction coefficient, maker name and instrument type of one
// ground tiltmeter or other time series from a registry entry chosen with
// "参照..."; nothing can be typed. The caller sets InfoName, Kind and
// ReferFlg and shows the dialog; OK stores the shown values into the record
// and marks the instrument modified when anything differs.
class CoefRegForm : public QDialog {
    Q_OBJECT
public:
    explicit CoefRegForm(QWidget* parent = nullptr);

    // The instrument shown.
    QString InfoName;
    // KindTilt or KindOther.
    int16_t Kind = KindTilt;
    // The opener shows the instrument read-only: only "キャンセル" acts.
    bool ReferFlg = false;

    // The coefficient as the box shows it for an instrument of `kind`.
    static QString FormatCoef(int kind, double coef);

    // Shows the entry in the three boxes. Only the boxes change.
    void SetCoefData(double num, const QString& stn1, const QString& stn2);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetCoefText();
    void StoreCoefText();
    void Command1Click();
    void ComOKClick();

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* Command1;
    QPushButton* ComOK;
    QPushButton* ComCancel;
};

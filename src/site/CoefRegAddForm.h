#pragma once

#include "common/Values.h"
#include "files/CoefRegModule.h"

#include <QDialog>
#include <QString>

#include <cstdint>

class FieldLeaveChecks;
class QLabel;
class QLineEdit;
class QPushButton;

// Adds an entry to a registry list or changes one, checking what is typed as
// each box is left. Opened only by the list dialog, which sets flg, TabNum
// and (for a change) EntryIndex, and refreshes its grid when `ret` is set.
class CoefRegAddForm : public QDialog {
    Q_OBJECT
public:
    explicit CoefRegAddForm(QWidget* parent = nullptr);

    // False: add a new entry; true: change entry EntryIndex.
    bool flg = false;
    // The CoefListNo of the list concerned.
    int16_t TabNum = CoefRegModule::CoefListInclino;
    // The entry changed: the list dialog's active row - 1.
    int32_t EntryIndex = -1;
    // True once OK was accepted and the entry stored in the registry.
    bool ret = false;

    // Maker and type texts take at most this many bytes in the code page.
    static constexpr int TextBytes = 30;

    // What a list accepts as a coefficient: 4 decimals at most.
    struct CoefInputRule {
        double minimum;
        double maximum;
        int16_t intDigits;
        QString rangeText;
    };
    static CoefInputRule InputRule(int listNo);
    // The coefficient as the entry box shows it for list `listNo`; blank for MissingValue.
    static QString FormatEntryCoef(int listNo, double coef);

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupFields();
    bool LeaveCoef();
    bool LeaveText(QLineEdit* box, QString& working);
    bool CheckCoefInput();
    bool StoreEntry(CoefRegModule::CoefRegList& list);
    void ComOKClick();

    QLabel* Label2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QPushButton* ComOK;
    QPushButton* ComCancel;
    FieldLeaveChecks* checks_;

    double coef_ = MissingValue;
    QString maker_;
    QString type_;
};

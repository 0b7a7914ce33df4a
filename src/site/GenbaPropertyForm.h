#pragma once

#include "common/Values.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class FieldLeaveChecks;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal dialog that edits the descriptive part of OpenGenba: name, client,
// contractor, person in charge, date format, start date, coordinate zone and
// the five remark lines. With an empty site name it creates a new site
// ("現場の新規作成"), else it shows the open site ("現場情報") with the name
// locked. It works on a copy and touches OpenGenba only after OK; it writes no
// files.
class GenbaPropertyForm : public QDialog {
    Q_OBJECT
public:
    explicit GenbaPropertyForm(QWidget* parent = nullptr);

    static constexpr int32_t HelpTopic = 20200;
    // The limit of every text in code-page bytes.
    static constexpr int TextBytes = 60;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // What the boxes last accepted.
    struct WorkingCopy {
        QString Name;
        QString Client;
        QString Contractor;
        QString InCharge;
        int16_t DateFormat = 1;
        double StartDate = NoDate;
        std::array<QString, 5> Gaiyo;
    };

    void LoadFromGenba();
    bool CheckInput();
    void StoreToGenba();
    void SetPrintHeader();
    int16_t SelectedZone() const;

    bool LeaveName();
    bool LeaveText(QLineEdit* box, QString& field);
    bool LeaveStartDate();
    void DateFormatChanged(int index);
    void ShowStartDate(double date);

    void Command1Click();
    void CmdSelJpCoordClick();
    void ComInfoClick();
    void ComPrintClick();
    void ComOKClick();

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QComboBox* Combo1;
    QLabel* Label2;
    QLineEdit* Text5;
    QPushButton* Command1;
    QComboBox* cmbJpCoord;
    QPushButton* cmdSelJpCoord;
    std::array<QLineEdit*, 5> Text6;
    QPushButton* ComInfo;
    QPushButton* ComPrint;
    QPushButton* ComOK;
    QPushButton* ComCancel;
    QPushButton* ComHelp;
    FieldLeaveChecks* checks_;

    WorkingCopy work_;
    bool newSite_ = true;
    bool okFlag_ = false;
    // The zone of OpenGenba, kept when it names no zone of the list.
    int16_t openedZone_ = 1;
};

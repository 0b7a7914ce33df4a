#pragma once

#include "common/Values.h"

#include <QDialog>
#include <QString>

class FieldLeaveChecks;
class QComboBox;
class QLineEdit;
class QPushButton;

// The modal dialog in which one site note is entered or changed: its date,
// time, category and article. The caller sets the op members (and the caption
// for a change), shows the dialog, and reads `ret` and the op members after it
// has closed. Each box is checked when it loses the focus; a refused input
// brings back the last accepted value.
class RirekiItemForm : public QDialog {
    Q_OBJECT
public:
    explicit RirekiItemForm(QWidget* parent = nullptr);

    // The date (its time of day is not used).
    double opText1 = NoDate;
    // The time of day (only the fraction of the day is used).
    double opText2 = 0;
    // The category; one not in the list opens with nothing selected.
    QString opCombo1;
    // The article.
    QString opText3;
    // True when the dialog was closed with OK.
    bool ret = false;

    static constexpr int32_t HelpTopic = 20202;
    // The date-format code of a note's time: "hh:nn:ss".
    static constexpr int16_t TimeFormat = 60;
    // The article's limit in code-page bytes.
    static constexpr int ArticleBytes = 40;
    static const QStringList& Categories();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LeaveDate();
    bool LeaveTime();
    bool LeaveArticle();
    void PickDate();
    void CommandOKClick();

    QLineEdit* Text1;
    QPushButton* Command1;
    QLineEdit* Text2;
    QComboBox* Combo1;
    QLineEdit* Text3;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    FieldLeaveChecks* checks_;
};

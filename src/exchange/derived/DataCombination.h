#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class FieldLeaveChecks;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "2つのデータを結合": the data set chosen in the site tree (data 1) is joined
// with a second data set of its kind, picked from a list, into a new data set
// with a new name. Only a pair with the same input interval (and, for
// multi-layer gauges, tiltmeters and extensometers, the same input form) can
// be joined; the preferred side wins on equal dates and gives the settings.
class DataCombination : public QDialog {
    Q_OBJECT

public:
    // Kinds 0 to 10, 12, 15 to 17. True when a new data set was made.
    static bool ShowForm(QWidget* owner, int16_t kind, const QString& name);

    DataCombination(QWidget* owner, int16_t kind, const QString& name);
    ~DataCombination() override;

    // True once a new data set was made.
    bool Result = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void FillCandidateList();
    void CmbDataName_Click();
    bool txtDataName_LostFocus();
    void OKButton_Click();
    void Warn(const QString& text, bool information = false);

    int16_t kind_;
    QString name1_;
    int32_t data1_ = -1;
    int32_t data2_ = -1;
    int32_t interval1_ = -1;
    int16_t form1_ = -1;
    QString labelWord_;
    // The position in the kind's table of each entry of the list.
    std::vector<int32_t> candidates_;
    QLineEdit* refusedBox_ = nullptr;

    FieldLeaveChecks* checks_;
    QLabel* LblName[3];
    QLabel* LblData1;
    QLabel* LblTime[2];
    QLabel* LblRuiseki[2];
    QComboBox* CmbDataName;
    QLabel* LblComment;
    QLineEdit* txtDataName;
    QRadioButton* OptSameData[2];
    QPushButton* OKButton;
    QPushButton* CANCELButton;
    QPushButton* HELPButton;
};

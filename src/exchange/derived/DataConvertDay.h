#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "“日”間隔にまとめてコピー": makes a daily data set out of the data set chosen
// in the site tree, under a new name, by the rule the user picks (or the one
// the kind fixes). A water level and the borehole instrument it belongs to
// are converted together under the same new name.
class DataConvertDay : public QDialog {
    Q_OBJECT
public:
    explicit DataConvertDay(QWidget* parent = nullptr);

    // Sets the dialog up for the source, shows it modally and answers whether
    // a data set was made.
    bool ShowForm(int16_t kind, const QString& name);

    // The label word of a kind: "孔番号" for the kinds 0 to 3, else "計器名".
    static QString LabelWord(int16_t kind);
    // "年月日" ... "年月日時分秒" for the interval codes 0 to 3; empty otherwise.
    static QString IntervalText(int32_t interval);

    QLabel* LblName0 = nullptr;
    QLabel* LblSelectData = nullptr;
    QLabel* LblTime = nullptr;
    QLabel* LblRuiseki = nullptr;
    QLabel* Label2 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* FrameData = nullptr;
    QLabel* LblName1 = nullptr;
    QLineEdit* txtDataName = nullptr;
    QLabel* LblComment = nullptr;
    QGroupBox* FrameHenkan = nullptr;
    std::array<QRadioButton*, 3> OptConvertType{};
    QGroupBox* FrameSokutei = nullptr;
    std::array<QRadioButton*, 4> OptInputType{};
    QGroupBox* FrameJikan = nullptr;
    QComboBox* CmbTime = nullptr;
    QLabel* LblSokuteiHour = nullptr;
    QPushButton* HELPButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CANCELButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void ApplyConvertType();
    // Tidies the name in its box; true when it may be used, false (after its
    // warning, with the focus back in the box) when not.
    bool CheckName();
    void OKButton_Click();
    int16_t Convert(int16_t kind, int32_t position, const QString& name, int16_t hour) const;

    int16_t kind_ = 0;
    QString sourceName_;
    int32_t position_ = -1;
    int16_t convertType_ = 0;
    int16_t inputType_ = 0;
    bool result_ = false;
};

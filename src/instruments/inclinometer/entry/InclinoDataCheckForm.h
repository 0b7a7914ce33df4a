#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

// What the data check draws: positions are percentages (p of the width from
// the left, q of the height upward from the bottom).
struct InclinoCheckPlot {
    struct Line {
        double p1, q1, p2, q2;
        QColor color;
        bool dashed;
    };
    struct Text {
        double p, q;
        QString text;
    };
    std::vector<Line> lines;
    std::vector<Text> texts;
    // The message line; empty when all is well.
    QString message;
};

// "孔内傾斜計データチェック": how far each row's check sum (0° plus 180°
// reading, times the coefficient) strays from the survey's mean, by depth, X
// on the left and Y on the right. Shows the instrument's current survey as it
// was when the dialog opened; changes nothing.
class InclinoDataCheckForm : public QDialog {
    Q_OBJECT
public:
    explicit InclinoDataCheckForm(QWidget* parent = nullptr);

    // Takes the instrument and its current survey; before the dialog is shown.
    void SettingData(const QString& name);

    // The plot of survey `surveyIndex` of instrument `index` (-1: none).
    static InclinoCheckPlot DrawCheckPlot(int32_t index, int32_t surveyIndex);
    // "  30.50m": two decimals and "m", right-aligned in 8 characters.
    static QString EndDepthText(double depth);
    // The full scale of a largest absolute deviation: 5 below 5, else its whole part plus 1.
    static double FullScale(double largest);

    QLabel* LabelInforName;
    QLabel* LabelInforDate;
    QLabel* LabelInforHosei;
    QLabel* LabelInforUnit;
    QLabel* LabelInforError;
    QWidget* PictureArea;
    QPushButton* CommandOK;

private:
    void ShowSurveyInfo();

    QString name_;
    int32_t index_ = -1;
    int32_t surveyIndex_ = -1;
    double surveyDate_ = 0;
};

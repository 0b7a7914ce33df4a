#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QComboBox;
class QPushButton;

// The modal dialog in which the notes list's filter is chosen: a year, a month
// and a category, each "すべて" for no condition. The caller reads `ret` and
// the op members after it has closed.
class RirekiPicForm : public QDialog {
    Q_OBJECT
public:
    explicit RirekiPicForm(QWidget* parent = nullptr);

    // True after OK.
    bool ret = false;
    // "すべて" or a year followed by "年".
    QString opCombo1;
    // 0 for every month, else the month 1 to 12.
    int16_t opCombo2 = 0;
    // "すべて" or a category.
    QString opCombo3;

    static constexpr int32_t HelpTopic = 20203;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Command1Click();

    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command4;
};

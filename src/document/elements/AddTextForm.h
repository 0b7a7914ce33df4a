#pragma once

#include "common/Values.h"

#include <QDialog>

#include <cstdint>

class DoubleInput;
class FieldLeaveChecks;
class IFigText;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Where the user writes a new free text before it goes on the sheet: its one or
// two strings, font, colour, direction and whether it is anchored to a date and
// time. It works on copies and writes them into the text only after OK.
class AddTextForm : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally on the text; true, with the text updated, after OK.
    // A text that is not anchored gets NoDate as its date.
    static bool ShowInDirect(IFigText& rFig, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    AddTextForm(const IFigText& text, QWidget* parent);

    void FillFontCombo(const QString& face);
    void FillColorCombo(int16_t colour);
    void ShowDialogDate();
    void SpecifyDateCheckClick();
    bool LeaveDateText();
    bool DateTextIsValid() const;
    double DateOfControls() const;
    void CmdCalendarStartClick();
    void Command2Click();

    QString str_;
    QString str2_;
    QString face_;
    double size_;
    int16_t colour_;
    int16_t direction_;
    bool anchored_ = false;
    double date_;
    // The last leaving check of the date box refused it and has said so.
    bool dateRefused_ = false;

    FieldLeaveChecks* checks_;
    QLineEdit* Text[2];
    QComboBox* Combo1;
    DoubleInput* sizeInput;
    QComboBox* ExCombo1;
    QRadioButton* Option1[2];
    QCheckBox* SpecifyDateCheck;
    QLineEdit* DateText;
    QComboBox* CmbHStart;
    QLabel* LblHstart;
    QComboBox* CmbMStart;
    QLabel* LblMstart;
    QPushButton* CmdCalendarStart;
};

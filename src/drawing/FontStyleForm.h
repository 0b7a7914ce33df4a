#pragma once

#include "drawing/CFontParam.h"

#include <QDialog>

class DoubleInput;
class QComboBox;
class QLabel;
class QRadioButton;

// The dialog with which every figure settings dialog edits a text font: face,
// height in millimetres, palette colour and writing direction. The caller says
// whether the direction and the colour may be changed (legend fonts, for
// example, have no colour of their own).
class FontStyleForm : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally on the font; true, with the font updated, when the
    // user confirmed with OK. A font confirmed without colour gets colour -1, as
    // does one confirmed with no text.
    static bool ShowInDirect(CFontParam& rFont, bool enTxtDir, bool enSelColor, QWidget* parent = nullptr);

    // The help topic of the dialog.
    static constexpr int32_t HelpTopic = 40401;

protected:
    void showEvent(QShowEvent* event) override;

private:
    FontStyleForm(const CFontParam& font, bool enTxtDir, bool enSelColor, QWidget* parent);

    void FillColorCombo();
    void FillFontCombo();
    void FontComboChanged();
    void CommandOKClick();

    CFontParam font_;
    bool enTxtDir_;
    bool enSelColor_;

    QLabel* LabelFont;
    QComboBox* FontCombo;
    QLabel* LabelSize;
    DoubleInput* SizeInput;
    QLabel* LabelMm;
    QLabel* LabelColor;
    QComboBox* ExCombo1;
    QRadioButton* Option1Horizontal; // index 1 "横書き"
    QRadioButton* Option1Vertical;   // index 0 "縦書き"
};

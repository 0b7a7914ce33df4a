#pragma once

#include "drawing/CFontParam.h"

#include <QDialog>

#include <cstdint>

class DoubleInput;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// The text format of a free text, a leader or a dimension line: font face, size,
// colour and direction on a font, with the annotation's line thickness and
// whether its position is given by date and time. Leaders and dimension lines
// are written across only, so their vertical option is locked.
class ObjectStyleForm : public QDialog {
    Q_OBJECT
public:
    enum SetMode : int16_t { FreeTextMode = 1, LeaderMode = 2, DimensionMode = 3 };

    // Shows the dialog modally; true, with the font updated, after OK. The caller
    // sets rLineThick and rSpecifyDate before and reads them back only after OK.
    static bool ShowInDirect(CFontParam& rFont, int16_t setMode, QWidget* parent = nullptr);

    // Line thickness code of the annotation: 1, 3 or 5.
    static inline int16_t rLineThick = 1;
    // The element's position is given by date and time.
    static inline bool rSpecifyDate = false;

    static constexpr int32_t HelpTopic = 40401;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ObjectStyleForm(const CFontParam& font, int16_t setMode, QWidget* parent);

    void FillColorCombo();
    void FillFontCombo();
    void FillThickCombo();
    void ComboFontChanged();
    int16_t GetThick() const;
    void CommandOkClick();

    CFontParam font_;
    int16_t setMode_;
    bool specifyDate_;
    int16_t lineThick_;

    QComboBox* ComboFont;
    QLabel* LabelSize;
    DoubleInput* SizeInput;
    QLabel* LabelMm;
    QLabel* LabelColor;
    QComboBox* ComboColor;
    QRadioButton* OptionHorizontal; // index 1 "横書き"
    QRadioButton* OptionVertical;   // index 0 "縦書き"
    QLabel* ThickLabel;
    QComboBox* ThickCombo;
    QCheckBox* SpecifyDateCheck;
};

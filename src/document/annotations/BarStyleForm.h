#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class CFigBar;
class DoubleInput;
class QCheckBox;
class QComboBox;
class QGroupBox;

// The look of one bar: face, colour and size of its texts, colour, line style
// and hatching of the bar, and whether its ends are given by dates. The bar
// takes the choices only when they are confirmed with OK; turning its ends
// between x positions and dates is left to the caller.
class BarStyleForm : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog modally over the bar's values; true after OK, the bar
    // then carrying the choices. Cancel and the close box leave it unchanged.
    static bool ShowInDirect(CFigBar& fBar, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    BarStyleForm(const CFigBar& bar, QWidget* parent);

    void CommandOkClick();
    // Writes the confirmed choices into the bar.
    void WriteTo(CFigBar& bar) const;

    QString rFontName;
    double rFontSize = 0.0;
    int16_t rFontColor = 0;
    int16_t rBarColor = 0;
    // Line-style code: pattern × 3 + thickness rank; stored on the bar as the
    // two pen codes below.
    int16_t rBarLine = 0;
    int16_t rBarThick = 0;
    int16_t rBarStyle = 0;
    int16_t rBarHatch = 0;
    bool rSpecifyDate = false;

    QGroupBox* FrameText;
    QComboBox* ComboFont;
    QComboBox* ComboFontColor;
    DoubleInput* SizeInput;
    QGroupBox* FrameBar;
    QComboBox* ComboBarColor;
    QComboBox* ComboBarLine;
    QComboBox* ComboBarHatch;
    QCheckBox* SpecifyDateCheck;
};

#pragma once

#include "document/templates/AnalysisTemplateChooser.h"

#include <QString>

#include <array>
#include <cstdint>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

// The first step of a new threshold effective-rainfall sheet: the user picks
// the ground-displacement or the water-level-rise analysis, and as the window
// closes through OK its ready-made A3 template is read into a new sheet. The
// caller shows it modally, then reads `BLNIsSelectedDialog` and takes
// `CLSDrawInfo`.
class SelectWaterExclusionClass : public AnalysisTemplateChooser {
    Q_OBJECT
public:
    static constexpr int ClassCount = 2;

    explicit SelectWaterExclusionClass(QWidget* parent = nullptr);
    ~SelectWaterExclusionClass() override;

    // The template file name (without ".tpl") of analysis 0 (ground
    // displacement) or 1 (water-level rise); empty for any other.
    static QString WaterExclusionTemplateName(int32_t index);

    // True only when OK was pressed in this showing and the template made a sheet.
    bool& BLNIsSelectedDialog = chosen;
    // The new sheet, not yet one of the site's; none unless `BLNIsSelectedDialog`.
    std::shared_ptr<CDrawInfo>& CLSDrawInfo = sheet;

protected:
    void ResetChoice() override;
    QString ChosenTemplateName() const override;
    // Neither button answers Enter or Escape: only a click chooses.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdOk_Click();

    QLabel* lblTitle;
    QGroupBox* fraSelectClass;
    std::array<QRadioButton*, ClassCount> optCalcClass{};
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    // 0 or 1 once OK was pressed; -1 before.
    int32_t chosenIndex = -1;
};

#pragma once

#include "document/templates/AnalysisTemplateChooser.h"

#include <QString>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The first step of a new regression sheet: the user picks one of six pairs
// of base and target series, and as the dialog closes through OK the pair's
// prepared template is read into a new sheet. The caller shows it modally,
// then reads `ReturnDialog` and takes `DrawInfo`.
class SelectCorrelationForm : public AnalysisTemplateChooser {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 11021;
    static constexpr int CombinationCount = 6;

    explicit SelectCorrelationForm(QWidget* parent = nullptr);
    ~SelectCorrelationForm() override;

    // The template file name (without ".tpl") of a combination 1 to 6; empty
    // for any other.
    static QString RegressionTemplateName(int32_t correlationId);

    // True when the dialog closed through OK and the template made a sheet.
    bool& ReturnDialog = chosen;
    // The chosen combination, 1 to 6; -1 before a choice is read.
    int32_t ReturnCorrelationID = -1;
    // The new sheet, not yet one of the site's; none unless `ReturnDialog`.
    std::shared_ptr<CDrawInfo>& DrawInfo = sheet;

protected:
    void ResetChoice() override;
    QString ChosenTemplateName() const override;

private:
    void ComOK_Click();

    QFrame* Shape1;
    QLabel* Label2;
    std::array<QRadioButton*, CombinationCount> OptionCorrelation{};
    QPushButton* ComOK;
    QPushButton* ComCancel;
    QPushButton* ComHelp;
};

#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class CDrawInfo;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// The first step of a new regression sheet: the user picks one of six pairs
// of base and target series, and as the dialog closes through OK the pair's
// prepared template is read into a new sheet. The caller shows it modally,
// then reads `ReturnDialog` and takes `DrawInfo`.
class SelectCorrelationForm : public QDialog {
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
    bool ReturnDialog = false;
    // The chosen combination, 1 to 6; -1 before a choice is read.
    int32_t ReturnCorrelationID = -1;
    // The new sheet, not yet one of the site's; none unless `ReturnDialog`.
    std::shared_ptr<CDrawInfo> DrawInfo;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void ComOK_Click();
    void LoadChosenTemplate();

    QFrame* Shape1;
    QLabel* Label2;
    std::array<QRadioButton*, CombinationCount> OptionCorrelation{};
    QPushButton* ComOK;
    QPushButton* ComCancel;
    QPushButton* ComHelp;
};

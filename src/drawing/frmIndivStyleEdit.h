#pragma once

#include "drawing/classlIndivStyleMember.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QComboBox;

// Chooses the colour, line style and mark of one survey date's curve. The
// window is hidden, not closed, by its buttons, so the caller reads the outcome
// afterwards: code 1 ("設定") with the choice in PCLsConfig, 2 (cancel, also the
// close box) for no change, 3 ("解除") to remove the date's individual style.
class frmIndivStyleEdit : public QDialog {
    Q_OBJECT
public:
    enum Result : int32_t { ResultSet = 1, ResultCancel = 2, ResultRemove = 3 };

    explicit frmIndivStyleEdit(QWidget* parent = nullptr);

    int32_t PLNgDialogResult() const { return result_; }
    void SetPLNgDialogResult(int32_t value) { result_ = value; }
    // The dialog's own member; it holds the choice after code 1. Dates are never
    // edited here.
    const std::shared_ptr<classlIndivStyleMember>& PCLsConfig() const { return config_; }
    void SetPCLsConfig(std::shared_ptr<classlIndivStyleMember> config);

    // Selects the colour, line style and mark of PCLsConfig in the pickers.
    void FSubDisplayConfig();
    // Shows the window modally with the pickers set to the values of
    // `clsEditParam` (which is not changed) and returns the result code once the
    // window is hidden.
    int32_t FINtShowModal(const classlIndivStyleMember& clsEditParam);

private:
    void FillPickers();
    void ShowStyle(const classlIndivStyleMember& style);
    void CommandSetClick();
    void Finish(int32_t code);

    QComboBox* ComboColor;
    QComboBox* ComboLineStyle;
    QComboBox* ComboMark;
    std::shared_ptr<classlIndivStyleMember> config_ = std::make_shared<classlIndivStyleMember>();
    int32_t result_ = ResultCancel;
};

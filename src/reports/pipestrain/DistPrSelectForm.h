#pragma once

#include "reports/DepthPrintForm.h"

#include <cstdint>

// "パイプ式歪計印刷タイプ選択": which report of a pipe strain gauge to make,
// the cumulative calculation sheet chosen when it opens.
class DistPrSelectForm final : public DepthReportChoiceForm {
    Q_OBJECT
public:
    explicit DistPrSelectForm(QWidget* parent = nullptr);

    // Shows the choice modally: 1 after OK, 2 after キャンセル or a close.
    int16_t ShowForm();
    // 1 cumulative sheet, 2 difference sheet, 3 depth-wise list.
    int16_t SelectedDistReportType() const { return int16_t(ChosenType() + 1); }
};

/*
 * Asks which report to make. The captions must keep their order, because SelectedDistReportType
 * returns the chosen index plus one.
 */
#include "reports/pipestrain/DistPrSelectForm.h"

namespace {

const QString TypeCaptions[3] = {QStringLiteral("パイプ式歪計計算書 (累積変動量)"),
                                 QStringLiteral("パイプ式歪計計算書 (変動量差)"), QStringLiteral("深度別一覧表")};

} // namespace

DistPrSelectForm::DistPrSelectForm(QWidget* parent)
    : DepthReportChoiceForm(QStringLiteral("パイプ式歪計印刷タイプ選択"), TypeCaptions, "DistPrSelectForm", parent)
{
}

int16_t DistPrSelectForm::ShowForm()
{
    return exec() == QDialog::Accepted ? 1 : 2;
}

#include "analysis/regression/figure/ARWCtlOverallPage.h"

class ARWCtlOverallPage::Impl {};

ARWCtlOverallPage::ARWCtlOverallPage(ARWCtlDisplaySettings&, const CDataARW&, QWidget* parent)
    : QWidget(parent), impl_(nullptr)
{
}

ARWCtlOverallPage::~ARWCtlOverallPage() = default;

void ARWCtlOverallPage::Load() {}
void ARWCtlOverallPage::UpdateTargetKind() {}
void ARWCtlOverallPage::SetScaleUnitLabels(const QString&) {}
void ARWCtlOverallPage::SetTargetExists(bool) {}
void ARWCtlOverallPage::CalcAutoScale() {}
void ARWCtlOverallPage::SetAllAutomatic() {}
void ARWCtlOverallPage::Commit() {}

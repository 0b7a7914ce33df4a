#include "document/templates/TempWizardForm.h"

#include <QGroupBox>

QWidget* TempWizardForm::BuildPeriodFrame() { return new QGroupBox(QStringLiteral("作図期間"), this); }
void TempWizardForm::DrawDate() {}
void TempWizardForm::EnablePeriodControls(bool) {}
void TempWizardForm::UpdatePeriodFromData(bool) {}
void TempWizardForm::CheckAutoFinishClicked() {}
void TempWizardForm::StartCalendarClicked() {}
void TempWizardForm::EndCalendarClicked() {}

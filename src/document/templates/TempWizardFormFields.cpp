#include "document/templates/TempWizardForm.h"

void TempWizardForm::SetUpInputFields() {}
void TempWizardForm::BoxGotFocus(QLineEdit*) {}
bool TempWizardForm::BoxKeyDown(QLineEdit*, int) { return false; }
void TempWizardForm::BoxLostFocus(QLineEdit*) {}
void TempWizardForm::LengthBoxLostFocus(QLineEdit*) {}
void TempWizardForm::NameBoxLostFocus() {}
void TempWizardForm::PeriodBoxLostFocus(QLineEdit*) {}

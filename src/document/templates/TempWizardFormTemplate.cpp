#include "document/templates/TempWizardForm.h"

bool TempWizardForm::WriteTemplateFile() { return false; }

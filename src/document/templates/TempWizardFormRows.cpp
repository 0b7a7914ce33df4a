#include "document/templates/TempWizardForm.h"

#include <QGroupBox>

QWidget* TempWizardForm::BuildFigureRowsFrame() { return new QGroupBox(QStringLiteral("作図項目"), this); }
void TempWizardForm::FillFigureGrid() {}
void TempWizardForm::TotalTakasa() {}
void TempWizardForm::Drawhight() {}
int16_t TempWizardForm::RowtoDan(int32_t row) { return row >= 1 && row <= 10 ? int16_t(11 - row) : int16_t(0); }
void TempWizardForm::EditRowFigureDirect(int32_t, int32_t) {}
void TempWizardForm::AddRowClicked() {}
void TempWizardForm::ChangeRowClicked() {}
void TempWizardForm::DeleteRowClicked() {}
void TempWizardForm::MoveRowUpClicked() {}
void TempWizardForm::MoveRowDownClicked() {}
void TempWizardForm::GridDoubleClicked(int32_t, int32_t) {}
int32_t TempWizardForm::ActiveRow() const { return 10; }
void TempWizardForm::SetActiveRow(int32_t) {}

#include "document/templates/TempWizardForm.h"

#include <QEvent>
#include <QVBoxLayout>

TempWizardForm::TempWizardForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TempWizardForm"));
    setWindowTitle(QStringLiteral("グラフの設定"));
    setModal(true);
    BuildLayout();
}

TempWizardForm::~TempWizardForm() = default;

void TempWizardForm::BuildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildFigureRowsFrame());
    layout->addWidget(BuildPeriodFrame());
    SetUpInputFields();
}

void TempWizardForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
}

bool TempWizardForm::eventFilter(QObject* watched, QEvent* event)
{
    return QDialog::eventFilter(watched, event);
}

void TempWizardForm::Form_Load() {}
void TempWizardForm::HyjSet() {}
void TempWizardForm::ShowPaperSize() {}
void TempWizardForm::ApplyGridSwitch() {}
void TempWizardForm::SelectTab(int) {}
void TempWizardForm::FitToPaper() {}
void TempWizardForm::CommitEntries() {}
void TempWizardForm::RecalcAutoScales() {}
void TempWizardForm::OkClicked() {}
void TempWizardForm::CancelClicked() {}
void TempWizardForm::HelpClicked() {}
void TempWizardForm::RegisterTemplateClicked() {}
void TempWizardForm::RefuseOnTab1(const QString&, QWidget*) {}

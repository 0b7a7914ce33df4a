#include "document/templates/AnalysisTemplateChooser.h"

#include "common/FormModule.h"
#include "document/CDrawInfo.h"
#include "document/templates/AnalysisTemplate.h"

#include <QShowEvent>

AnalysisTemplateChooser::AnalysisTemplateChooser(const QString& refusalTitle, QWidget* parent)
    : QDialog(parent)
    , refusalTitle(refusalTitle)
{
    setModal(true);
}

QString AnalysisTemplateChooser::RefusalFirstLine()
{
    return QStringLiteral("指定した分析図のグラフが生成できません。");
}

void AnalysisTemplateChooser::showEvent(QShowEvent* event)
{
    // Each opening starts afresh, as the first did.
    if (!event->spontaneous()) {
        StartChoice();
        FormModule::CenterForm(this);
    }
    QDialog::showEvent(event);
}

void AnalysisTemplateChooser::StartChoice()
{
    chosen = false;
    sheet = std::make_shared<CDrawInfo>();
    ResetChoice();
}

void AnalysisTemplateChooser::AcceptChoice()
{
    chosen = true;
    accept();
}

void AnalysisTemplateChooser::done(int result)
{
    // Every way of closing but OK leaves no sheet: the close box too.
    if (result != QDialog::Accepted)
        chosen = false;
    if (chosen)
        LoadChosenTemplate();
    if (!chosen)
        sheet.reset();
    QDialog::done(result);
}

void AnalysisTemplateChooser::LoadChosenTemplate()
{
    // A template of a version this program does not know (a newer program's
    // among them) is refused like a foreign one: its sheet could not be trusted.
    sheet = AnalysisTemplate::Read(this, ChosenTemplateName(), {RefusalFirstLine(), refusalTitle},
                                   GraphTemplateFiles::VersionRule::Known);
    chosen = sheet != nullptr;
}

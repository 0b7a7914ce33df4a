#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class CDrawInfo;

// The first step of a new analysis sheet: the user picks one analysis, and as
// the window closes through OK its ready-made template is read into a new
// sheet. Each window keeps its own captions, choices and names of the outcome;
// this core keeps the rule of the outcome: every opening starts afresh with an
// empty sheet, only OK reads a template, and every other way of closing, or a
// template that cannot make a sheet, leaves no sheet. The caller shows the
// window modally, then reads the flag and takes the sheet.
class AnalysisTemplateChooser : public QDialog {
    Q_OBJECT
public:
    // The first line of the warning when the chosen template makes no sheet.
    static QString RefusalFirstLine();

    void done(int result) override;

protected:
    // `refusalTitle`: the command's title of the warning.
    AnalysisTemplateChooser(const QString& refusalTitle, QWidget* parent);

    void showEvent(QShowEvent* event) override;

    // Puts the choices as every opening finds them.
    virtual void ResetChoice() = 0;
    // The template file name (without ".tpl") of the choice made at OK.
    virtual QString ChosenTemplateName() const = 0;

    // OK: the chosen template is read as the window closes.
    void AcceptChoice();

    // The outcome, which each window publishes under its own names: true only
    // when OK was pressed in this showing and the template made `sheet`.
    bool chosen = false;
    std::shared_ptr<CDrawInfo> sheet;

private:
    void StartChoice();
    void LoadChosenTemplate();

    QString refusalTitle;
};

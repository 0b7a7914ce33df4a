#pragma once

#include <QDialog>

class CManageStage;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;
class QCheckBox;
struct JobsiteSettings;

// The plan document's own dialogs: site settings, background pictures and the
// mouse-usage help.
namespace EngineDialogs {

bool RunJobsiteDialog(QWidget* owner, JobsiteSettings& settings);
// Modeless: it tells the stage when it ends and deletes itself.
void OpenBackgroundDialog(QWidget* owner, CManageStage& stage);
void ShowMouseUseDialog(QWidget* owner);

// The mouse-usage text of the help dialog.
QString MouseUseText();

} // namespace EngineDialogs

// Site name and plan rotation.
class CJobsiteDlg : public QDialog {
public:
    CJobsiteDlg(QWidget* owner, const JobsiteSettings& settings);
    JobsiteSettings Settings() const;

private:
    QLineEdit* siteName_;
    QDoubleSpinBox* rotation_;
};

// The background pictures of the active case: add, remove, show or hide, and
// place or move the chosen one with the mouse.
class CBackgroundDlg : public QDialog {
public:
    CBackgroundDlg(QWidget* owner, CManageStage& stage);
    ~CBackgroundDlg() override;
    void Refill();

protected:
    void done(int result) override;

private:
    void AddPicture();

    CManageStage& stage_;
    QListWidget* list_;
    QCheckBox* mouseEdit_;
};

class CMouseUseDlg : public QDialog {
public:
    explicit CMouseUseDlg(QWidget* owner);
};

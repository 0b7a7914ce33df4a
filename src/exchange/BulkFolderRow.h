#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>

class QLineEdit;
class QProgressBar;
class QPushButton;
class SpreadGrid;

// The folder line of the bulk exchange dialogs: a label, the path box, "参照"
// (the folder picker) and "フォルダを開く" (the folder in the desktop's file
// manager). The box takes the program's Up, Down and Enter keys.
class BulkFolderRow : public QWidget {
    Q_OBJECT
public:
    BulkFolderRow(const QString& label, const QString& browseName, const QString& openName,
                  QWidget* parent = nullptr);

    QLineEdit* PathBox() const { return path_; }
    // The box and the two buttons, left to right.
    QList<QWidget*> TabOrder() const;
    QString Path() const;
    // Whether the box names an existing folder (an empty box names none: it
    // would stand for the current directory).
    bool FolderExists() const;

signals:
    // The user picked a folder with "参照"; it is in the box.
    void FolderPicked();

private:
    void Browse();
    void OpenFolder();

    QLineEdit* path_;
    QPushButton* browse_;
    QPushButton* open_;
};

// A dialog whose run shows its progress and lets the window repaint: while
// it runs, neither a close nor its own buttons can end it or start it again.
class BulkRunDialog : public QDialog {
    Q_OBJECT
public:
    explicit BulkRunDialog(QWidget* parent = nullptr);

    bool Running() const { return running_; }
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The bar the dialog lays out; shown only while it runs.
    QProgressBar* ProgressBar() const { return progress_; }
    void BeginRun(int32_t steps);
    // One step done; the window repaints, clicks and keys wait.
    void StepRun();
    void EndRun();

private:
    bool running_ = false;
    QProgressBar* progress_;
};

namespace BulkDialogRows {

// The first and the second row (top down) whose name column holds `name`
// exactly; -1 for each that is not there.
void FindRowsByName(const SpreadGrid& grid, int32_t nameCol, const QString& name, int32_t& first, int32_t& second);

// The tick box of the cell; a cell never ticked reads as clear.
bool IsTicked(const SpreadGrid& grid, int32_t col, int32_t row);
void SetTicked(SpreadGrid& grid, int32_t col, int32_t row, bool ticked);

// The failures of a run, one a line, after a heading.
QString FailureList(const QString& heading, const QStringList& failures);

} // namespace BulkDialogRows

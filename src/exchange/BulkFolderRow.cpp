/*
 * Handles the folder line, the run state and the grid rows of the bulk dialogs. The path box's
 * text is the only record of the folder, so typed and picked paths are read alike. A run goes
 * BeginRun, a StepRun for each step, then EndRun, and the running_ flag blocks closing in between.
 * The row helpers keep no state and work on the grid they are given.
 */
#include "exchange/BulkFolderRow.h"

#include "common/FormModule.h"
#include "common/HtmlHelpModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/FolderBrowserDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

#include <algorithm>

BulkFolderRow::BulkFolderRow(const QString& label, const QString& browseName, const QString& openName,
                             QWidget* parent)
    : QWidget(parent)
    , path_(new QLineEdit(this))
    , browse_(new QPushButton(QStringLiteral("参照"), this))
    , open_(new QPushButton(QStringLiteral("フォルダを開く"), this))
{
    path_->setObjectName(QStringLiteral("txtFolderpath"));
    auto* caption = new QLabel(label, this);
    caption->setBuddy(path_);
    browse_->setObjectName(browseName);
    open_->setObjectName(openName);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // of them.
    for (QPushButton* button : {browse_, open_})
        button->setAutoDefault(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption);
    row->addWidget(path_, 1);
    row->addWidget(browse_);
    row->addWidget(open_);
    path_->setMinimumWidth(320);
    FormModule::UseEntryConvention(path_);
    connect(browse_, &QPushButton::clicked, this, &BulkFolderRow::Browse);
    connect(open_, &QPushButton::clicked, this, &BulkFolderRow::OpenFolder);
}

QList<QWidget*> BulkFolderRow::TabOrder() const
{
    return {path_, browse_, open_};
}

QString BulkFolderRow::Path() const
{
    return path_->text();
}

bool BulkFolderRow::FolderExists() const
{
    const QString path = Path();
    return !path.isEmpty() && QFileInfo(path).isDir();
}

void BulkFolderRow::Browse()
{
    // A cancelled picker leaves the box as it was and emits nothing. The text is set before the
    // signal, so a slot can already read the new folder through Path().
    FolderBrowserDialog picker;
    picker.SetDescription(QStringLiteral("フォルダを選択してください。"));
    if (!picker.ShowDialog(window()))
        return;
    path_->setText(picker.SelectedPath());
    emit FolderPicked();
}

void BulkFolderRow::OpenFolder()
{
    // The desktop's own file manager; a path is never handed to a shell.
    if (FolderExists() && HtmlHelpModule::OpenUrl)
        HtmlHelpModule::OpenUrl(QUrl::fromLocalFile(QFileInfo(Path()).absoluteFilePath()));
}

BulkRunDialog::BulkRunDialog(QWidget* parent) : QDialog(parent), progress_(new QProgressBar(this))
{
    progress_->setVisible(false);
    progress_->setTextVisible(false);
}

// accept() and reject() both end here, so a run must reach EndRun before the dialog can be
// finished.
void BulkRunDialog::done(int result)
{
    if (!running_)
        QDialog::done(result);
}

void BulkRunDialog::closeEvent(QCloseEvent* event)
{
    // Disabling the widgets does not stop the window system's close request, so it is refused
    // here.
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void BulkRunDialog::BeginRun(int32_t steps)
{
    running_ = true;
    setEnabled(false);
    // A range of 0 to 0 would turn the bar into a busy indicator, so a run of no steps gets a
    // maximum of 1.
    progress_->setRange(0, std::max(1, steps));
    progress_->setValue(0);
    progress_->setVisible(true);
}

void BulkRunDialog::StepRun()
{
    progress_->setValue(progress_->value() + 1);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void BulkRunDialog::EndRun()
{
    progress_->setVisible(false);
    setEnabled(true);
    running_ = false;
}

namespace BulkDialogRows {

// A second row of -1 with a first row found means the name is unique. With A, B, A in rows 1 to 3,
// looking for A gives 1 and 3.
void FindRowsByName(const SpreadGrid& grid, int32_t nameCol, const QString& name, int32_t& first, int32_t& second)
{
    first = second = -1;
    QString text;
    for (int32_t row = 1; row <= grid.MaxRows(); ++row) {
        if (!grid.GetText(nameCol, row, text) || text != name)
            continue;
        if (first < 0) {
            first = row;
        } else {
            second = row;
            return;
        }
    }
}

bool IsTicked(const SpreadGrid& grid, int32_t col, int32_t row)
{
    QString text;
    return grid.GetText(col, row, text) && text == QLatin1String("1");
}

void SetTicked(SpreadGrid& grid, int32_t col, int32_t row, bool ticked)
{
    grid.SetText(col, row, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

QString FailureList(const QString& heading, const QStringList& failures)
{
    // A long list would outgrow the screen: the rest is counted.
    constexpr qsizetype Shown = 20;
    QString text = heading;
    for (qsizetype i = 0; i < failures.size() && i < Shown; ++i)
        text += QLatin1Char('\n') + failures.at(i);
    // With 23 failures, 20 are listed and the last line counts 3; with exactly 20 there is no such
    // line.
    if (failures.size() > Shown)
        text += QStringLiteral("\nほか %1 件").arg(failures.size() - Shown);
    return text;
}

} // namespace BulkDialogRows

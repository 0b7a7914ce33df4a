#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class ColDrawInfo;
class QLineEdit;
class QRadioButton;
class SpreadGrid;

// Writes several graph sheets of the open site as CAD files in one go: the user
// ticks sheets, chooses a folder and a CAD file type, and each ticked sheet is
// written to "<folder>/<sheet name><extension>" by the sheet's own CAD save.
// The main window shows the dialog modally and, when passedOutput() is true
// afterwards, calls BunchCad().
class frmBunchCad : public QDialog {
    Q_OBJECT
public:
    // Row i of the list is the i-th sheet of `sheets` (none: an empty list).
    // The collection must outlive the dialog and keep its sheets until BunchCad.
    explicit frmBunchCad(ColDrawInfo* sheets, QWidget* parent = nullptr);
    ~frmBunchCad() override;

    // True when the user confirmed with a folder that exists and a sheet ticked.
    bool passedOutput() const { return passedOutput_; }

    // Writes every ticked sheet, opening for the output the window of a sheet
    // whose window is closed, and reports how many were written. The CAD save
    // reports each sheet it could not write; those are not counted.
    int32_t BunchCad();

    // ".tlv", ".dxf", ".sfc" or ".p21" for the chosen file type; empty for none.
    QString GetExtension() const;

    // The folder picker: the chosen folder, empty when none was chosen. Without
    // one the platform's folder dialog is shown.
    static inline std::function<QString(QWidget* parent, const QString& description)> FolderBrowserDialog;

    // Grid columns.
    static constexpr int32_t OutputColumn = 1;
    static constexpr int32_t NameColumn = 2;

private:
    void FillList();
    void SetAllTicks(bool on);
    bool IsTicked(int32_t row) const;
    void CommandSetFolderClick();
    void CommandOutputClick();

    ColDrawInfo* sheets_;
    bool passedOutput_ = false;
    QLineEdit* TextPath;
    std::array<QRadioButton*, 4> OptionExt{};
    SpreadGrid* sprGraphList;
};

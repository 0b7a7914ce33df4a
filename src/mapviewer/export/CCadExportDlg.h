#pragma once

#include "mapviewer/controls/CResizeManage.h"
#include "mapviewer/export/CadSheetBuilder.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CExpEdit;
class CSpread7U;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace Brindle {
class _DBrindle2;
}

// What the frame hands the CAD output when it opens it.
struct CadExportInputs {
    CadPlanSources plan;
    int paperIndex = 1; // A1
    int scaleIndex = 2; // 1:5000
    // Draws the instruments on the sheet at every rebuild and answers what it
    // left out, which the dialog tells once; unset, the sheet has none.
    std::function<QStringList(const CadInstrumentSheet&)> drawInstruments;
};

// The modal dialog "CAD出力": the plan as a landscape CAD sheet in the CAD
// control, with the paper, scale, margin, title, date and the kinds to draw,
// written on OK to a .tlv, DXF, SXF or STEP file as the chosen name's
// extension says.
class CCadExportDlg : public QDialog {
    Q_OBJECT
public:
    CCadExportDlg(const CadExportInputs& inputs, QWidget* parent = nullptr);
    ~CCadExportDlg() override;

    // Opens the dialog over `owner` and runs it; true when a file was written.
    static bool Run(QWidget* owner, const CadExportInputs& inputs);

    // False when the CAD control could not be created: the dialog cannot run.
    bool HasControl() const { return control_ != nullptr; }
    Brindle::_DBrindle2* Control() const { return control_.get(); }
    bool FileWritten() const { return fileWritten_; }
    // The settings of the drawing last built.
    const CadSheetSettings& BuiltSettings() const { return built_; }
    CSpread7U* Grid() const { return grid_; }

    // Replaces the control's drawing with one from the current settings.
    void BuildDrawing();

    // The folder the file dialog opens in: the folder of the last file written.
    static QString& LastFolder();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void SetUpGrid();
    void LockAllButTicks();
    void SetAllTicks(bool on);
    void ReadTicks();
    CadSheetSettings CurrentSettings() const;
    void Repaint();
    void TellOnce(QStringList messages);
    void OnOk();
    QString AskFileName();

    CadPlanSources plan_;
    CadSheetBuilder builder_;
    std::unique_ptr<Brindle::_DBrindle2> control_;
    QWidget* controlWindow_ = nullptr;
    CExpEdit* margin_ = nullptr;
    QLineEdit* title_ = nullptr;
    QLineEdit* date_ = nullptr;
    QComboBox* paper_ = nullptr;
    QComboBox* scale_ = nullptr;
    CSpread7U* grid_ = nullptr;
    QPushButton* allOn_ = nullptr;
    QPushButton* allOff_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    CResizeManage resize_;
    std::vector<bool> ticks_;
    CadSheetSettings built_;
    // What the user was told, so that no rebuild tells it again.
    QStringList told_;
    bool fileWritten_ = false;
};

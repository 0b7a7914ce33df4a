#pragma once

#include <QDialog>
#include <QStringList>

#include <array>
#include <cstdint>

class PrintScaleBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class SpreadGrid;

// "グラフの一括印刷": lists the site's sheets with a tick box each, offers one
// scale for all or each sheet's reference scale, and the printer set-up. The
// caller sets the three properties, calls FSUbSetData and ShowForm, and reads
// the choice while the dialog is hidden.
class frmSelectSerialPrintGraph : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectSerialPrintGraph(QWidget* parent = nullptr);
    ~frmSelectSerialPrintGraph() override;

    // The one print scale in percent; -32768 after the dialog was closed by its
    // close box or left through the link to the system's printer settings.
    int16_t PINtPrintScaleRate() const { return scale_; }
    void SetPINtPrintScaleRate(int16_t scale) { scale_ = scale; }
    // True: every sheet at its own reference scale.
    bool PBLnUseRefPrintScaleRate() const { return useReference_; }
    void SetPBLnUseRefPrintScaleRate(bool on) { useReference_ = on; }
    // The captions offered, in the site's sheet order.
    const QStringList& PCOlPrintGraphList() const { return captions_; }
    void SetPCOlPrintGraphList(const QStringList& captions) { captions_ = captions; }

    // Fills the dialog from the properties; the first call loads it.
    void FSUbSetData();
    // The captions of the ticked rows, in row order.
    void FSubGetSelectGrpList(QStringList& selected) const;
    // Shows the dialog modally; true when it was closed by "印刷".
    bool ShowForm();

    // Grid columns.
    static constexpr int32_t TickColumn = 1;
    static constexpr int32_t NameColumn = 2;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Load();
    void SetAllTicks(bool on);
    void OptionClick(int index);
    void CmdPrinterConfigClick();
    void LinkClick();
    void CmdOkClick();

    int16_t scale_ = 100;
    bool useReference_ = false;
    QStringList captions_;
    bool loaded_ = false;
    bool accepted_ = false;
    bool linkFlag_ = false;

    QLineEdit* txtPrinterName;
    PrintScaleBox* txtScaleRate;
    std::array<QRadioButton*, 2> optPrintScaleRate{};
    QLabel* lblCtrlPanel;
    SpreadGrid* sprGraphList;
};

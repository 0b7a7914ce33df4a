#pragma once

#include <QDialog>
#include <QRectF>

#include <cstdint>
#include <optional>
#include <utility>

class PrintScaleBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "グラフの印刷": asked before a graph sheet is printed. Shows the current
// printer and lets the user change it, shows the sheet's paper at the chosen
// scale beside the printer's page, proposes the reference scale at which the
// paper matches the page, and answers the print scale.
// The caller sets Per (100) and the sheet's paper, runs exec(), and reads Per:
// the scale in percent, or -32768 when the dialog closed without "印刷".
class PrintViewForm : public QDialog {
    Q_OBJECT
public:
    explicit PrintViewForm(QWidget* parent = nullptr);
    ~PrintViewForm() override;

    int16_t Per = 100;
    // The sheet's paper in millimetres for its orientation, and its orientation code.
    double PaperWidth = 0.0;
    double PaperHeight = 0.0;
    int16_t PaperOrientation = 1;
    // The current printer's page in millimetres, as last read.
    double PrintWidth = 0.0;
    double PrintHeight = 0.0;

    // The dialog as the sheet's print asks it: the scale, or -32768 for none.
    // On the printer to a PDF file the file's name is asked after "印刷",
    // starting on the job's name.
    static int16_t AskScale(QWidget* owner, double paperWidth, double paperHeight, int16_t orientation,
                            const QString& jobName = {});

    // Loads (printer and saved settings, the boxes) before showing.
    int exec() override;
    void done(int result) override;

    // The scale at which the paper fills the page along the side that departs
    // further from true size (the width on a tie), from whole millimetres;
    // none when a size is missing.
    static std::optional<int16_t> ReferenceScale(double paperWidth, double paperHeight, double pageWidth,
                                                 double pageHeight);
    // The sheet's paper at the scale and the printer's page, scaled together to
    // fit the picture with a tenth to spare and each centred in it.
    static std::pair<QRectF, QRectF> AreaPreview(double per, double paperWidth, double paperHeight, double printWidth,
                                                 double printHeight, const QSizeF& picture);

    // Set when the user left for the system's printer settings; read and
    // cleared by the next load of this dialog.
    static inline bool LinkFlag = false;

private:
    void Load();
    void RefreshPrinterInfo();
    void ComPrintClick();
    void Command1Click();
    void Label18Click();
    void ComOKClick();
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool accepted_ = false;
    QLineEdit* Text1;
    PrintScaleBox* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLineEdit* Text7;
    QLabel* Label18;
    QWidget* Picture1;
    QPushButton* ComCancel;
};

#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class PrintPreviewControl;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The print preview window "印刷プレビュー": the caller builds a sheet on its
// control vsPrint (PrintModule::PrintSheetByTitle), then shows the window
// modally. The user pages, zooms, prints every page or the page shown (with
// the printer dialog first while the box is ticked) and saves the pages as PDF.
class PreviewDlg final : public QDialog {
    Q_OBJECT
public:
    // The file chosen for a PDF, starting on the file name `suggested` (the
    // document's name); empty for cancel. Empty hook: the save dialog.
    static inline std::function<QString(QWidget* owner, const QString& suggested)> AskPdfFileName;

    explicit PreviewDlg(QWidget* parent = nullptr);
    ~PreviewDlg() override;

    PrintPreviewControl* vsPrint = nullptr;

    QComboBox* CmbZoom = nullptr;
    QPushButton* Command1 = nullptr; // previous page
    QPushButton* Command2 = nullptr; // next page
    QPushButton* Command3 = nullptr; // zoom out
    QPushButton* Command4 = nullptr; // zoom in
    QPushButton* Command5 = nullptr; // print every page
    QPushButton* Command7 = nullptr; // print the page shown
    QPushButton* CommandPdf = nullptr;
    QPushButton* Command6 = nullptr; // close
    QCheckBox* Check1 = nullptr;
    QLabel* LblPage = nullptr;
    QLabel* Label1 = nullptr; // output device
    QLabel* Label4 = nullptr; // paper size

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Activate();
    void PreviousPage();
    void NextPage();
    void ZoomOut();
    void ZoomIn();
    void PrintCommand(int direct, int withDialog);
    void SavePdf();
    void UpdatePrintCaptions();
    void ShowPageState();
    // The control prints the page shown in the orientation its builder recorded.
    void FollowPageOrientation();

    bool activated_ = false;
};

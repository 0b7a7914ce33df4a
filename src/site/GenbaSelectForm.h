#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class SpreadGrid;

// The first window after start-up: the sites of the current site-list folder
// (FileModule::GenbaListFolder) newest first, the item counts of the
// highlighted site, and the commands to open or create a site, change or
// manage the site-list folder, and end the program. Opening hands the chosen
// site to the main window (MainFrameHooks), which reads it. One window, shown
// modeless; closing it ends the program unless it handed over to the main
// window.
class GenbaSelectForm : public QWidget {
    Q_OBJECT
public:
    explicit GenbaSelectForm(QWidget* parent = nullptr);
    ~GenbaSelectForm() override;

    // Loads the window unless it is loaded (the site list read anew) and shows it.
    void ShowForm();
    // Lists the sites of the site-list folder again; loads the window first
    // when it is not loaded.
    void Update();
    bool IsLoaded() const { return loaded_; }

    // Writes row index + 1 (index 0 to 17) of the details grid: the count in
    // full-width digits and the row's unit word, or nothing for a count below 1.
    void ChangeEnabled(int32_t index, int32_t count);

    static constexpr int32_t InfoRowCount = 18;
    static constexpr int32_t MinimumListRows = 20;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormLoad();
    void FormUnload();
    // Lists the site-list folder; a folder that cannot be looked into is
    // reported and the program folder is listed instead. False then.
    bool ListGenbaFolderOrFallBack();
    void ReadGenbaList();
    void SetGenbaSpread();
    void SetColumnWidths();
    void SetInfoSpread(int32_t row);

    void ComOpenClick();
    void ComNewClick();
    void ComFileClick();
    void ComRecentClick();
    void ComGenbaClick();
    void ComOptionClick();

    bool loaded_ = false;
    // Set while the window closes for the main window to take over: the
    // program must not end with it.
    bool handOverFlg_ = false;

    QToolButton* ComNew;
    QToolButton* ComOpen;
    QToolButton* ComEnd;
    QLabel* Label2;
    SpreadGrid* GenbaSpread;
    SpreadGrid* InfoSpread;
    QLineEdit* Text1;
    QPushButton* ComFile;
    QPushButton* ComRecent;
    QPushButton* ComGenba;
    QPushButton* ComOption;
    QPushButton* ComEnd6;
};

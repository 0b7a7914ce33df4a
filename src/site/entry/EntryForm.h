#pragma once

// The data-entry window that every kind shares: the grid of readings (an
// EntrySheet) under the kind's header, beside the command buttons. A kind's
// window derives from it, lays out its header fields in HeaderLayout(), and
// ends its constructor with Load(kind, record); it may override FillHeader
// (header fields from the record) and CoefCommand (補正係数...).

#include "site/entry/EntrySheet.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class EntryForm : public QWidget {
    Q_OBJECT
public:
    ~EntryForm() override;

    // The instrument shown; a name beginning with "<" is another site's.
    const QString& InfoName() const { return infoName_; }
    bool ReferFlg() const { return referFlg_; }
    int32_t Slot() const { return slot_; }
    // Interval units between the dates that 代入する writes (1 to 60).
    int32_t IntervalStep() const { return intervalStep_; }

    EntrySheet& Sheet() const { return *sheet_; }
    SpreadGrid& Grid() const { return *grid_; }

    // Refills the header and the grid from the record (after site-wide changes
    // and the property dialog), following a rename told in "InfoName".
    void SetSpread();
    // The edit pop-up's commands.
    void SpreadCut() { sheet_->Cut(); }
    void SpreadCopy() { sheet_->Copy(); }
    void SpreadPaste() { sheet_->Paste(); }
    void ClearSpread() { sheet_->ClearCells(); }
    // The window became the active one: its instrument is selected in the site tree.
    void Activated();

    // The interval texts of the header: "年月日" ... "年月日時分秒" and "日ごと" ... "秒ごと".
    static QString IntervalPartsText(int16_t interval);
    static QString IntervalUnitText(int16_t interval);

protected:
    EntryForm(const QString& name, int32_t slot, QWidget* parent);

    // Builds the window for the instrument: caption, header, locks, grid.
    void Load(EntryKind kind, std::unique_ptr<EntryRecord> record);
    // The header fields from the record, which was found.
    virtual void FillHeader() {}
    virtual void CoefCommand() {}

    QGridLayout& HeaderLayout() const { return *headerLayout_; }
    // A read-only box with the button-face background, for header values.
    QLineEdit* AddDisplayBox(const QString& objectName);
    // The single-value windows without 補正係数, XML or help: the controls take
    // the names those windows give them (cmdAdd, txtPitch, ...) and the
    // instrument is named in "StrInfoName" too.
    void UsePointWindowControls();

    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    QPushButton* ComAdd;
    QPushButton* ComInput;
    QPushButton* CmdSelectDay;
    QPushButton* ComCoef;
    QPushButton* ComInsertCell;
    QPushButton* ComDeleteCell;
    QPushButton* ComDeleteRange;
    QPushButton* ComPrn;
    QPushButton* ComLoad;
    QPushButton* ComXML;
    QPushButton* ComHelp;
    QPushButton* ComClose;
    QLineEdit* Text2;
    QLabel* Label4Unit;
    QLabel* Label4Phrase;

private:
    void BuildLayout();
    void EnableFillControls(bool enabled);
    void StepBoxLeft();
    void AddCommand();
    void InputCommand();
    void SelectDayCommand();
    void PrintCommand();
    void TextCommand();
    void XmlCommand();
    void HelpCommand();
    void NotAvailable(const QString& what);
    void UpdateCaption();
    // The instrument's name changed while the window is open (its name property was set).
    void Rename(const QString& name);

    QString infoName_;
    int32_t slot_ = 0;
    bool referFlg_ = false;
    int32_t intervalStep_ = 1;
    bool closed_ = false;
    bool shown_ = false;
    std::unique_ptr<EntrySheet> sheetOwner_;
    EntrySheet* sheet_ = nullptr;
    SpreadGrid* grid_ = nullptr;
    QGridLayout* headerLayout_ = nullptr;
    std::vector<QFrame*> shapes_;
};

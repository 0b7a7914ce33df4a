#pragma once

#include "exchange/BulkExchange.h"
#include "exchange/BulkFolderRow.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QPushButton;
class SpreadGrid;

// "一括データファイル書き出し": the user ticks the open site's instruments and
// weather items, each optionally limited to a period, and a folder; each
// ticked item is written there as one bulk exchange file named after it with
// its kind's extension. Items that refer to another site's data are not
// listed. Whatever could not be written is listed before the dialog closes.
class frmTextFileOutput : public BulkRunDialog {
    Q_OBJECT
public:
    explicit frmTextFileOutput(QWidget* parent = nullptr);
    ~frmTextFileOutput() override;

    // Shows the dialog modally over `owner`: true when an export ran, false
    // after "キャンセル" or the close box.
    static bool ShowForm(QWidget* owner);

    // Grid columns.
    static constexpr int32_t KindCol = 1;
    static constexpr int32_t SelectCol = 2;
    static constexpr int32_t NameCol = 3;
    static constexpr int32_t PairCol = 4;
    static constexpr int32_t PeriodCol = 5;
    static constexpr int32_t StartCol = 6;
    static constexpr int32_t StartButtonCol = 7;
    static constexpr int32_t EndCol = 8;
    static constexpr int32_t EndButtonCol = 9;

    SpreadGrid* Grid() const { return SprdList; }
    BulkFolderRow* Folder() const { return folder_; }
    // One element a grid row (row r is element r - 1).
    const std::vector<BulkExchange::BulkExportItem>& ExportList() const { return list_; }
    bool Result() const { return result_; }
private:
    void BuildExportList();
    void SetPeriodCells(int32_t row, bool on);
    void CellChanged(int32_t col, int32_t row);
    void RowBoxChanged(int32_t col, int32_t row);
    void CalendarClicked(int32_t col, int32_t row);
    void SetAllBoxes(int32_t col, bool on);
    // The date text in the row's form; empty for a text that is no date.
    QString DateText(int32_t row, double date) const;

    bool CheckPeriods() const;
    int32_t CountSelectedRows() const;
    bool CheckLinkedSelection(QString& partner) const;
    enum class Destination { Cancelled, AsItIs, RemoveOld };
    // The exchange files the folder held before, to go once the new ones are whole.
    Destination PrepareDestination(const QString& folder, QStringList& oldFiles);
    // The items that could not be written; `written` gets the path of every
    // file of a selected row.
    QStringList WriteExportFiles(const QString& folder, QStringList& written);
    void cmdOKClick();

    std::vector<BulkExchange::BulkExportItem> list_;
    bool result_ = false;
    QString destination_;

    BulkFolderRow* folder_;
    SpreadGrid* SprdList;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

#pragma once

#include "exchange/BulkExchange.h"
#include "exchange/BulkFolderRow.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QPushButton;
class SpreadGrid;

// "一括データファイル取り込み": lists the bulk exchange files of a folder (any
// file whose first field is the marker, whatever its name), and takes the
// ticked ones into the open site, each added to the readings of the item of
// its kind and name or replacing them, or as a new item. Files are taken in
// the folder's order; whatever could not be taken is listed first.
class frmTextFileInput : public BulkRunDialog {
    Q_OBJECT
public:
    explicit frmTextFileInput(QWidget* parent = nullptr);
    ~frmTextFileInput() override;

    // Shows the dialog modally over `owner`: true when data was taken into the site.
    static bool ShowForm(QWidget* owner);

    // Grid columns.
    static constexpr int32_t KindCol = 1;
    static constexpr int32_t SelectCol = 2;
    static constexpr int32_t NameCol = 3;
    static constexpr int32_t PairCol = 4;
    static constexpr int32_t FirstCol = 5;
    static constexpr int32_t LastCol = 6;
    static constexpr int32_t TypeCol = 7;

    SpreadGrid* Grid() const { return SprdList; }
    BulkFolderRow* Folder() const { return folder_; }
    QPushButton* ImportButton() const { return cmdOK; }
    // The exchange files of the last scan, in the folder's order.
    const std::vector<BulkExchange::BulkImportItem>& Entries() const { return entries_; }
    bool Result() const { return result_; }

    // The folder in the path box is listed again.
    void RefreshList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int32_t ScanFolder(const QString& folder);
    void FillList();
    void CellChanged(int32_t col, int32_t row);
    void SetAllTicks(bool on);
    void SwitchAllTypes();
    bool CheckPartnersSelected(QString& partner) const;
    bool RowTicked(const BulkExchange::BulkImportItem& entry) const;
    void cmdOKClick();

    std::vector<BulkExchange::BulkImportItem> entries_;
    bool result_ = false;
    int16_t typeToggle_ = 0;
    int32_t found_ = 0;

    BulkFolderRow* folder_;
    SpreadGrid* SprdList;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

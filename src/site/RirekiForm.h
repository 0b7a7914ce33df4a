#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;
class SpreadGrid;
class RirekiItemForm;

// The list of the open site's notes, one grid row per note, where notes are
// filtered, added, changed, deleted and printed. While it is open the grid is
// the working copy of the notes; RecInfoModule::RirekiItems is rebuilt from it
// before a print and whenever the window closes, however it closes.
class RirekiForm : public QDialog {
    Q_OBJECT
public:
    explicit RirekiForm(QWidget* parent = nullptr);

    static constexpr int32_t HelpTopic = 20201;
    // More notes are refused.
    static constexpr int32_t MaxNotes = 1000;
    // The grid shows at least this many rows.
    static constexpr int32_t MinRows = 10;

    // -1 when the first text is later or greater, 1 when earlier or smaller, 0
    // when equal. Kind 1 compares the texts as dates (a text that is no date is
    // earlier than every date); any other kind compares them character by character.
    static int CompareCell(const QString& first, const QString& second, int kind);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum Col : int32_t { ColDate = 1, ColTime, ColCategory, ColArticle };

    void FillGrid();
    void GridToRireki();
    void SortRow(int32_t row);
    void UpdateButtons(int32_t row);
    void ShowAllRows();
    void MakeActive(int32_t row);
    void WriteRow(int32_t row, const RirekiItemForm& entry);
    QString Cell(int32_t col, int32_t row) const;

    void Command5Click(); // show all
    void Command1Click(); // filter
    void Command2Click(); // add
    void Command3Click(); // change
    void Command4Click(); // delete
    void ComPrnClick();
    void GridDblClick(int32_t col, int32_t row);

    SpreadGrid* RirekiSpread;
    QLabel* Label1;
    QPushButton* Command5;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* ComPrn;
    QPushButton* ComClose;
    QPushButton* ComHelp;

    // The notes in the grid: rows 1 to count_.
    int32_t count_ = 0;
};

#pragma once

#include "exchange/legacy/LegacyConversion.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class InstTextFolderPanel;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTemporaryDir;
class QVBoxLayout;
class SpreadGrid;

// The frame of the dialogs that read files of the older MS-DOS edition into
// an instrument: drive, folder and file lists with a file-type box, the
// instrument's kind, the separator of the old files, "変換" and "キャンセル".
// Each dialog converts the chosen files into a temporary text file of the
// kind, in a private temporary folder that is always removed, and has the
// kind's text reader take it. While a conversion runs the dialog neither
// starts another nor closes.
class LegacyConverterFrame : public QDialog {
    Q_OBJECT
public:
    QString InfoName;
    int16_t Kind = -1;
    // After the dialog: the instrument's data may have changed.
    bool UnloadFlg = false;

    int exec() override;

    InstTextFolderPanel* Panel() const { return panel_; }
    QComboBox* FileTypes() const { return fileTypes_; }
    QPushButton* ConvertButton() const { return convert_; }
    QRadioButton* BlankOption() const { return blank_; }
    QRadioButton* CommaOption() const { return comma_; }

public slots:
    void reject() override;

protected:
    struct Captions {
        QString title;
        QString heading;     // the instrument kind's name
        QString typeItem;    // the file-type box's first item
        QString pattern;     // its pattern
        QString separatorFrame;
        QString blank;
        QString comma;
        QString note;        // shown under the heading when not empty
        bool commaFirst = false;
    };
    LegacyConverterFrame(QWidget* parent, const Captions& captions);

    // Sets the dialog up when it is first shown; a dialog adding to it calls this first.
    virtual void Load();
    // The work of "変換", run once at a time.
    virtual void Convert() = 0;
    // Whether "変換" can be pressed now.
    virtual bool ConvertAvailable() const { return true; }
    void UpdateConvertButton();

    // Runs `convert` into a file of `tempName` in a private temporary folder.
    // A failed conversion is reported and closes the dialog without reading;
    // a converted file goes to the kind's reader (readings before `row`):
    // taken, the dialog closes with UnloadFlg true; refused, it stays open.
    void ConvertAndRead(const QString& tempName, int32_t row,
                        const std::function<bool(const QString& target, QString& error)>& convert);
    // The same with the regrouped layers held in memory, read as a file of
    // their text named `tempName` would be.
    void ConvertAndReadLayers(const QString& tempName, int32_t row,
                              const std::function<bool(LegacyConversion::StratumGroups& groups, QString& error)>& convert);

    // The column beside the lists, where the dialogs add their frames.
    QVBoxLayout* Side() const { return side_; }
    // 1 blank, 0 comma, as the separator choice says.
    int16_t ChosenSeparator() const;
    // The chosen folder becomes the one the converters open next.
    void RememberFolder();
    // Has the kind's text reader read the converted file; its answer.
    bool ReadConverted(const QString& path, int32_t row);
    void Warn(const QString& text);
    // Sets the file-type box's items: the kind's first (when given), then "All Files (*.*)".
    void SetFileTypes(const QString& typeItem, const QString& pattern);

    // A file grid of one column "ファイル名" or, with a depth column, two.
    static SpreadGrid* MakeFileGrid(QWidget* parent, bool depthColumn);
    // The frame "選択ファイル一覧": a file grid with "ファイル代入" (the
    // selected files into the column `assignColumn` answers) and "代入取消".
    QWidget* MakeSelectedFilesFrame(bool depthColumn, std::function<int32_t()> assignColumn, SpreadGrid*& grid);
    // The text of every row of a grid column, rows 1 to the last with text.
    static QStringList ColumnTexts(const SpreadGrid& grid, int32_t col);
    // "ファイル代入": the names into consecutive rows of the column from the
    // active row, as far as the grid's last row; the active cell then moves
    // to the row below the last name, or stays on the last row.
    static void AssignFiles(SpreadGrid& grid, int32_t col, const QStringList& names);
    // "代入取消": empties the selected cells.
    static void ClearSelectedCells(SpreadGrid& grid);
    // The files selected in the file list, in list order.
    QStringList SelectedFiles() const;

    void closeEvent(QCloseEvent* event) override;

private:
    void RunConvert();
    // A failed conversion is reported and closes the dialog; a read one closes it with UnloadFlg true.
    void RunAndRead(const std::function<bool(QString& error)>& convert, const std::function<bool()>& read);
    void ApplyTypedPattern(const QString& text);

    InstTextFolderPanel* panel_ = nullptr;
    QComboBox* fileTypes_ = nullptr;
    QRadioButton* blank_ = nullptr;
    QRadioButton* comma_ = nullptr;
    QPushButton* convert_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QVBoxLayout* side_ = nullptr;
    QString kindPattern_;
    bool loaded_ = false;
    bool busy_ = false;
};

// The format-file dialogs of the depth kinds: "書式ファイル名" shows the file
// clicked in the list, "書式ファイル読込" reads it into the grid, and "変換"
// waits for text in the grid; with none it only closes.
class LegacyFormatFileForm : public LegacyConverterFrame {
    Q_OBJECT
public:
    SpreadGrid* Grid() const { return grid_; }
    QLabel* FormatFileLabel() const { return formatName_; }

protected:
    LegacyFormatFileForm(QWidget* parent, const Captions& captions, bool depthColumn, int32_t nameColumn,
                         const QString& tempName);

    // Reads the format file at `path` into the grid, names into `column`.
    virtual void ReadFormatFile(int32_t column, const QString& path) = 0;
    // Converts the files the grid names, read from `folder`, into `target`.
    virtual bool Henkan(const QString& folder, const QString& target, QString& error) = 0;
    // Converts and reads what the grid names, its text as a file of `tempName`.
    virtual void ConvertGrid(const QString& folder, const QString& tempName);

    void Load() override;
    void Convert() override;
    bool ConvertAvailable() const override;

private:
    SpreadGrid* grid_ = nullptr;
    QLabel* formatName_ = nullptr;
    QString tempName_;
};

#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTemporaryDir;
class SpreadGrid;

// "MS-DOS版 Tervix のデータファイル読込": the X and Y data files of the older
// DOS edition, one pair per survey date, are picked from a folder into a grid
// of pairs and merged into one ICL text, which the text reader turns into
// surveys of the inclinometer InfoName. The text is made in a private
// temporary folder; nothing outside the chosen folder is read.
class InclinoTXForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 60202;
    static constexpr int32_t PairRows = 112;

    explicit InclinoTXForm(QWidget* parent = nullptr);
    ~InclinoTXForm() override;

    QString InfoName;
    int16_t Kind = 1;
    // After the dialog: the text reader took surveys over.
    int16_t UnloadFlg = 0;
    // Reads the ICL text at the path into InfoName with the separator set; the
    // opener supplies the program's text reader. Its result becomes UnloadFlg.
    std::function<bool(const QString& iclPath)> ReadIclText;

    // Merges the pairs of the grid, named relative to `folder`, into the ICL
    // text at `iclPath` (written whole or not at all). False after the message.
    static bool lnclinoHenkan(QWidget* owner, const SpreadGrid& grid, const QString& folder, const QString& iclPath,
                              int16_t separatorChoice);
    // The last row holding any text, 0 for none.
    static int32_t LastUsedRow(const SpreadGrid& grid);
    // The file of a name from the grid, or nothing when the name would lead
    // out of the folder.
    static QString PathInFolder(const QString& folder, const QString& name);

    // Shows the folder and lists its files.
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // Where the last ICL text was made (kept while the dialog lives when the
    // reader took nothing).
    QString IclPath() const { return iclPath_; }

    SpreadGrid* vaSpread1;
    QLineEdit* Dir1Path;
    QListWidget* Dir1;
    QListWidget* File1;
    QComboBox* Combo1;
    std::array<QRadioButton*, 2> optReadTextType{};
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command1;
    QPushButton* ComCancel;
    QPushButton* Command9;

protected:
    // The pickers, the pair grid and the buttons both converters share;
    // `filePattern` is the first file kind's.
    InclinoTXForm(const QString& caption, const QStringList& fileKinds, const QString& filePattern, QWidget* parent);
    void showEvent(QShowEvent* event) override;

    QGroupBox* listFrame_;
    QGroupBox* separatorFrame_;
    QLabel* nameLabel_;
    int32_t helpTopic_ = HelpTopic;

private:
    void ListFiles();
    void ChooseFileType();
    void EnterFiles();
    void ClearSelectedCells();
    void Convert();

    QString folder_;
    QStringList fileKinds_;
    QString firstPattern_;
    QString pattern_;
    QString iclPath_;
    std::unique_ptr<QTemporaryDir> temporary_;
};

// "MS-DOS版 Tervix の書式ファイル読込": the pair grid is filled from the older
// edition's two format files, which list the X and the Y data files of the
// survey dates; then the pairs convert as in InclinoTXForm.
class InclinoTXSForm : public InclinoTXForm {
    Q_OBJECT
public:
    static constexpr int32_t HelpTopic = 60301;

    explicit InclinoTXSForm(QWidget* parent = nullptr);

    // Reads the format file of that name in the folder into grid column
    // `col`; false after the message.
    bool ReadFormatFile(const QString& name, int32_t col);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command2;

private:
    void ReadFormatFiles();
};

#pragma once

#include "exchange/InstTextReader.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>

class InstTextFolderPanel;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Reads one text file into one existing instrument: the user picks the
// folder and file, the file's time resolution (no finer than the
// instrument's), the separator and, for inclinometers and pipe strain gauges,
// whether the surveys are cleared first. The chosen file is copied into a
// private temporary folder, turned from UTF-8 when it is UTF-8, and read by
// the reader of the instrument's kind. The readers can also be called
// without showing the dialog.
class TextReadForm : public QDialog {
    Q_OBJECT
public:
    explicit TextReadForm(QWidget* parent = nullptr);

    QString InfoName;
    int16_t Kind = -1;
    int32_t Row = 0;
    // After the dialog: a reader ran and the instrument's data may have changed.
    bool UnloadFlg = false;

    // Sets the dialog up for InfoName and Kind (called by exec()).
    void Load();
    int exec() override;

    // The readers of the kinds, at the file's time resolution; they read
    // InfoName, Kind, Row, the read style and FileModule::TextBlankSeparator.
    bool ChangeTextInclinoFile(const QString& path, int16_t resolution);
    bool ChangeTextDistFile(const QString& path, int16_t resolution);
    bool ChangeTextStratumFile(const QString& path);
    bool ChangeTextTiltFile(const QString& path, int16_t resolution);
    bool ChangeTextExpandFile(const QString& path, int16_t resolution);
    bool ChangeTextOtherFile(const QString& path, int16_t resolution);
    bool ChangeTextWeatherFile(const QString& path, int16_t resolution);
    bool ChangeTextGpsFile(const QString& path, int16_t resolution);
    bool ChangeTextClinoPoleFile(const QString& path, int16_t resolution);
    bool ChangeTextAnchorLdmFile(const QString& path, int16_t resolution);
    bool ChangeTextFlowMeterFile(const QString& path, int16_t resolution);
    bool ImportWaterTextFile(const QString& path, int16_t resolution);
    bool FBlnImportClinoPoleFileFromRezCloud(const QString& path);

    // The reader of the kind, for a file that another dialog prepared: read
    // into the instrument `name` before reading `row`, appending surveys, with
    // FileModule::TextBlankSeparator; its messages go to `parent`.
    static bool ReadPrepared(QWidget* parent, int16_t kind, const QString& name, int32_t row, const QString& path,
                             int16_t resolution);
    // The same for a multi-layer text held in memory as its pieces, named
    // `shown` in messages.
    static bool ReadPreparedLayers(QWidget* parent, int16_t kind, const QString& name, int32_t row,
                                   const LayeredDepthText& text, const QString& shown);

    // The file's time resolution chosen (the index of the data-format option).
    int16_t Resolution() const { return resolution_; }
    InstTextFolderPanel* Panel() const { return panel_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ComOK();
    void ComHelp();
    void ChooseFileType(int index);
    void ChooseFormat(int index);
    bool ReadWith(const QString& path, int16_t resolution, const QString& shown);
    InstTextReader MakeReader(const QString& shown) const;
    static InstTextReader MakeReaderFor(QWidget* parent, int16_t kind, const QString& name, int32_t row,
                                        int16_t readStyle, const QString& shown);
    static bool ReadWithReader(InstTextReader& reader, const QString& path, int16_t resolution);

    int16_t resolution_ = 0;
    int16_t readStyle_ = 0;
    bool loaded_ = false;
    bool busy_ = false; // a read runs: OK and closing wait for it
    InstTextFolderPanel* panel_ = nullptr;
    QComboBox* fileTypes_ = nullptr;
    QRadioButton* comma_ = nullptr;
    QRadioButton* blank_ = nullptr;
    QGroupBox* styleFrame_ = nullptr;
    QRadioButton* append_ = nullptr;
    QRadioButton* clearFirst_ = nullptr;
    QGroupBox* formatFrame_ = nullptr;
    QList<QRadioButton*> formats_;
    QButtonGroup* formatGroup_ = nullptr;
    QLabel* formatLabel_ = nullptr;
    QLabel* formatLabel2_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
    QString kindPattern_;
};

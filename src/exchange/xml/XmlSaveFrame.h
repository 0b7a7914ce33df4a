#pragma once

#include "files/XmlHeaderSettings.h"
#include "exchange/xml/XmlSheetFile.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

// The frame every data-sheet save dialog shares: the pages "標題情報設定" and
// "位置情報" over the working header settings, the save destinations, the
// number boxes with their ranges and keys, the remark lines, the progress bar,
// and the order of a save. A kind's dialog adds its page "計器情報", its
// checks and its writer. Nothing reaches the instrument's record before a
// sheet was written whole; while one is written the dialog neither starts
// another nor closes.
class XmlSaveFrame : public QDialog {
    Q_OBJECT
public:
    // The bar follows the writer: rates outside 0 to 100 are ignored, an
    // unchanged one does nothing.
    void SetPassingRate(int rate);
    // Runs the save as "XML保存" does.
    void SaveXml();

    // A seconds box into whole seconds and ten-thousandths, the whole part
    // the floor: 12.3456 gives 12 and 3456, -1.5 gives -2 and 5000.
    static void ReadSeconds(const QString& text, InstAngle& angle);

    static constexpr int TabTitle = 0;
    static constexpr int TabLocation = 1;
    static constexpr int TabInstrument = 2;

protected:
    // Where the footnote's "に" before "準拠したものになります。" stands: at the
    // end of the line that names the test, or at the start of the last line.
    enum class NoteBreak { AfterTest, BeforeConforms };

    // `testName` is the test between the quotes of the footnote, `referenceNo`
    // its JGS number; `targets` the destination rows (1 or 2, labelled when 2).
    // `elevationLabel` names the elevation box: "孔口標高" for a borehole,
    // "計器標高" for an instrument on the ground.
    XmlSaveFrame(QWidget* parent, const QString& caption, const QString& testName, const QString& referenceNo,
                 int targets, const QString& elevationLabel = QStringLiteral("孔口標高"),
                 NoteBreak noteBreak = NoteBreak::AfterTest);

    // "ヘルプ" after "キャンセル", opening the help at `topic`.
    void AddHelpButton(int32_t topic);

    // The page of the instrument's own fields, laid out by the kind.
    QWidget* InstrumentPage() const { return instrumentPage_; }
    QTabWidget* Tabs() const { return tabs_; }

    // A number box checked when it loses the focus: range, digits and
    // decimals; `tab` is shown on a refusal. Rewritten with its decimals when
    // accepted.
    struct NumberRule {
        double minimum = 0;
        double maximum = 0;
        int16_t intDigits = 0;
        int16_t decimals = 0;
        int tab = 0;
    };
    void WatchNumber(QLineEdit* box, const NumberRule& rule);
    // Up and Down (and Enter) step through `chain` in order.
    void ChainBoxes(const std::vector<QLineEdit*>& chain);
    // Sets the box's text and its last accepted text.
    void SetBoxText(QLineEdit* box, const QString& text);
    // Shows or hides the second destination row with the side labels of
    // both rows (a dialog of two destinations).
    void ShowSecondTarget(bool shown);

    // The working copies into the controls, and back (the header part).
    void ShowHeader(const XmlHeaderSettings& header);
    void GetHeader(XmlHeaderSettings& header) const;
    // The kind's parts.
    virtual void ShowKind() = 0;
    virtual void GetKind() = 0;
    virtual QString MissingKindItem() const = 0;
    virtual QString ForbiddenKindChars() const = 0;
    // Writes the sheet(s); false with the reason on the first failure.
    virtual XMLStandardModule::XmlSaveResult Write() = 0;
    // Copies the working copies into the record after a complete write.
    virtual void Commit() = 0;
    // The paths a save is about to write, for the overwrite question.
    virtual std::vector<QString> TargetPaths() const = 0;
    // The pipe strain dialog asks nothing about existing files.
    bool askOverwrite_ = true;
    // The tiltmeter and extensometer dialogs open the method list on the
    // stored code, the others on its first entry.
    bool methodOnStoredCode_ = false;

    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTitlePage(int targets);
    void BuildLocationPage(const QString& elevationLabel);
    void PickTarget(int row);
    bool CheckBox(QLineEdit* box);
    bool CheckAllNumbers();
    bool Ask(const QString& text);
    void ShowMissing(int tab, const QString& item);
    void Writing(bool on);
    void MethodChanged();

    QTabWidget* tabs_ = nullptr;
    QWidget* instrumentPage_ = nullptr;
    QTableWidget* grid_ = nullptr;
    std::array<QLineEdit*, 2> folderBoxes_{};
    std::array<QLineEdit*, 2> fileBoxes_{};
    std::array<QPushButton*, 2> pickButtons_{};
    std::array<QLabel*, 2> sideLabels_{};
    QComboBox* folderKind_ = nullptr;
    // The location boxes; index 1 is the sub-folder number of the first page.
    std::array<QLineEdit*, 14> location_{};
    QComboBox* method_ = nullptr;
    QComboBox* precision_ = nullptr;
    QComboBox* geodetic_ = nullptr;
    std::vector<QLabel*> remarks_;
    QProgressBar* progress_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    std::vector<std::pair<QLineEdit*, NumberRule>> numbers_;
    std::vector<std::vector<QLineEdit*>> chains_;
    bool writing_ = false;
    bool checking_ = false;
};

#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class CTimeLine;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class SpreadGrid;

namespace TimeLineOutput {

// Writes the time line's table, as its window last built it, to a new
// workbook; filled by the application with the workbook engine. Unset, the
// window's "Excel出力" says that the output is not available yet. The window
// neither starts it twice nor closes while it runs.
inline std::function<void(QWidget* owner, CTimeLine& timeLine)> ExportTimeLineWorkbook;

} // namespace TimeLineOutput

// The open site's time line as a table: a row per chosen item with its kind
// and its first and last reading, and a column per year, month or day of the
// range, coloured where the item holds readings. The window edits the site's
// own time line: the items and the range at once, the unit with every rebuild,
// the unit and the width once more when it closes. Every change it keeps marks
// the site changed. Shown modally; it returns nothing.
class TimeLineForm : public QDialog {
    Q_OBJECT
public:
    explicit TimeLineForm(QWidget* parent = nullptr);

    void done(int result) override;

private:
    // What the window may change of the time line, to tell whether it did.
    struct Settings {
        int32_t lineType;
        int32_t widthType;
        double lineStart;
        double lineEnd;
        QStringList items;
        bool operator==(const Settings&) const = default;
    };

    void BuildLayout();
    void FormLoad();
    void LoadSettings();
    void StoreSettings();
    Settings CurrentSettings() const;
    // Marks the site changed when the time line differs from when it was last marked.
    void NoteChange();

    void RebuildTimeLine();
    void FillGrid();
    void BuildHeader();
    void BuildFixedHeader();
    void BuildYearHeader();
    void BuildMonthHeader();
    void BuildDayHeader();
    // The upper header row over runs of equal labels; each run's text made from its first column.
    void SpanUpperRuns(const std::function<QString(int32_t column)>& text);
    // The lower header row of a month or day axis by the width type.
    void BuildLowerRow();
    void SetTimeColumnWidth(double characters);
    int32_t CountEqualRun(const QStringList& labels, int32_t column) const;
    int32_t CountRunInRange(const QStringList& labels, int32_t column, int low, int high) const;

    int32_t SelectedLineType() const;
    int32_t SelectedWidthType() const;
    void LineTypeClicked();
    void WidthTypeClicked();
    void PickRangeDate(bool start);
    void ObservationPeriodClicked();
    void SelectItemClicked();
    void ExcelClicked();

    CTimeLine& timeLine_;
    int32_t lineType_ = 0;
    int32_t widthType_ = 0;
    int32_t timeColumns_ = 0;
    // Per time column, from position 0: its year (day axis), its upper-level label and its unit label.
    QStringList years_;
    QStringList upperLabels_;
    QStringList unitLabels_;
    std::vector<bool> flags_;
    bool loading_ = false;
    // While the workbook output runs.
    bool exporting_ = false;
    Settings marked_{};

    QPushButton* cmdSelectItem;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QLabel* Label2;
    QLineEdit* Text2;
    QPushButton* Command2;
    QPushButton* Command3;
    QLabel* Label3;
    QRadioButton* optLineType[3];
    QLabel* Label4;
    QRadioButton* optWidthType[3];
    SpreadGrid* TimeSpread;
    QProgressBar* ProgressBar1;
    QPushButton* ComExcel;
    QPushButton* ComClose;
};

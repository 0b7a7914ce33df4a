#pragma once

#include <QObject>
#include <QStringList>

#include <cstdint>

class CHoseiInfoRow;
class CHoseiInfoTable;
class SpreadGrid;

// The list of surveys on the results page of the correction dialog: each
// survey's date, its base survey, its two zero-point requests (the only cells
// the user edits), its verification mark and its place in the order of
// zero-point corrections. It shows a table; the dialog owns the table and
// decides what a tick or a move does.
class HoseiSurveyList : public QObject {
    Q_OBJECT
public:
    // Sets up the grid's columns and heads; dates are written in `dateFormatCode`.
    HoseiSurveyList(SpreadGrid& grid, int16_t dateFormatCode);

    // Also sizes the date columns for the texts of that format.
    void SetDateFormat(int16_t dateFormatCode);
    QString DateText(double date) const;
    // The date texts of every survey, in table order.
    QStringList DateTexts(const CHoseiInfoTable& table) const;

    void FillSurveyList(const CHoseiInfoTable& table);
    void FillSurveyRow(int32_t row, const CHoseiInfoRow& survey);
    // The verification mark of a row filled since the last status icons.
    void ShowVerifyMark(int32_t row, const CHoseiInfoRow& survey);
    // Every row's status icon and its zero-point pass and order.
    void ShowSurveyStatusIcons(const CHoseiInfoTable& table);
    void HighlightSurveyRow(int32_t row);
    int32_t HighlightedRow() const { return highlighted_; }

    // Both zero-point requests of every survey.
    static void SetAllDriftRequests(CHoseiInfoTable& table, bool request);
    // The base of the surveys `first` to `last` (any order, clamped to the
    // table) becomes the survey whose date text is `dateText`; false, with
    // nothing changed, when no survey has that text.
    bool SetBaseSurvey(CHoseiInfoTable& table, int32_t first, int32_t last, const QString& dateText) const;

    static constexpr int32_t RequestXCol = 3;
    static constexpr int32_t RequestYCol = 4;

signals:
    // A zero-point request box was ticked or cleared by the user.
    void RequestClicked(int32_t col, int32_t row, bool ticked);
    // The active cell moved from one row to another cell in `newRow`.
    void ActiveCellMoved(int32_t row, int32_t newRow);

private:
    void RowColour(int32_t row, const QColor& colour);

    SpreadGrid& grid_;
    int16_t dateFormat_;
    int32_t highlighted_ = 0;
    bool filling_ = false;
};

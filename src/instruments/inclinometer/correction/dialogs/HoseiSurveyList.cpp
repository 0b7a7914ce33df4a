#include "instruments/inclinometer/correction/dialogs/HoseiSurveyList.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/dialogs/detail/HoseiMarks.h"
#include "platform/grid/SpreadGrid.h"

#include <algorithm>

namespace {

constexpr int32_t HoseiListCols = 7;
constexpr int32_t HoseiListMarkCol = 5;
const QColor HoseiListHighlight(165, 193, 224);
const QColor HoseiListOkText(58, 132, 23);
const QColor HoseiListHeaderColour(200, 255, 160);

// Drawn once; every row shares the same pictures.
const QImage& HoseiListMark(int kind)
{
    static const QImage marks[] = {HoseiMarks::Ok(), HoseiMarks::Exclamation(), HoseiMarks::Impossible()};
    return marks[kind];
}

void HoseiListCursor(SpreadGrid& grid, int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    grid.SetCol(col);
    grid.SetRow(row);
    grid.SetCol2(col2);
    grid.SetRow2(row2);
}

} // namespace

HoseiSurveyList::HoseiSurveyList(SpreadGrid& grid, int16_t dateFormatCode)
    : QObject(&grid)
    , grid_(grid)
    , dateFormat_(dateFormatCode)
{
    grid_.SetMaxCols(HoseiListCols);
    grid_.SetMaxRows(0);
    grid_.SetColHeadersShow(true);
    grid_.SetRowHeadersShow(false);
    grid_.SetColHeaderRows(3);
    grid_.SetColHeaderText(1, 0, QStringLiteral("観測年月日"));
    grid_.AddColHeaderSpan(1, 0, 2, 1);
    grid_.SetColHeaderText(1, 1, QStringLiteral("補正対象"));
    grid_.AddColHeaderSpan(1, 1, 1, 2);
    grid_.SetColHeaderText(2, 1, QStringLiteral("初期値"));
    grid_.AddColHeaderSpan(2, 1, 1, 2);
    grid_.SetColHeaderText(3, 0, QStringLiteral("補正有無"));
    grid_.AddColHeaderSpan(3, 0, 2, 1);
    grid_.SetColHeaderText(3, 1, QStringLiteral("０点"));
    grid_.AddColHeaderSpan(3, 1, 2, 1);
    grid_.SetColHeaderText(3, 2, QStringLiteral("X方向"));
    grid_.SetColHeaderText(4, 2, QStringLiteral("Y方向"));
    grid_.SetColHeaderText(5, 0, QStringLiteral("検定"));
    grid_.AddColHeaderSpan(5, 0, 1, 3);
    for (int32_t c : {6, 7}) {
        grid_.SetColHeaderText(c, 0, QString());
        grid_.AddColHeaderSpan(c, 0, 1, 3);
    }
    grid_.SetShadowColor(HoseiListHeaderColour);
    grid_.SetArrowsExitEditMode(true);

    SetDateFormat(dateFormatCode);
    const QFontMetrics metrics(grid_.font());
    grid_.SetColWidth(3, metrics.horizontalAdvance(QStringLiteral("X方向")) + 14);
    grid_.SetColWidth(4, metrics.horizontalAdvance(QStringLiteral("Y方向")) + 14);
    grid_.SetColWidth(5, metrics.horizontalAdvance(QStringLiteral("検定")) + 20);
    grid_.SetColWidth(6, metrics.horizontalAdvance(QStringLiteral("000")) + 10);
    grid_.SetColWidth(7, metrics.horizontalAdvance(QStringLiteral("0000")) + 10);

    SpreadCellType box;
    box.kind = SpreadCellType::CheckBox;
    for (int32_t c : {RequestXCol, RequestYCol}) {
        HoseiListCursor(grid_, c, -1, c, -1);
        grid_.SetCellType(box);
        grid_.SetAlignment(Qt::AlignCenter);
    }
    HoseiListCursor(grid_, HoseiListMarkCol, -1, HoseiListMarkCol, -1);
    grid_.SetAlignment(Qt::AlignCenter);
    for (int32_t c : {6, 7}) {
        HoseiListCursor(grid_, c, -1, c, -1);
        grid_.SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    connect(&grid_, &SpreadGrid::Change, this, [this](int32_t col, int32_t row) {
        if (filling_ || (col != RequestXCol && col != RequestYCol))
            return;
        QString text;
        grid_.GetText(col, row, text);
        emit RequestClicked(col, row, text == u"1");
    });
    connect(&grid_, &SpreadGrid::LeaveCell, this,
            [this](int32_t, int32_t row, int32_t, int32_t newRow, bool&) { emit ActiveCellMoved(row, newRow); });
}

void HoseiSurveyList::SetDateFormat(int16_t dateFormatCode)
{
    dateFormat_ = dateFormatCode;
    const QFontMetrics metrics(grid_.font());
    const int width = metrics.horizontalAdvance(QStringLiteral(" ") + DateText(45000.999)) + 14;
    grid_.SetColWidth(1, width);
    grid_.SetColWidth(2, width);
}

QString HoseiSurveyList::DateText(double date) const
{
    return TypeModule::FormatDateOrBlank(date, NoDate, dateFormat_);
}

QStringList HoseiSurveyList::DateTexts(const CHoseiInfoTable& table) const
{
    QStringList texts;
    for (const auto& survey : table.AllItems())
        texts << DateText(survey->Info.SurveyDate);
    return texts;
}

void HoseiSurveyList::FillSurveyList(const CHoseiInfoTable& table)
{
    filling_ = true;
    grid_.SetReDraw(false);
    HoseiListCursor(grid_, 1, 1, HoseiListCols, grid_.MaxRows());
    grid_.SetBlockMode(true);
    grid_.SetAction(SpreadActionClear);
    grid_.SetBlockMode(false);
    for (int32_t r = 1; r <= grid_.MaxRows(); ++r)
        grid_.SetPicture(HoseiListMarkCol, r, QImage());
    grid_.SetMaxRows(table.count());
    for (int32_t r = 1; r <= table.count(); ++r)
        FillSurveyRow(r, table.Items(r));
    // Only the two request boxes can be changed.
    for (int32_t c : {1, 2, HoseiListMarkCol, 6, 7}) {
        HoseiListCursor(grid_, c, -1, c, -1);
        grid_.SetLock(true);
    }
    grid_.SetReDraw(true);
    // The highlight of a row may have gone with the rows; it is painted again.
    if (highlighted_ > table.count())
        highlighted_ = 0;
    else if (highlighted_ > 0)
        RowColour(highlighted_, HoseiListHighlight);
    filling_ = false;
}

void HoseiSurveyList::FillSurveyRow(int32_t row, const CHoseiInfoRow& survey)
{
    const bool wasFilling = std::exchange(filling_, true);
    grid_.SetText(1, row, DateText(survey.Info.SurveyDate));
    grid_.SetText(2, row, DateText(survey.Info.BaseSurveyDate));
    grid_.SetText(RequestXCol, row, survey.Info.RequestDriftX ? QStringLiteral("1") : QStringLiteral("0"));
    grid_.SetText(RequestYCol, row, survey.Info.RequestDriftY ? QStringLiteral("1") : QStringLiteral("0"));
    ShowVerifyMark(row, survey);
    filling_ = wasFilling;
}

void HoseiSurveyList::ShowVerifyMark(int32_t row, const CHoseiInfoRow& survey)
{
    if (survey.VerifyInfo.HasOverAllowance) {
        grid_.SetText(HoseiListMarkCol, row, QString());
        grid_.SetPicture(HoseiListMarkCol, row, HoseiListMark(1));
        return;
    }
    grid_.SetPicture(HoseiListMarkCol, row, QImage());
    HoseiListCursor(grid_, HoseiListMarkCol, row, HoseiListMarkCol, row);
    grid_.SetForeColor(HoseiListOkText);
    grid_.SetText(HoseiListMarkCol, row, QStringLiteral("ok"));
}

void HoseiSurveyList::ShowSurveyStatusIcons(const CHoseiInfoTable& table)
{
    grid_.SetReDraw(false);
    for (int32_t r = 1; r <= std::min(table.count(), grid_.MaxRows()); ++r) {
        const CHoseiInfoRow& survey = table.Items(r);
        const bool verified = survey.VerifyDataStatus == InclinoDataStatus::Available;
        grid_.SetText(HoseiListMarkCol, r, QString());
        grid_.SetPicture(HoseiListMarkCol, r,
                         HoseiListMark(!verified ? 2 : survey.VerifyInfo.HasOverAllowance ? 1 : 0));
        grid_.SetText(6, r, QString::number(survey.DriftLoopOrder));
        grid_.SetText(7, r, QString::number(survey.DriftOrder));
    }
    grid_.SetReDraw(true);
}

void HoseiSurveyList::HighlightSurveyRow(int32_t row)
{
    if (row == -1)
        return;
    if (highlighted_ > 0 && highlighted_ <= grid_.MaxRows())
        RowColour(highlighted_, Qt::white);
    if (row >= 1 && row <= grid_.MaxRows())
        RowColour(row, HoseiListHighlight);
    highlighted_ = row;
}

void HoseiSurveyList::RowColour(int32_t row, const QColor& colour)
{
    grid_.SetBlockMode(true);
    HoseiListCursor(grid_, 1, row, HoseiListCols, row);
    grid_.SetBackColor(colour);
    grid_.SetBlockMode(false);
}

void HoseiSurveyList::SetAllDriftRequests(CHoseiInfoTable& table, bool request)
{
    for (auto& survey : table.AllItems()) {
        survey->Info.RequestDriftX = request;
        survey->Info.RequestDriftY = request;
    }
}

bool HoseiSurveyList::SetBaseSurvey(CHoseiInfoTable& table, int32_t first, int32_t last,
                                    const QString& dateText) const
{
    // The survey is found by its text, so the base is its exact date, time of day and all.
    const CHoseiInfoRow* base = nullptr;
    for (const auto& survey : table.AllItems())
        if (DateText(survey->Info.SurveyDate) == dateText) {
            base = survey.get();
            break;
        }
    if (!base || table.count() == 0)
        return false;
    const double date = base->Info.SurveyDate;
    const int32_t from = std::clamp(std::min(first, last), 1, table.count());
    const int32_t to = std::clamp(std::max(first, last), 1, table.count());
    for (int32_t r = from; r <= to; ++r)
        table.Items(r).Info.BaseSurveyDate = date;
    return true;
}

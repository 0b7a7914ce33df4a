/*
 * Holds the gauge names of the site and, as plain text, the facts expected of its two workbooks.
 * Each text describes a workbook sheet by sheet: a line for the page setup, then the merged
 * ranges, row heights, column widths, cell looks and cell values. The names appear inside both
 * texts, so a change to the list has to be carried into DayList and Summary as well. Both raw
 * strings begin and end with a line break, which counts when they are compared with what the
 * reader returns.
 */
#pragma once

// The water-level list's workbooks of a site whose gauges' names each fit one
// line of their cells, as the list wrote them before a name too long for its
// cell had a box of its own (commit 854b39b7): the facts that
// IndependentReaders::ReadWorkbookFacts reads of them. The site: the gauges
// below, each read 1.25 on the first two days of the chart readings, the
// site named 北斜面, the list of both days at two decimals, a day-by-day and a
// summary workbook without the lowest levels.

#include <QStringList>

namespace FittingNamesWorkbooks {

// The order matters: it is the order of the column groups in DayList and of the rows in Summary.
// Five names are one more than a DayList page holds, so the last one, 西部観測孔, brings in the second
// page. The names mix full-width and half-width characters, and their cells carry no shrink
// setting, unlike the site name's cell.
inline const QStringList Names = {QStringLiteral("北側斜面孔"), QStringLiteral("B-2"), QStringLiteral("No.3 観測孔"),
                                  QStringLiteral("KAN-4"), QStringLiteral("西部観測孔")};

// Each gauge takes three columns, for value, unit and mark, so columns B to M hold four gauges and
// the fifth moves to sheet p2. That sheet has no title block: its name row is row 1 instead of row
// 7, and the days start at row 5 instead of 11. Both days read 1.25, and the tie goes to the later
// one, so ▲ and the date of the highest level belong to 2024/ 4/ 2. The unit stands beside the
// first day only. Levels are numbers with the format 0.00, not texts.
inline constexpr char DayList[] = R"facts(
sheet p1 ['$A$1:$M$53'] 9 portrait None True 1 1
merged B3:M3 B4:M4 B5:M5
rows 
columns A:14 B:9 C:4 D:4 E:9 F:4 G:4 H:9 I:4 J:4 K:9 L:4 M:4
look A1:1 ＭＳ 明朝 14b - ---- -/- General -
look A3:5 ＭＳ 明朝 10 - tttt -/- General -
look A7:52 ＭＳ 明朝 10 - tttt -/- General -
look A53:53 ＭＳ 明朝 10 - ---- -/- General -
look B3:5 ＭＳ 明朝 10 - tttt left/- shrink General -
look B7:7 ＭＳ 明朝 10 - tttt -/- General -
look B8:8 ＭＳ 明朝 10 - tttt -/- 0.00 -
look B9:9 ＭＳ 明朝 10 - tttt -/- General -
look B10:12 ＭＳ 明朝 10 - tttt -/- 0.00 -
look B13:52 ＭＳ 明朝 10 - tttt -/- General -
look C3:5 Calibri 11 - --tt -/- General -
look C8:8 ＭＳ 明朝 10 - tttt -/- General -
look C10:52 ＭＳ 明朝 10 - tttt -/- General -
look D3:5 Calibri 11 - --tt -/- General -
look D11:52 ＭＳ 明朝 10 - tttt -/- General -
look E3:5 Calibri 11 - --tt -/- General -
look E7:7 ＭＳ 明朝 10 - tttt -/- General -
look E8:8 ＭＳ 明朝 10 - tttt -/- 0.00 -
look E9:9 ＭＳ 明朝 10 - tttt -/- General -
look E10:12 ＭＳ 明朝 10 - tttt -/- 0.00 -
look E13:52 ＭＳ 明朝 10 - tttt -/- General -
look F3:5 Calibri 11 - --tt -/- General -
look F8:8 ＭＳ 明朝 10 - tttt -/- General -
look F10:52 ＭＳ 明朝 10 - tttt -/- General -
look G3:5 Calibri 11 - --tt -/- General -
look G11:52 ＭＳ 明朝 10 - tttt -/- General -
look H3:5 Calibri 11 - --tt -/- General -
look H7:7 ＭＳ 明朝 10 - tttt -/- General -
look H8:8 ＭＳ 明朝 10 - tttt -/- 0.00 -
look H9:9 ＭＳ 明朝 10 - tttt -/- General -
look H10:12 ＭＳ 明朝 10 - tttt -/- 0.00 -
look H13:52 ＭＳ 明朝 10 - tttt -/- General -
look I3:5 Calibri 11 - --tt -/- General -
look I8:8 ＭＳ 明朝 10 - tttt -/- General -
look I10:52 ＭＳ 明朝 10 - tttt -/- General -
look I53:53 ＭＳ 明朝 10 - ---- -/- General -
look J3:5 Calibri 11 - --tt -/- General -
look J11:52 ＭＳ 明朝 10 - tttt -/- General -
look K3:5 Calibri 11 - --tt -/- General -
look K7:7 ＭＳ 明朝 10 - tttt -/- General -
look K8:8 ＭＳ 明朝 10 - tttt -/- 0.00 -
look K9:9 ＭＳ 明朝 10 - tttt -/- General -
look K10:12 ＭＳ 明朝 10 - tttt -/- 0.00 -
look K13:52 ＭＳ 明朝 10 - tttt -/- General -
look L3:5 Calibri 11 - --tt -/- General -
look L8:8 ＭＳ 明朝 10 - tttt -/- General -
look L10:52 ＭＳ 明朝 10 - tttt -/- General -
look M3:5 Calibri 11 - -ttt -/- General -
look M11:52 ＭＳ 明朝 10 - tttt -/- General -
value A1 '孔内水位一覧表'
value A3 '現場名'
value B3 '北斜面'
value A4 '観測期間'
value B4 '2024/ 4/ 1～2024/ 4/ 2'
value A5 '観測水位種別'
value B5 '地表面下深度'
value A7 '孔番号'
value B7 '北側斜面孔'
value E7 'B-2'
value H7 'No.3 観測孔'
value K7 'KAN-4'
value A8 '最高水位'
value B8 1.25
value C8 '(m)'
value E8 1.25
value F8 '(m)'
value H8 1.25
value I8 '(m)'
value K8 1.25
value L8 '(m)'
value A9 '日付'
value B9 '2024/ 4/ 2'
value E9 '2024/ 4/ 2'
value H9 '2024/ 4/ 2'
value K9 '2024/ 4/ 2'
value A10 '平均水位'
value B10 1.25
value C10 '(m)'
value E10 1.25
value F10 '(m)'
value H10 1.25
value I10 '(m)'
value K10 1.25
value L10 '(m)'
value A11 '2024/ 4/ 1'
value B11 1.25
value C11 '(m)'
value E11 1.25
value F11 '(m)'
value H11 1.25
value I11 '(m)'
value K11 1.25
value L11 '(m)'
value A12 '2024/ 4/ 2'
value B12 1.25
value D12 '▲'
value E12 1.25
value G12 '▲'
value H12 1.25
value J12 '▲'
value K12 1.25
value M12 '▲'
value A53 ''
value I53 '※▲は最高水位'
sheet p2 ['$A$1:$M$53'] 9 portrait None True 1 1
merged 
rows 
columns A:14 B:9 C:4 D:4 E:9 F:4 G:4 H:9 I:4 J:4 K:9 L:4 M:4
look A1:52 ＭＳ 明朝 10 - tttt -/- General -
look A53:53 ＭＳ 明朝 10 - ---- -/- General -
look B1:1 ＭＳ 明朝 10 - tttt -/- General -
look B2:2 ＭＳ 明朝 10 - tttt -/- 0.00 -
look B3:3 ＭＳ 明朝 10 - tttt -/- General -
look B4:6 ＭＳ 明朝 10 - tttt -/- 0.00 -
look B7:52 ＭＳ 明朝 10 - tttt -/- General -
look C2:2 ＭＳ 明朝 10 - tttt -/- General -
look C4:52 ＭＳ 明朝 10 - tttt -/- General -
look D5:52 ＭＳ 明朝 10 - tttt -/- General -
look E1:52 ＭＳ 明朝 10 - tttt -/- General -
look F2:2 ＭＳ 明朝 10 - tttt -/- General -
look F4:52 ＭＳ 明朝 10 - tttt -/- General -
look G5:52 ＭＳ 明朝 10 - tttt -/- General -
look H1:52 ＭＳ 明朝 10 - tttt -/- General -
look I2:2 ＭＳ 明朝 10 - tttt -/- General -
look I4:52 ＭＳ 明朝 10 - tttt -/- General -
look I53:53 ＭＳ 明朝 10 - ---- -/- General -
look J5:52 ＭＳ 明朝 10 - tttt -/- General -
look K1:52 ＭＳ 明朝 10 - tttt -/- General -
look L2:2 ＭＳ 明朝 10 - tttt -/- General -
look L4:52 ＭＳ 明朝 10 - tttt -/- General -
look M5:52 ＭＳ 明朝 10 - tttt -/- General -
value A1 '孔番号'
value B1 '西部観測孔'
value A2 '最高水位'
value B2 1.25
value C2 '(m)'
value A3 '日付'
value B3 '2024/ 4/ 2'
value A4 '平均水位'
value B4 1.25
value C4 '(m)'
value A5 '2024/ 4/ 1'
value B5 1.25
value C5 '(m)'
value A6 '2024/ 4/ 2'
value B6 1.25
value D6 '▲'
value A53 ''
value I53 '※▲は最高水位'
)facts";

// Here each gauge is a row, from row 9 to row 13, so all five fit on one sheet. The highest level
// and its date share a cell and are therefore one text, with the number padded to eight
// characters: '    1.25 (2024/ 4/ 2)'. The average stays a number, and the 0.00 format covers C9
// to C13 only, so a sixth gauge would change the look lines as well as the values. The later of
// the two equal days is again the one named.
inline constexpr char Summary[] = R"facts(
sheet p1 ['$A$1:$C$53'] 9 portrait None True 1 1
merged B3:C3 B4:C4 B5:C5
rows 
columns A:16 B:28.5 C:28.5
look A1:1 ＭＳ 明朝 14b - ---- -/- General -
look A3:5 ＭＳ 明朝 10 - tttt -/- General -
look A8:8 ＭＳ 明朝 10 - tttt center/- General -
look A9:52 ＭＳ 明朝 10 - tttt -/- General -
look A53:53 ＭＳ 明朝 10 - ---- -/- General -
look B3:5 ＭＳ 明朝 10 - tttt left/- shrink General -
look B7:7 ＭＳ 明朝 10 - tttt -/- General -
look B8:8 ＭＳ 明朝 10 - tttt center/- General -
look B9:52 ＭＳ 明朝 10 - tttt -/- General -
look C3:5 Calibri 11 - -ttt -/- General -
look C8:8 ＭＳ 明朝 10 - tttt center/- General -
look C9:13 ＭＳ 明朝 10 - tttt -/- 0.00 -
look C14:52 ＭＳ 明朝 10 - tttt -/- General -
value A1 '孔内水位一覧表'
value A3 '現場名'
value B3 '北斜面'
value A4 '観測期間'
value B4 '2024/ 4/ 1～2024/ 4/ 2'
value A5 '観測水位種別'
value B5 '地表面下深度'
value B7 '水位(地表面下) (m)'
value A8 '孔番号'
value B8 '最高'
value C8 '平均'
value A9 '北側斜面孔'
value B9 '    1.25 (2024/ 4/ 2)'
value C9 1.25
value A10 'B-2'
value B10 '    1.25 (2024/ 4/ 2)'
value C10 1.25
value A11 'No.3 観測孔'
value B11 '    1.25 (2024/ 4/ 2)'
value C11 1.25
value A12 'KAN-4'
value B12 '    1.25 (2024/ 4/ 2)'
value C12 1.25
value A13 '西部観測孔'
value B13 '    1.25 (2024/ 4/ 2)'
value C13 1.25
value A53 ''
)facts";

} // namespace FittingNamesWorkbooks

// The public handles of the workbook engine.
#include "xlswriter/QvExcel7.h"

#include "xlswriter/detail/Application.h"
#include "xlswriter/detail/NumericText.h"
#include "xlswriter/detail/SheetPictures.h"
#include "xlswriter/detail/TextEscape.h"
#include "xlswriter/detail/Workbook.h"
#include "xlswriter/detail/Xml.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>

using QvXls::detail::CellPos;
using QvXls::detail::CellXf;
using QvXls::detail::ChangeKey;
using QvXls::detail::ChangeKind;
using QvXls::detail::MaxCol;
using QvXls::detail::MaxRow;

namespace {

// The incoming colour has red in its lowest byte, ARGB has blue there, so the outer bytes change
// places and full opacity is added. 0x112233 becomes 0xFF332211. The top byte of the input is
// dropped.
uint32_t ArgbOf(QvXlsColor color)
{
    const uint32_t c = uint32_t(color);
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// Rows and columns count from 1 and both limits are included. The cell methods call this before
// they touch the sheet, so a bad position changes nothing.
void CheckCell(int32_t row, int32_t col)
{
    if (row < 1 || row > MaxRow || col < 1 || col > MaxCol)
        throw QvXlsError(xeApplication, QStringLiteral("セル (%1, %2) はワークシートの範囲外です。").arg(row).arg(col));
}

// Translates alignment codes into the names used in the style XML. An unknown code is not an error
// but falls back to "general", unlike the edge and weight tables below.
const char* HorizontalName(int32_t code)
{
    switch (code) {
    case -4131: return "left";
    case -4108: return "center";
    case -4152: return "right";
    case 7: return "centerContinuous";
    case 5: return "fill";
    case -4130: return "justify";
    default: return "general";
    }
}

// A null result means an unknown edge, which SetBorderEdge turns into an error.
const char* EdgeName(int32_t edge)
{
    switch (edge) {
    case 7: return "left";
    case 8: return "top";
    case 9: return "bottom";
    case 10: return "right";
    default: return nullptr;
    }
}

// Both small positive codes and one negative code are valid here. As with the edges, null stands
// for a weight that has no name.
const char* WeightName(int32_t weight)
{
    switch (weight) {
    case 1: return "hair";
    case 2: return "thin";
    case -4138: return "medium";
    case 4: return "thick";
    default: return nullptr;
    }
}

// A pattern of the spreadsheet program's search: "*" any run, "?" any one
// character, "~" takes the next literally; found anywhere in the text.
QRegularExpression SearchPattern(const QString& pattern)
{
    // Builds the expression character by character and escapes whatever is not a wildcard. "a*b?"
    // becomes "a.*b.", while "~*" becomes an escaped star that matches only a star.
    QString expression;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // The bound matters for a "~" at the very end: nothing follows it to be taken literally,
        // so it falls through to the last branch and stands for itself.
        if (c == u'~' && i + 1 < pattern.size())
            expression += QRegularExpression::escape(QString(pattern[++i]));
        else if (c == u'*')
            expression += QStringLiteral(".*");
        else if (c == u'?')
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // The dot has to match line breaks too, or "*" would stop at the first line of a cell that
    // holds several.
    return QRegularExpression(expression, QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

// The base class keeps the description as UTF-8 for what(), and the QString is kept beside it
// unchanged.
QvXlsError::QvXlsError(int32_t number, const QString& description)
    : std::runtime_error(description.toStdString())
    , number_(number)
    , description_(description)
{
}

QString QvXlsOpenFailedText()
{
    return QStringLiteral("Excelファイルをオープンできませんでした。");
}

QvXlsValueArray::QvXlsValueArray(int32_t colLower, int32_t colUpper, int32_t rowLower, int32_t rowUpper)
    : colLower_(colLower)
    , colUpper_(colUpper)
    , rowLower_(rowLower)
    , rowUpper_(rowUpper)
{
    // The bounds are widened to 64 bits before the subtraction, and an inverted range counts as
    // empty: bounds 1 to 0 give 0 columns and an array without values.
    const int64_t cols = std::max<int64_t>(0, int64_t(colUpper) - colLower + 1);
    const int64_t rows = std::max<int64_t>(0, int64_t(rowUpper) - rowLower + 1);
    if (cols * rows > 16'000'000)
        throw QvXlsError(xeSubscript, QStringLiteral("配列が大きすぎます。"));
    values_.resize(size_t(cols * rows));
}

bool QvXlsValueArray::Contains(int32_t col, int32_t row) const
{
    // Both bounds belong to the range, so an array from 1 to 3 has three columns.
    return col >= colLower_ && col <= colUpper_ && row >= rowLower_ && row <= rowUpper_;
}

const QVariant& QvXlsValueArray::At(int32_t col, int32_t row) const
{
    if (!Contains(col, row))
        throw QvXlsError(xeSubscript, QStringLiteral("インデックスが有効範囲にありません。"));
    // Values lie row by row. With columns 2 to 4 and rows 1 to 2, At(3, 2) reads element 1 * 3 + 1
    // = 4. The check above keeps both differences from being negative.
    return values_[size_t(int64_t(row - rowLower_) * (int64_t(colUpper_) - colLower_ + 1) + (col - colLower_))];
}

QVariant& QvXlsValueArray::At(int32_t col, int32_t row)
{
    // Shares the range check and the index formula with the const overload. Casting const away is
    // allowed because this object itself is not const here.
    return const_cast<QVariant&>(std::as_const(*this).At(col, row));
}

// Worksheets ----------------------------------------------------------------

QvXlsWorksheet::QvXlsWorksheet(std::shared_ptr<QvXls::detail::Workbook> book, QvXls::detail::Worksheet* sheet)
    : book_(std::move(book))
    , sheet_(sheet ? sheet->shared_from_this() : nullptr)
{
}

// Worksheet methods reach the sheet through this check at each call instead of keeping a
// reference. The handle shares ownership of the sheet object, so the removed flag can still be
// read after the deletion.
QvXls::detail::Worksheet& QvXlsWorksheet::Sheet() const
{
    // A worksheet deleted from its workbook is gone for every handle.
    if (!sheet_ || !book_ || sheet_->removed)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("ワークシートがありません。"));
    return *sheet_;
}

QString QvXlsWorksheet::Name() const
{
    return Sheet().Name();
}

void QvXlsWorksheet::SetName(const QString& name)
{
    QvXls::detail::Worksheet& sheet = Sheet();
    // The check answers with an error text, and an empty one means the name is usable. It runs
    // before the rename, so a refused name leaves the old one in place.
    const QString problem = book_->NameProblem(name, &sheet);
    if (!problem.isEmpty())
        throw QvXlsError(xeApplication, problem);
    book_->Rename(sheet, name);
}

QString QvXlsWorksheet::Text(int32_t row, int32_t col) const
{
    CheckCell(row, col);
    return Sheet().Shown(row, col);
}

QVariant QvXlsWorksheet::Value(int32_t row, int32_t col) const
{
    CheckCell(row, col);
    return Sheet().Value(row, col);
}

void QvXlsWorksheet::SetText(int32_t row, int32_t col, const QString& text)
{
    CheckCell(row, col);
    Sheet().SetString(row, col, text);
}

void QvXlsWorksheet::SetNumber(int32_t row, int32_t col, double value)
{
    CheckCell(row, col);
    // Negative zero compares equal to 0, so this turns -0.0 into plain 0.0 before it is stored.
    Sheet().SetNumber(row, col, value == 0 ? 0.0 : value);
}

void QvXlsWorksheet::SetValue(int32_t row, int32_t col, const QVariant& value)
{
    CheckCell(row, col);
    // An invalid or null variant empties the cell. Of the rest, numbers are stored as numbers,
    // true and false as 1 and 0, and any other type as its string form.
    if (!value.isValid() || value.isNull()) {
        Sheet().SetEmpty(row, col);
        return;
    }
    if (QvXls::detail::IsNumberValue(value))
        SetNumber(row, col, value.toDouble());
    else if (value.typeId() == QMetaType::Bool)
        SetNumber(row, col, value.toBool() ? 1 : 0);
    else
        SetText(row, col, value.toString());
}

void QvXlsWorksheet::SetFontColor(int32_t row, int32_t col, QvXlsColor color)
{
    CheckCell(row, col);
    QvXls::detail::Worksheet& sheet = Sheet();
    QvXls::detail::StyleTable& styles = sheet.Book().Styles();
    const uint32_t argb = ArgbOf(color);
    // The key names the kind of change and its colour, the function carries the change out. Both
    // must describe the same change. The new font is derived from the one the cell's format has
    // now, so only the colour is replaced.
    sheet.ChangeXf(row, col, ChangeKey(ChangeKind::FontColor, argb),
                   [&styles, argb](CellXf& xf) { xf.fontId = styles.AddFont(QvXls::detail::FontWithColor(styles.Font(xf.fontId), argb)); });
}

QvXlsColor QvXlsWorksheet::FontColor(int32_t row, int32_t col) const
{
    CheckCell(row, col);
    const QvXls::detail::Worksheet& sheet = Sheet();
    const QvXls::detail::StyleTable& styles = sheet.Book().Styles();
    // The colour is reached in steps: the cell gives a format index, the format a font index, and
    // the font entry the colour.
    return QvXls::detail::FontColor(styles.Font(styles.Xf(sheet.XfOf(row, col)).fontId));
}

void QvXlsWorksheet::SetFontSize(int32_t row, int32_t col, double points)
{
    CheckCell(row, col);
    // Written as a negated range so that NaN is refused as well: every comparison with NaN is
    // false, and the plain opposite tests would let it pass.
    if (!(points >= 1 && points <= 409))
        throw QvXlsError(xeApplication, QStringLiteral("文字の大きさ %1 は範囲外です。").arg(points));
    // Whole hundredths: one derived format for each size a caller can mean.
    const int64_t hundredths = std::llround(points * 100);
    QvXls::detail::Worksheet& sheet = Sheet();
    QvXls::detail::StyleTable& styles = sheet.Book().Styles();
    // Key and font both use the rounded size, so they cannot disagree. 10.5 and 10.504 points both
    // give 1050 and therefore the same key and a font of 10.5 points.
    sheet.ChangeXf(row, col, ChangeKey(ChangeKind::FontSize, uint64_t(hundredths)), [&styles, hundredths](CellXf& xf) {
        xf.fontId = styles.AddFont(QvXls::detail::FontWithSize(styles.Font(xf.fontId), double(hundredths) / 100));
    });
}

void QvXlsWorksheet::SetWrapText(int32_t row, int32_t col)
{
    CheckCell(row, col);
    // Works on the alignment the format already has and sets one attribute in it. This method only
    // switches wrapping on.
    Sheet().ChangeXf(row, col, ChangeKey(ChangeKind::Wrap, 1),
                     [](CellXf& xf) { xf.alignment = QvXls::detail::AlignmentWithSetting(xf.alignment, "wrapText", "1"); });
}

bool QvXlsWorksheet::WrapText(int32_t row, int32_t col) const
{
    CheckCell(row, col);
    const QvXls::detail::Worksheet& sheet = Sheet();
    pugi::xml_document doc;
    // A format keeps its alignment as a piece of XML text, which has to be parsed to read one
    // attribute. No alignment, or one that does not parse, counts as not wrapped.
    const std::string& alignment = sheet.Book().Styles().Xf(sheet.XfOf(row, col)).alignment;
    if (alignment.empty() || !doc.load_string(alignment.c_str()))
        return false;
    const std::string_view wrap = doc.document_element().attribute("wrapText").as_string();
    // Both spellings are valid for true in an XML boolean, and a loaded workbook may use either.
    return wrap == "1" || wrap == "true";
}

void QvXlsWorksheet::SetNumberFormatLocal(int32_t row, int32_t col, const QString& format)
{
    CheckCell(row, col);
    QvXls::detail::Worksheet& sheet = Sheet();
    QvXls::detail::StyleTable& styles = sheet.Book().Styles();
    // The format code is first given an id in the style table, and the cell then refers to that
    // id. NumberFormatLocal goes the opposite way, from the cell's format to the id and its code.
    sheet.SetNumberFormatId(row, col, styles.NumFmtId(format.toStdString()));
}

QString QvXlsWorksheet::NumberFormatLocal(int32_t row, int32_t col) const
{
    CheckCell(row, col);
    const QvXls::detail::Worksheet& sheet = Sheet();
    const QvXls::detail::StyleTable& styles = sheet.Book().Styles();
    return QString::fromStdString(styles.NumFmtCode(styles.Xf(sheet.XfOf(row, col)).numFmtId));
}

void QvXlsWorksheet::SetInteriorColor(int32_t row, int32_t col, QvXlsColor color)
{
    CheckCell(row, col);
    QvXls::detail::Worksheet& sheet = Sheet();
    QvXls::detail::StyleTable& styles = sheet.Book().Styles();
    const uint32_t argb = ArgbOf(color);
    // Unlike a font change, this does not start from the present fill: the solid fill takes its
    // place entirely.
    sheet.ChangeXf(row, col, ChangeKey(ChangeKind::Fill, argb),
                   [&styles, argb](CellXf& xf) { xf.fillId = styles.AddFill(QvXls::detail::SolidFill(argb)); });
}

void QvXlsWorksheet::SetAllCellsHorizontalAlignment(int32_t code)
{
    const std::string horizontal = HorizontalName(code);
    // The code goes through uint32_t first so that a negative one does not fill the upper half of
    // the key with ones: -4108 becomes 0xFFFFEFF4. The function holds a reference to the local
    // name, so it must not be kept beyond this call.
    Sheet().ChangeAllCells(ChangeKey(ChangeKind::Alignment, uint64_t(uint32_t(code))), [&horizontal](CellXf& xf) {
        xf.alignment = QvXls::detail::AlignmentWithSetting(xf.alignment, "horizontal", horizontal);
    });
}

void QvXlsWorksheet::SetColumnWidth(int32_t col, double width)
{
    // Only the column is in question; row 1 is passed because it is valid. SetRowHeight does the
    // same with column 1.
    CheckCell(1, col);
    // Zero is allowed, and the negated form refuses NaN along with widths outside the range.
    if (!(width >= 0 && width <= 255))
        throw QvXlsError(xeApplication, QStringLiteral("列幅 %1 は範囲外です。").arg(width));
    Sheet().SetColumnWidth(col, width);
}

void QvXlsWorksheet::SetRowHeight(int32_t row, double points)
{
    CheckCell(row, 1);
    if (!(points >= 0 && points <= 409))
        throw QvXlsError(xeApplication, QStringLiteral("行の高さ %1 は範囲外です。").arg(points));
    Sheet().SetRowHeight(row, points);
}

void QvXlsWorksheet::MergeCells(int32_t row1, int32_t col1, int32_t row2, int32_t col2)
{
    CheckCell(row1, col1);
    CheckCell(row2, col2);
    // Any two opposite corners will do. Corners (5, 1) and (2, 4) give first (2, 1) and last (5,
    // 4), the order the overlap test relies on.
    const CellPos first{std::min(row1, row2), std::min(col1, col2)};
    const CellPos last{std::max(row1, row2), std::max(col1, col2)};
    const QString range = QString::fromStdString(QvXls::detail::RangeRef(first, last));
    if (first == last)
        throw QvXlsError(xeApplication, QStringLiteral("セル %1 は 1 つのセルで、結合できません。").arg(range));
    QvXls::detail::Worksheet& sheet = Sheet();
    // Two ranges overlap when each begins no later than the other ends, in rows and in columns.
    // A1:B2 and B2:C3 share B2 and are refused; A1:B2 and C1:D2 pass, because column 3 lies beyond
    // column 2.
    for (const auto& [top, bottom] : sheet.MergedRanges())
        if (first.row <= bottom.row && top.row <= last.row && first.col <= bottom.col && top.col <= last.col)
            throw QvXlsError(xeApplication, QStringLiteral("セル %1 は結合されたセルに重なります。").arg(range));
    // Reached only when no merged range is touched, so a refused merge leaves the sheet as it was.
    sheet.MergeRange(first, last);
}

QStringList QvXlsWorksheet::MergedRanges() const
{
    QStringList ranges;
    for (const auto& [first, last] : Sheet().MergedRanges())
        ranges << QString::fromStdString(QvXls::detail::RangeRef(first, last));
    return ranges;
}

void QvXlsWorksheet::AddPicture(int32_t row, int32_t col, const QString& path, int32_t percent)
{
    CheckCell(row, col);
    if (percent <= 0)
        throw QvXlsError(xeApplication, QStringLiteral("図の倍率 %1% は範囲外です。").arg(percent));
    QFile file(path);
    if (!file.exists())
        throw QvXlsError(xeApplication, QStringLiteral("図のファイル「%1」が見つかりません。").arg(path));
    // A picture file is small; one far larger is no picture of this program's.
    constexpr qint64 MaxPictureBytes = 64LL * 1024 * 1024;
    QByteArray bytes;
    // A file that is too large or cannot be opened leaves the bytes empty and so ends in the same
    // error as one that is no picture.
    if (file.size() <= MaxPictureBytes && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The picture is decoded even when its bytes are stored unchanged: this shows that it can be
    // read and gives the pixel size needed below.
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes) || image.isNull())
        throw QvXlsError(xeApplication, QStringLiteral("図のファイル「%1」を読み込めません。").arg(path));
    // A PNG is stored as given; anything else as the PNG of what it shows.
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        // The buffer can be reused because the decoded image no longer needs the file's bytes.
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            throw QvXlsError(xeApplication, QStringLiteral("図のファイル「%1」を読み込めません。").arg(path));
    }
    constexpr int64_t EmuPerPixel = 9525; // 914400 EMU an inch at 96 pixels an inch
    // A picture 100 pixels wide at 50 percent gives 100 * 9525 * 50 / 100 = 476250 EMU. The lower
    // limit of 1 keeps a tiny picture at a small percentage from getting a size of zero.
    const int64_t cx = std::max<int64_t>(1, std::llround(double(image.width()) * EmuPerPixel * percent / 100.0));
    const int64_t cy = std::max<int64_t>(1, std::llround(double(image.height()) * EmuPerPixel * percent / 100.0));
    QString why;
    // The sheet is first touched here, after the file has been read and converted, so an
    // unreadable picture changes nothing in the workbook.
    if (!QvXls::detail::AddSheetPicture(Sheet(), row, col, bytes, cx, cy, &why))
        throw QvXlsError(xeApplication, why);
}

void QvXlsWorksheet::SetLeftMargin(double points)
{
    // The limit is 3528 points, which is 49 inches. The sheet takes the margin in inches, so 36
    // points are passed on as 0.5.
    if (!(points >= 0 && points <= 72 * 49))
        throw QvXlsError(xeApplication, QStringLiteral("余白 %1 は範囲外です。").arg(points));
    Sheet().SetPageMargin("left", points / 72.0);
}

void QvXlsWorksheet::SetPaperSize(int32_t code)
{
    // The code is written as given, without a check against known paper sizes.
    Sheet().SetPageSetupAttribute("paperSize", std::to_string(code));
}

void QvXlsWorksheet::SetOrientation(int32_t code)
{
    // Only code 2 gives landscape; every other value means portrait.
    Sheet().SetPageSetupAttribute("orientation", code == 2 ? "landscape" : "portrait");
}

void QvXlsWorksheet::SetBorderEdge(int32_t row1, int32_t col1, int32_t row2, int32_t col2, int32_t edge,
                                   int32_t weight)
{
    CheckCell(row1, col1);
    CheckCell(row2, col2);
    const char* side = EdgeName(edge);
    const char* style = WeightName(weight);
    // Both names are looked up before the loop, so a wrong edge or weight is reported without some
    // cells already having been changed.
    if (!side || !style)
        throw QvXlsError(xeApplication, QStringLiteral("罫線の指定が不正です。"));
    QvXls::detail::Worksheet& sheet = Sheet();
    QvXls::detail::StyleTable& styles = sheet.Book().Styles();
    // The edge fills the upper 32 bits and the weight the lower ones. The weight must pass through
    // uint32_t, since a negative one such as -4138 would otherwise be sign-extended over the edge.
    const uint64_t key = ChangeKey(ChangeKind::Border, (uint64_t(uint32_t(edge)) << 32) | uint32_t(weight));
    // Starts from the border the cell's format has now, so sides set by earlier calls are carried
    // into the new one.
    auto change = [&styles, side, style](CellXf& xf) {
        xf.borderId = styles.AddBorder(QvXls::detail::BorderWithSide(styles.Border(xf.borderId), side, style));
    };
    // The corners may come in any order. The names refer to the parameters themselves, which must
    // not be changed while the loops run.
    const auto [top, bottom] = std::minmax(row1, row2);
    const auto [left, right] = std::minmax(col1, col2);
    // An edge of a range is the edge of its cells along that side.
    for (int32_t row = top; row <= bottom; ++row)
        for (int32_t col = left; col <= right; ++col) {
            // For rows 2 to 4 and columns 1 to 3, edge 8 changes (2, 1), (2, 2) and (2, 3) and
            // nothing below. Lines between the cells inside the range are not drawn.
            const bool onEdge = (edge == 7 && col == left) || (edge == 10 && col == right) ||
                                (edge == 8 && row == top) || (edge == 9 && row == bottom);
            if (onEdge)
                sheet.ChangeXf(row, col, key, change);
        }
}

void QvXlsWorksheet::BorderAround(int32_t row1, int32_t col1, int32_t row2, int32_t col2, int32_t weight)
{
    // A corner cell is changed twice, once for each of its two sides, and a single cell four
    // times. This works because SetBorderEdge builds on the border already there.
    for (int32_t edge : {7, 8, 9, 10})
        SetBorderEdge(row1, col1, row2, col2, edge, weight);
}

QString QvXlsWorksheet::RightHeader() const
{
    return Sheet().RightHeader();
}

void QvXlsWorksheet::SetRightHeader(const QString& text)
{
    // Header text uses "&" to begin a code, so the caller's text is escaped before it is stored.
    Sheet().SetRightHeader(QvXls::detail::EscapeHeaderText(text));
}

std::vector<std::pair<int32_t, int32_t>> QvXlsWorksheet::FindAll(const QString& pattern) const
{
    const QvXls::detail::Worksheet& sheet = Sheet();
    // A pattern of literal parts around one "*" (the marks' search) is matched
    // without a regular expression: the first part, then the last after it.
    const qsizetype star = pattern.indexOf(u'*');
    // "[*]" is simple, with head "[" and tail "]". A "?", a "~" or a second star needs the regular
    // expression. A pattern without a star is all head and has an empty tail.
    const bool simple = !pattern.contains(u'?') && !pattern.contains(u'~') &&
                        (star < 0 || pattern.indexOf(u'*', star + 1) < 0);
    const QString head = star < 0 ? pattern : pattern.left(star);
    const QString tail = star < 0 ? QString() : pattern.mid(star + 1);
    // Compiled once here and not for each cell, as the function below runs on many texts.
    const std::optional<QRegularExpression> expression =
        simple ? std::nullopt : std::optional<QRegularExpression>(SearchPattern(pattern));
    auto matches = [&](const QString& shown) {
        if (expression)
            return expression->match(shown).hasMatch();
        // Taking the first place of the head is enough, because a later one would only leave less
        // text for the tail. The tail is sought behind the head, so for "#*#" a lone "#" does not
        // count as both ends.
        const qsizetype first = shown.indexOf(head, 0, Qt::CaseInsensitive);
        return first >= 0 && (tail.isEmpty() || shown.indexOf(tail, first + head.size(), Qt::CaseInsensitive) >= 0);
    };
    // A cell's own or inline text can show the pattern's first character, when
    // that is no letter, only as itself or through an escape ("_"): cells with
    // neither are passed by without being read as text.
    const bool sieve = simple && !head.isEmpty() && head[0].unicode() < 0x80 && !head[0].isLetter();
    std::vector<std::pair<int32_t, int32_t>> found;
    bool topLeft = false;
    // The sieve character is given only for an ASCII head that does not start with a letter, as a
    // letter could also appear in its other case. A zero character stands for no sieve.
    for (const QvXls::detail::CellPos& cell :
         sheet.CellsShowing(pattern, sieve ? char(head[0].unicode()) : '\0', matches)) {
        // The search starts after the active top-left cell, which comes last.
        if (cell.row == 1 && cell.col == 1)
            topLeft = true;
        else
            found.emplace_back(cell.row, cell.col);
    }
    // The order matters to callers that take the first hit: a match in cell (1, 1) is first only
    // when it is the sole one.
    if (topLeft)
        found.emplace_back(1, 1);
    return found;
}

void QvXlsWorksheet::Select()
{
    QvXls::detail::Worksheet& sheet = Sheet();
    book_->Select(&sheet);
}

// Workbooks -----------------------------------------------------------------

QvXlsWorkbook::QvXlsWorkbook(std::shared_ptr<QvXls::detail::Workbook> book)
    : book_(std::move(book))
{
}

QvXlsWorkbook QvXlsWorkbook::New()
{
    return QvXlsWorkbook(QvXls::detail::Workbook::New(QStringLiteral("Book1")));
}

QvXlsWorkbook QvXlsWorkbook::Open(const QString& path)
{
    QString why;
    // Reading the file and loading the package can each fail, and both end in the one fixed
    // message for a file that could not be opened.
    std::optional<QByteArray> bytes = QvXls::detail::ReadPackageFile(path, &why);
    if (!bytes)
        throw QvXlsError(xeApplication, QvXlsOpenFailedText());
    // The bytes are moved into the workbook and not copied. Only the file name, without its
    // folder, is passed on as the name.
    std::shared_ptr<QvXls::detail::Workbook> book =
        QvXls::detail::Workbook::Load(std::move(*bytes), QFileInfo(path).fileName(), &why);
    if (!book)
        throw QvXlsError(xeApplication, QvXlsOpenFailedText());
    return QvXlsWorkbook(std::move(book));
}

QString QvXlsWorkbook::Name() const
{
    // A handle without a workbook has an empty name, while the calls that need worksheets throw.
    return book_ ? book_->Name() : QString();
}

int32_t QvXlsWorkbook::WorksheetCount() const
{
    if (!book_)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("ブックがありません。"));
    return book_->SheetCount();
}

QvXlsWorksheet QvXlsWorkbook::Worksheet(int32_t index) const
{
    if (!book_)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("ブックがありません。"));
    QvXls::detail::Worksheet* sheet = book_->Sheet(index);
    if (!sheet)
        throw QvXlsError(xeSubscript, QStringLiteral("ワークシート %1 はありません。").arg(index));
    // The worksheet handle shares ownership of the workbook, so it stays usable after the workbook
    // handle it came from is gone.
    return QvXlsWorksheet(book_, sheet);
}

QvXlsWorksheet QvXlsWorkbook::Worksheet(const QString& name) const
{
    if (!book_)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("ブックがありません。"));
    QvXls::detail::Worksheet* sheet = book_->SheetNamed(name);
    if (!sheet)
        throw QvXlsError(xeSubscript, QStringLiteral("ワークシート「%1」はありません。").arg(name));
    return QvXlsWorksheet(book_, sheet);
}

QvXlsWorksheet QvXlsWorkbook::CopyWorksheetAfter(const QvXlsWorksheet& source, const QvXlsWorksheet& after)
{
    // The order of the tests counts: the source must be known to have a sheet before that sheet
    // and its workbook are asked anything.
    if (!book_ || source.IsNone() || source.Detail()->removed)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("コピーするワークシートがありません。"));
    if (source.Detail()->Book().closed)
        throw QvXlsError(xeApplication, QStringLiteral("ワークシート「%1」のブックは閉じられています。")
                                            .arg(source.Detail()->Name()));
    // Without a sheet to follow, the copy goes to the end: with three sheets the position is 3.
    // Position 0 with a given sheet means that it was not found in this workbook.
    const int32_t position = after.IsNone() ? book_->SheetCount() : book_->IndexOf(after.Detail());
    if (!after.IsNone() && position == 0)
        throw QvXlsError(xeApplication, QStringLiteral("ワークシートをコピーできませんでした。"));
    return QvXlsWorksheet(book_, book_->CopySheet(*source.Detail(), position));
}

void QvXlsWorkbook::DeleteWorksheet(const QvXlsWorksheet& sheet)
{
    // The last test compares workbook objects, so a worksheet of another workbook is refused even
    // if a sheet here has the same name.
    if (!book_ || sheet.IsNone() || sheet.Detail()->removed || &sheet.Detail()->Book() != book_.get())
        throw QvXlsError(xeObjectNotSet, QStringLiteral("ワークシートがありません。"));
    // A workbook keeps at least one worksheet.
    if (book_->SheetCount() == 1)
        throw QvXlsError(xeApplication, QStringLiteral("最後のワークシートは削除できません。"));
    book_->DeleteSheet(sheet.Detail());
}

void QvXlsWorkbook::SetStandardFont(const QString& name, double size)
{
    if (!book_)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("ブックがありません。"));
    book_->Styles().SetStandardFont(QvXls::detail::FontXml(name, size));
}

QString QvXlsWorkbook::StandardFontName() const
{
    // The standard font is the first entry, number 0, of the style table's fonts.
    return book_ ? QvXls::detail::FontName(book_->Styles().Font(0)) : QString();
}

double QvXlsWorkbook::StandardFontSize() const
{
    return book_ ? QvXls::detail::FontSize(book_->Styles().Font(0)) : 0;
}

void QvXlsWorkbook::SaveAs(const QString& path) const
{
    if (!book_)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("ブックがありません。"));
    // Written beside the target as the package is made, and renamed over it
    // only when complete; a package that fails part-way leaves no file.
    QSaveFile file(path);
    // Two flags tell the failures apart. The file is opened only when the first piece arrives, so
    // a package that fails before that never touches the disk; refused records that the file, not
    // the package, was at fault.
    bool opened = false;
    bool refused = false;
    auto write = [&](const char* data, size_t size) {
        if (!opened) {
            opened = true;
            // The pieces come gathered already: no second buffer.
            refused = !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        }
        // Once refused, the short circuit prevents any further write, and the false result tells
        // Save to stop. A short write counts as a refusal.
        refused = refused || file.write(data, qint64(size)) != qint64(size);
        return !refused;
    };
    QString why;
    const bool made = book_->Save(write, &why);
    // A refused write can also make Save fail, so this error is limited to packages that failed by
    // themselves; the file's own error is reported below.
    if (!made && !refused)
        throw QvXlsError(xeApplication, QStringLiteral("ブックを作れませんでした。%1").arg(why));
    // The commit puts the finished file in the target's place. Leaving by an exception before it
    // makes QSaveFile discard what was written.
    if (refused || !file.commit())
        throw QvXlsError(xeApplication,
                         QStringLiteral("ファイル「%1」に保存できませんでした。%2").arg(path, file.errorString()));
}

int32_t QvXlsApplication::WorkbookCount() const
{
    if (!app_)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("アプリケーションがありません。"));
    return int32_t(app_->workbooks.size());
}

QvXlsWorkbook QvXlsApplication::Workbook(int32_t index) const
{
    if (!app_)
        throw QvXlsError(xeObjectNotSet, QStringLiteral("アプリケーションがありません。"));
    // Workbooks count from 1, so index 1 is element 0 of the list.
    if (index < 1 || index > int32_t(app_->workbooks.size()))
        throw QvXlsError(xeSubscript, QStringLiteral("ブック %1 はありません。").arg(index));
    return QvXlsWorkbook(app_->workbooks[size_t(index - 1)]);
}

/*
 * Checks the header and pipe strain settings of a sheet before it is saved, and hands back text
 * for the user instead of changing anything. The missing-item functions stop at the first failure
 * and return its label, so the order of their tests is the order in which the user meets the
 * problems; an empty string means the checks passed. The forbidden-character functions instead
 * gather one line per offending field, all built by the same helper from one character list.
 * Destination rows also go through a path check that callers can use on its own.
 */
#include "exchange/xml/XmlSheetChecks.h"

#include "exchange/xml/XmlSheetText.h"
#include "files/FileModule.h"
#include "instruments/pipestrain/DistXmlSettings.h"
#include "platform/Cp932.h"

#include <QDir>

#include <cmath>

namespace XMLStandardModule {

namespace {

// Dates count whole days, so a fractional part is a time of day: 45000.5 has one, 45000.0 has
// none. The unset date is excluded first and never counts as having a time.
bool HasTime(double date)
{
    return date != NoDate && date != std::floor(date);
}

// One absent part is enough to make the whole angle missing; the fraction below the second is not
// looked at.
bool MissingPart(const InstAngle& angle)
{
    return angle.Degrees == MissingInt16 || angle.Minutes == MissingInt16 || angle.Seconds == MissingInt16;
}

QString TitleCheck(const XmlHeaderSettings& h)
{
    // All conditions are evaluated up front, and the first true one in table order is reported.
    // The date rows matter further down, where both dates are taken as set.
    const struct {
        bool failed;
        const char16_t* text;
    } items[] = {{h.TestCode.isEmpty(), u"試験コード"},
                 {h.TestName.isEmpty(), u"試験名称"},
                 {h.ReferenceNo.isEmpty(), u"基準番号"},
                 {h.SurveyTitle.isEmpty(), u"調査件名（文字）"},
                 {h.TestStart == NoDate, u"試験開始年月日"},
                 {h.TestEnd == NoDate, u"試験終了年月日"},
                 {h.Tester.isEmpty(), u"試験者"},
                 {h.Contractor.isEmpty(), u"調査業者名"},
                 {h.Client.isEmpty(), u"発注機関名称"}};
    for (const auto& item : items)
        if (item.failed)
            return QString::fromUtf16(item.text);

    // Rows are numbered from 1, and the clamp keeps the index within 1 to 9 whatever count is
    // stored. A count of 0 skips the loops and is refused as having no destination.
    const int count = std::clamp<int>(h.TargetCount, 0, 9);
    auto joined = [&h](int n) { return h.TargetFolder[size_t(n)] + h.TargetFile[size_t(n)]; };
    QString all;
    for (int n = 1; n <= count; ++n)
        all += joined(n);
    // One filled row is enough: with two rows, a blank first and a filled second get past this
    // test.
    if (all.isEmpty())
        return QStringLiteral("XMLファイルの保存先");
    // Blank rows are left out of the comparison, otherwise two unused rows would be reported as
    // duplicates of each other.
    for (int i = 1; i <= count; ++i)
        for (int j = i + 1; j <= count; ++j)
            if (!joined(i).isEmpty() && joined(i) == joined(j))
                return QStringLiteral("XMLファイルの保存先が") + XmlSheetText::Signed(i) + QStringLiteral("番目と") +
                       XmlSheetText::Signed(j) + QStringLiteral("番目で重複");
    // A wholly blank row is skipped, but a half-filled one fails because the path check refuses an
    // empty folder or file.
    for (int n = 1; n <= count; ++n) {
        const QString& folder = h.TargetFolder[size_t(n)];
        const QString& file = h.TargetFile[size_t(n)];
        if ((!folder.isEmpty() || !file.isEmpty()) && !IsUsableTarget(folder, file))
            return QStringLiteral("XMLファイルの保存先 (フォルダ名またはファイル名が正しくありません)");
    }
    if (h.BoringNo < 1 || h.BoringNo > 9999)
        return QStringLiteral("サブフォルダ名・右欄 (ボーリング番号は 1～9999 と入力します)");
    if (HasTime(h.TestEnd))
        return QStringLiteral("試験終了年月日 (時間単位の指定はできません)");
    if (HasTime(h.TestStart))
        return QStringLiteral("試験開始年月日 (時間単位の指定はできません)");
    // A reversed period has no day to write and would step the date axis backwards.
    if (h.TestEnd < h.TestStart)
        return QStringLiteral("試験終了年月日 (試験開始年月日より前の日付は指定できません)");
    return {};
}

QString LocationCheck(const XmlHeaderSettings& h)
{
    if (h.PointName.isEmpty())
        return QStringLiteral("地点名");
    if (MissingPart(h.Position.Latitude) || MissingPart(h.Position.Longitude))
        return QStringLiteral("緯度・経度");
    // Kinds 0 and 2 name the elevation of the borehole mouth, every other kind that of the
    // instrument; only the label differs.
    if (h.Elevation == MissingValue)
        return h.Kind == 0 || h.Kind == 2 ? QStringLiteral("孔口標高") : QStringLiteral("計器標高");
    if (h.TopDepth == MissingValue)
        return QStringLiteral("上端深度");
    if (h.BottomDepth == MissingValue)
        return QStringLiteral("下端深度");
    return {};
}

} // namespace

QString FindMissingHeaderItem(const XmlHeaderSettings& header, int mode)
{
    // Mode 0 selects the title checks; any other value selects the location checks.
    return mode == 0 ? TitleCheck(header) : LocationCheck(header);
}

QString ForbiddenCharacters()
{
    QString list = QStringLiteral("（）");
    QByteArray katakana;
    // In CP932 the single bytes 166 to 223 are the half-width katakana with their sound marks, 58
    // characters. The half-width punctuation at 161 to 165 stays outside the range and is
    // therefore allowed.
    for (int code = 166; code <= 223; ++code)
        katakana.append(char(code));
    return list + Cp932::Decode(katakana);
}

QString ForbiddenLine(const QString& label, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // The outer loop runs over the forbidden list, so each character is named once and in list
    // order: "ｱ（ｱ" yields "（ ｱ".
    QString found;
    for (QChar c : ForbiddenCharacters())
        if (trimmed.contains(c))
            found += c + QLatin1Char(' ');
    if (found.isEmpty())
        return {};
    // The trim drops the space left after the last character; the line break lets callers simply
    // join the results.
    return (label + QStringLiteral(" - 注意文字 : ") + found).trimmed() + QStringLiteral("\r\n");
}

QString FindForbiddenHeaderChars(const XmlHeaderSettings& h)
{
    return ForbiddenLine(QStringLiteral("試験コード"), h.TestCode) + ForbiddenLine(QStringLiteral("試験名称"), h.TestName) +
           ForbiddenLine(QStringLiteral("規格番号"), h.StandardNo) + ForbiddenLine(QStringLiteral("基準番号"), h.ReferenceNo) +
           ForbiddenLine(QStringLiteral("調査件名"), h.SurveyTitle) + ForbiddenLine(QStringLiteral("試験者"), h.Tester) +
           ForbiddenLine(QStringLiteral("調査業者名"), h.Contractor) + ForbiddenLine(QStringLiteral("発注機関名称"), h.Client) +
           ForbiddenLine(QStringLiteral("地点名"), h.PointName) +
           ForbiddenLine(QStringLiteral("経緯度取得方法の説明"), h.LatLonMethodNote);
}

QString FindMissingDistItem(const DistXml::XmlDistSettings& d, bool twoDirections)
{
    if (d.InstallDate == NoDate)
        return QStringLiteral("設置年月日");
    if (d.InstallPlace.isEmpty())
        return QStringLiteral("設置場所");
    if (d.Direction[0].isEmpty())
        return twoDirections ? QStringLiteral("設置方向 (1)") : QStringLiteral("設置方向");
    // The second direction is required only when two are measured.
    if (twoDirections && d.Direction[1].isEmpty())
        return QStringLiteral("設置方向 (2)");
    if (d.GaugeSpec.isEmpty())
        return QStringLiteral("地中ひずみ計の仕様");
    if (d.ToolSpec.isEmpty())
        return QStringLiteral("測定用具の仕様");
    if (d.BaseDate == NoDate)
        return QStringLiteral("観測基準日");
    // Either of the two sketch entries being nonzero satisfies this.
    if (d.Sketch[1] == 0 && d.Sketch[2] == 0)
        return QStringLiteral("試験方法スケッチ情報（最低1個必要です）");
    return {};
}

// Optional fields such as the point number and the remarks are examined too, since blank text adds
// no line.
QString FindForbiddenDistChars(const DistXml::XmlDistSettings& d)
{
    return ForbiddenLine(QStringLiteral("設置場所"), d.InstallPlace) + ForbiddenLine(QStringLiteral("設置方向"), d.Direction[0]) +
           ForbiddenLine(QStringLiteral("設置方向"), d.Direction[1]) +
           ForbiddenLine(QStringLiteral("地中ひずみ計の仕様"), d.GaugeSpec) +
           ForbiddenLine(QStringLiteral("測定用具の仕様"), d.ToolSpec) + ForbiddenLine(QStringLiteral("測定地点No"), d.PointNo) +
           ForbiddenLine(QStringLiteral("特記事項"), d.Comment);
}

bool IsUsableTarget(const QString& folder, const QString& file)
{
    if (folder.isEmpty() || file.isEmpty() || !FileModule::IsValidFileName(file))
        return false;
    if (!QDir::isAbsolutePath(folder))
        return false;
    // Whole steps are compared, so "C:/data/../x" is refused while a folder named "a..b" passes.
    for (const QString& step : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (step == QLatin1String("..") || step == QLatin1String("."))
            return false;
    return true;
}

} // namespace XMLStandardModule

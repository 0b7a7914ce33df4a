/*
 * Builds the title and location part of a survey sheet as DOM nodes, works out where the sheet is
 * saved, and carries values read from a sheet back into the program's site record. Writing goes
 * through two element builders that append to a given parent, so the order of the calls is the
 * order of the elements in the file. On saving, the sheet's folder has to exist before the
 * document type files are copied, since copying makes no folder. On reading, each differing value
 * goes through a Yes/No question, and the record changes on Yes alone.
 */
#include "exchange/xml/XmlSheetDocument.h"

#include "common/ResourceFolder.h"
#include "exchange/xml/XmlSheetReader.h"
#include "exchange/xml/XmlSheetText.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/SafeFile.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>

namespace XMLStandardModule {

bool CheckXmlLibrary()
{
    return true;
}

// The returned handle refers to the node already in the tree, so children added to it later land
// in the document. Callers can therefore append an element first and fill it afterwards.
QDomElement AddXmlElement(QDomDocument& document, QDomNode parent, const QString& name)
{
    QDomElement element = document.createElement(name);
    parent.appendChild(element);
    return element;
}

QDomElement AddXmlTextElement(QDomDocument& document, QDomNode parent, const QString& name, const QString& text)
{
    QDomElement element = document.createElement(name);
    // Control characters other than tab and line breaks cannot stand in XML.
    QString clean = text;
    // Works on a copy because the caller's text is const. The filter drops characters below 0x20
    // except the three that XML allows, so "A", 0x01, "B" becomes "AB" while a line break inside a
    // value survives to be written as a reference later.
    clean.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n'; });
    element.appendChild(document.createTextNode(clean));
    parent.appendChild(element);
    return element;
}

namespace {

// Seconds and their ten-thousandths as one number, 4 decimals; empty when absent.
QString SecondsText(const InstAngle& angle)
{
    // Tested before the sum: once the fraction is added, the missing marker would no longer be
    // recognisable and would print as a number.
    if (angle.Seconds == MissingInt16)
        return {};
    // Seconds 12 with fraction 3456 gives 12 + 0.3456, written with four decimals as 12.3456. The
    // divisor is a floating-point constant, so the fraction is not lost to whole-number division.
    return XmlSheetText::Decimals(angle.Seconds + angle.Fraction / 10000.0, MissingValue, 4);
}

// Zero is a real reading and prints as "0"; the missing marker alone becomes an empty text.
QString WholeOrBlank(int16_t value)
{
    return value == MissingInt16 ? QString() : QString::number(value);
}

// The outer element and its three parts are written even when the angle is absent, with empty
// texts for the missing parts. The prefix names both levels: "経度" holds "経度_度", "経度_分" and "経度_秒".
void WriteAngle(QDomDocument& document, QDomElement parent, const QString& prefix, const InstAngle& angle)
{
    QDomElement element = AddXmlElement(document, parent, prefix);
    AddXmlTextElement(document, element, prefix + QStringLiteral("_度"), WholeOrBlank(angle.Degrees));
    AddXmlTextElement(document, element, prefix + QStringLiteral("_分"), WholeOrBlank(angle.Minutes));
    AddXmlTextElement(document, element, prefix + QStringLiteral("_秒"), SecondsText(angle));
}

void WriteLocal(QDomDocument& document, QDomElement parent, const QString& axis, double value)
{
    // Unlike the angles, a missing local coordinate leaves out its whole element. The comparison
    // is exact, so an absent value must be stored as MissingValue itself and not as the result of
    // arithmetic.
    if (value == MissingValue)
        return;
    QDomElement local = AddXmlElement(document, parent, QStringLiteral("ローカル座標"));
    AddXmlTextElement(document, local, QStringLiteral("座標定義"), axis);
    AddXmlTextElement(document, local, QStringLiteral("座標"), XmlSheetText::Decimals(value, MissingValue, 3));
}

} // namespace

void WriteXmlTitleAndLocation(QDomDocument& document, QDomNode parent, const XmlHeaderSettings& h)
{
    using XmlSheetText::Date;
    QDomElement title = AddXmlElement(document, parent, QStringLiteral("標題情報"));
    AddXmlTextElement(document, title, QStringLiteral("試験コード"), h.TestCode);
    AddXmlTextElement(document, title, QStringLiteral("試験名称"), h.TestName);
    AddXmlTextElement(document, title, QStringLiteral("規格番号"), h.StandardNo);
    AddXmlTextElement(document, title, QStringLiteral("基準番号"), h.ReferenceNo);
    AddXmlTextElement(document, title, QStringLiteral("調査件名"), h.SurveyTitle);
    AddXmlTextElement(document, title, QStringLiteral("試験開始年月日"), Date(h.TestStart));
    AddXmlTextElement(document, title, QStringLiteral("試験終了年月日"), Date(h.TestEnd));
    AddXmlTextElement(document, title, QStringLiteral("試験者"), h.Tester);
    AddXmlTextElement(document, title, QStringLiteral("調査業者名"), h.Contractor);
    AddXmlTextElement(document, title, QStringLiteral("発注機関名称"), h.Client);

    // The location is a child of the title element, not its sibling; everything appended to
    // `place` below therefore lies inside the title.
    QDomElement place = AddXmlElement(document, title, QStringLiteral("位置情報"));
    AddXmlTextElement(document, place, QStringLiteral("地点名"), h.PointName);
    // Uses the same function as XmlFilePath, so the folder named inside the sheet agrees with the
    // sub-folder of the save path built from the same header.
    AddXmlTextElement(document, place, QStringLiteral("フォルダ名"), XmlFolderName(h));
    WriteAngle(document, place, QStringLiteral("経度"), h.Position.Longitude);
    WriteAngle(document, place, QStringLiteral("緯度"), h.Position.Latitude);
    QDomElement method = AddXmlElement(document, place, QStringLiteral("経緯度取得方法"));
    AddXmlTextElement(document, method, QStringLiteral("経緯度取得方法_コード"), XmlSheetText::TwoDigits(h.LatLonMethod));
    AddXmlTextElement(document, method, QStringLiteral("経緯度取得方法_説明"), h.LatLonMethodNote);
    AddXmlTextElement(document, place, QStringLiteral("経緯度読取精度"), XmlSheetText::Signed(h.LatLonPrecision));
    AddXmlTextElement(document, place, QStringLiteral("測地系"), XmlSheetText::TwoDigits(h.GeodeticSystem));
    // Elevation and both depths follow the header's own number of decimals, while the local
    // coordinates are fixed at three in WriteLocal.
    AddXmlTextElement(document, place, QStringLiteral("標高"),
                      XmlSheetText::Decimals(h.Elevation, MissingValue, h.Decimals));
    WriteLocal(document, place, QStringLiteral("X"), h.LocalX);
    WriteLocal(document, place, QStringLiteral("Y"), h.LocalY);
    AddXmlTextElement(document, place, QStringLiteral("上端深度"),
                      XmlSheetText::Decimals(h.TopDepth, MissingValue, h.Decimals));
    AddXmlTextElement(document, place, QStringLiteral("下端深度"),
                      XmlSheetText::Decimals(h.BottomDepth, MissingValue, h.Decimals));
}

// The codes are not contiguous: 4 to 8 are unlisted and give an empty text, so the code cannot
// serve as an index into a list.
QString LatLonMethodText(int code)
{
    switch (code) {
    case 1:
        return QStringLiteral("測量(GPS測量含む)");
    case 2:
        return QStringLiteral("地形図読み取り");
    case 3:
        return QStringLiteral("単独測位GPSシステム");
    case 9:
        return QStringLiteral("その他の方法・不明");
    default:
        return {};
    }
}

// The code is the number of decimals of the seconds: 0 stands for whole seconds, 4 for
// ten-thousandths, the finest step SecondsText writes.
QString LatLonPrecisionText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("整数部まで");
    case 1:
        return QStringLiteral("1/10秒(約3m) まで");
    case 2:
        return QStringLiteral("1/100秒(約30cm) まで");
    case 3:
        return QStringLiteral("1/1,000秒(約3cm) まで");
    case 4:
        return QStringLiteral("1/10,000秒(約3mm) まで");
    default:
        return {};
    }
}

// Codes 1 and 2 differ in the datum suffix alone. Without `withDatum` both read "世界測地系", so that
// text cannot be turned back into a code.
QString GeodeticSystemText(int code, bool withDatum)
{
    switch (code) {
    case 0:
        return QStringLiteral("日本測地系") + (withDatum ? QStringLiteral(" (旧測地系)") : QString());
    case 1:
        return QStringLiteral("世界測地系") + (withDatum ? QStringLiteral(" (JGD2000)") : QString());
    case 2:
        return QStringLiteral("世界測地系") + (withDatum ? QStringLiteral(" (JGD2011)") : QString());
    default:
        return {};
    }
}

// Kind 1 selects the SIT prefix, and any other kind BRG; kind 2 adds the trailing A. Number 3 with
// kind 2 is padded to "0003" and gives BRG0003A. The padding sets a least width and cuts nothing,
// so 12345 stays BRG12345.
QString XmlFolderName(const XmlHeaderSettings& header)
{
    const QString prefix = header.FolderKind == 1 ? QStringLiteral("SIT") : QStringLiteral("BRG");
    QString name = prefix + QString::number(header.BoringNo).rightJustified(4, QLatin1Char('0'));
    if (header.FolderKind == 2)
        name += QLatin1Char('A');
    return name;
}

QString XmlFilePath(const XmlHeaderSettings& header, int slot)
{
    // The slot indexes the target arrays directly, counting from 1, so this test has to come
    // before the access. An empty path tells the caller the slot is out of range.
    if (slot < 1 || slot > 9)
        return {};
    return header.TargetFolder[size_t(slot)] + QLatin1Char('/') + XmlFolderName(header) + QLatin1Char('/') +
           header.TargetFile[size_t(slot)];
}

bool EnsureXmlFolder(const QString& filePath, QString* errorText)
{
    // Takes a file path and drops its last part. A relative path is resolved against the current
    // directory.
    const QString folder = QFileInfo(filePath).absolutePath();
    if (QFileInfo(folder).isDir())
        return true;
    if (QDir().mkpath(folder))
        return true;
    if (errorText)
        *errorText = QStringLiteral("フォルダ「") + QDir::toNativeSeparators(folder) + QStringLiteral("」を作成できません。");
    return false;
}

// The default covers kinds without a sheet of their own, so a caller gets a file name for whatever
// kind it passes.
QString SheetDtdFile(int kind)
{
    switch (kind) {
    case KindWater:
        return QStringLiteral("B1312_04.DTD");
    case KindDist:
        return QStringLiteral("B1731_04.DTD");
    case KindTilt:
        return QStringLiteral("B1721_04.DTD");
    case KindExpand:
        return QStringLiteral("B1725_04.DTD");
    default:
        return QStringLiteral("T_GRP_04.DTD");
    }
}

// A document type line that names a bare file is looked up beside the sheet, hence the copies in
// its folder. Copying stops at the first failure, and files copied before it stay.
bool CopyDtdFiles(const QString& filePath, int kind, QString* errorText)
{
    const QString target = QFileInfo(filePath).absolutePath();
    const QString source = ResourceFolder::Path() + QStringLiteral("/XML");
    // For a kind without its own file, SheetDtdFile returns "T_GRP_04.DTD" again; the second pass
    // then finds the copy just made and skips it.
    for (const QString& name : {QStringLiteral("T_IND_04.DTD"), QStringLiteral("T_GRP_04.DTD"), SheetDtdFile(kind)}) {
        const QString to = target + QLatin1Char('/') + name;
        if (QFileInfo::exists(to))
            continue;
        QString reason;
        if (!SafeFile::CopyFileWhole(source + QLatin1Char('/') + name, to, &reason)) {
            if (errorText)
                *errorText = QStringLiteral("文書型定義ファイル「") + name + QStringLiteral("」をコピーできません。");
            return false;
        }
    }
    return true;
}

int AskYesNo(const QString& text)
{
    MessageBoxes::Box box;
    box.text = text;
    box.title = QStringLiteral("XML読み込み中");
    box.icon = MessageBoxes::Icon::Question;
    box.buttons = QMessageBox::Yes | QMessageBox::No;
    // No is preselected, so pressing Enter by habit does not overwrite a setting.
    box.defaultButton = QMessageBox::No;
    // Qt's button values differ from the program's 6 and 7, so the result is translated here.
    // Whatever is not Yes counts as No.
    return MessageBoxes::Show(nullptr, box) == QMessageBox::Yes ? AnswerYes : AnswerNo;
}

// Equal texts return at once without a dialog. The comparison is exact, blanks and case included,
// so the caller trims the sheet's value beforehand.
int AskReplaceSetting(const QString& label, const QString& programValue, const QString& xmlValue)
{
    if (programValue == xmlValue)
        return AnswerSame;
    const QString text = QStringLiteral("XML側で読み込んだ") + label + QStringLiteral("が Tervix側の設定と異なります。\r\n") +
                         QStringLiteral("変更しますか？\r\n\r\nTervix側 : ") +
                         (programValue.isEmpty() ? QStringLiteral("(記載なし)") : programValue) +
                         QStringLiteral(" ⇔ XML側 : ") + xmlValue;
    return AskYesNo(text);
}

void OfferSiteNamesFromXml(const XmlSheetReader::XmlSheetData& sheet, GenbaRecord& site)
{
    // Each row ties a sheet element to the record field it may replace and to the label shown in
    // the question. A further name needs just another row.
    const struct {
        const char16_t* element;
        QString GenbaRecord::*field;
        const char16_t* label;
    } pairs[] = {{u"試験者", &GenbaRecord::InCharge, u"担当者名"},
                 {u"調査業者名", &GenbaRecord::Contractor, u"受注者名"},
                 {u"発注機関名称", &GenbaRecord::Client, u"発注者"}};
    for (const auto& pair : pairs) {
        const QString element = QString::fromUtf16(pair.element);
        // A missing element must be skipped before the question, or its empty text would be
        // offered as a replacement for the stored name.
        if (!sheet.Has(element))
            continue;
        const QString read = sheet.First(element).trimmed();
        // Testing for AnswerYes leaves the field alone both for No and for AnswerSame, where
        // nothing was asked.
        if (AskReplaceSetting(QString::fromUtf16(pair.label), site.*pair.field, read) == AnswerYes)
            site.*pair.field = read;
    }
}

} // namespace XMLStandardModule

namespace XMLStandardModule {

int FindXmlElementIndex(const std::vector<XmlSheetReader::XmlRecord>& records, const QString& child,
                        const QString& value)
{
    // The Has test matters when `value` is blank: Leaf returns an empty text for a missing leaf,
    // so without it a record lacking the leaf would match. With several matches the lowest index
    // wins.
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].Has(child) && records[i].Leaf(child).trimmed() == value.trimmed())
            return int(i);
    return -1;
}

} // namespace XMLStandardModule

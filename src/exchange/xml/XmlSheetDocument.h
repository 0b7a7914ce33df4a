#pragma once

#include "files/XmlHeaderSettings.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;
struct GenbaRecord;
namespace XmlSheetReader {
struct XmlSheetData;
}

// What every survey data sheet shares on its document side: the element
// builders, the title and location header, the code lists, where a sheet is
// saved and the document type files beside it, and the questions a reader
// asks before it takes values from a sheet.
namespace XMLStandardModule {

// The XML library is part of the program: always there.
bool CheckXmlLibrary();

QDomElement AddXmlElement(QDomDocument& document, QDomNode parent, const QString& name);
// The element with one text child, also for an empty text.
QDomElement AddXmlTextElement(QDomDocument& document, QDomNode parent, const QString& name, const QString& text);

// "標題情報" with "位置情報" inside it, appended to `parent`.
void WriteXmlTitleAndLocation(QDomDocument& document, QDomNode parent, const XmlHeaderSettings& header);

// The texts of the code lists; empty for a code not listed.
QString LatLonMethodText(int code);
QString LatLonPrecisionText(int code);
QString GeodeticSystemText(int code, bool withDatum);

// The sheet's sub-folder: BRG0001, SIT0012, BRG0003A.
QString XmlFolderName(const XmlHeaderSettings& header);
// Save target n (1 to 9): folder, sub-folder and file.
QString XmlFilePath(const XmlHeaderSettings& header, int slot);

// Makes the folder of the path, with every missing level; the reason in
// `errorText` when it cannot.
bool EnsureXmlFolder(const QString& filePath, QString* errorText = nullptr);
// The document type file of a kind's sheet ("T_GRP_04.DTD" for another kind).
QString SheetDtdFile(int kind);
// Copies the document type files a kind's sheet names into the folder of the
// path where they are missing, from the "XML" folder of the resources;
// existing ones stay. The reason in `errorText` when one cannot be copied.
bool CopyDtdFiles(const QString& filePath, int kind, QString* errorText = nullptr);

// How a reader asks the user; the program's message boxes unless a test
// answers. Returns QMessageBox::Yes or No.
using AskFunction = std::function<int(const QString& text)>;
int AskYesNo(const QString& text);

// -32768 when the texts are the same; otherwise the answer, 6 Yes or 7 No.
int AskReplaceSetting(const QString& label, const QString& programValue, const QString& xmlValue);
inline constexpr int AnswerSame = -32768;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;

// Offers the sheet's tester, contractor and client to `site`, asking for each
// that differs; an element the sheet lacks offers nothing.
void OfferSiteNamesFromXml(const XmlSheetReader::XmlSheetData& sheet, GenbaRecord& site);

} // namespace XMLStandardModule

namespace XmlSheetReader {
struct XmlRecord;
}

namespace XMLStandardModule {

// The index of the first record whose leaf `child` reads `value` (both
// trimmed); -1 when none does.
int FindXmlElementIndex(const std::vector<XmlSheetReader::XmlRecord>& records, const QString& child,
                        const QString& value);

} // namespace XMLStandardModule

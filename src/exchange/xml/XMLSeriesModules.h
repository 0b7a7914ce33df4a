#pragma once

#include "exchange/xml/XmlSheetFile.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;
struct TiltGaugeRecord;
struct ExpandGaugeRecord;

// The ground tiltmeter ("B1721") and extensometer ("B1725") data sheets: the
// readers and the entry windows' "XML 操作...". Reading is all or nothing: a
// refused sheet leaves the instrument unchanged and unmarked.
namespace XMLTiltModule {

// Whether the tiltmeter has a dated reading with an N-S or E-W value.
bool HasTiltReadings(int32_t index);
// The two series of the record's input form merged by date into readings put
// in at `insertAt`; `silent` takes every position value without a question.
bool ReadTiltXml(const QString& path, TiltGaugeRecord& record, int32_t insertAt, bool silent);
// ReadTiltXml with questions on the site's tiltmeter; marked modified when read.
bool LoadTiltXml(const QString& path, int32_t index, int32_t insertAt);
// Why the tiltmeter's sheet cannot be saved yet: shown beside the disabled
// "XMLファイル保存".
QString SaveUnavailableReason();
bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertAt);

} // namespace XMLTiltModule

namespace XMLExpandModule {

bool HasExpandReadings(int32_t index);
// Whether reading i has a date and a value.
bool HasPointValue(int32_t index, int32_t i);
// The first missing item of the instrument page, and its caution lines.
QString CheckRequiredFields();
QString FindCautionCharacters();
// The sheet of the extensometer at CurXmlExpand's index from the working
// copies, composed in memory, and written whole with its DTDs.
QByteArray ComposeExpandXmlSheet(const std::function<void(int)>& progress = {});
XMLStandardModule::XmlSaveResult WriteExpandXmlSheet(const QString& path, const std::function<void(int)>& progress = {});
bool ReadExpandXml(const QString& path, ExpandGaugeRecord& record, int32_t insertAt, bool silent);
bool LoadExpandXml(const QString& path, int32_t index, int32_t insertAt);
bool ShowXmlForm(QWidget* owner, int32_t index, int32_t insertAt);

} // namespace XMLExpandModule

#pragma once

#include "common/OutOfLineText.h"
#include "common/Values.h"
#include "files/InstHeader.h"
#include "instruments/timeseries/XmlSheetSettings.h"

#include <QString>

#include <cstdint>
#include <vector>

// One reading of a ground tiltmeter: the two tilts in seconds of arc. Its
// remark is kept out of line: most readings have none, and a long series
// then takes no more than its numbers.
struct TiltObservationPoint {
    double Date = NoDate;
    double TiltNS = MissingValue;
    double TiltEW = MissingValue;
    OutOfLineText Comment;

    bool IsBlank() const
    {
        return Date == NoDate && TiltNS == MissingValue && TiltEW == MissingValue && Comment.isEmpty();
    }
    bool operator==(const TiltObservationPoint&) const = default;
};

// A ground tiltmeter of the open site. When it holds readings, `Points` has one
// more, empty element after the last counted one. A record sized by the site
// load starts with zero values (`Coef` 0) until its body is read.
struct TiltGaugeRecord {
    InstHeader Header;
    QString Memo;
    int32_t PointCount = 0;
    std::vector<TiltObservationPoint> Points;
    double Coef = 0;
    QString CoefMaker;
    QString CoefType;
    int16_t InpType = 0;
    bool UnsavedFlg = false;
    XmlHeaderSettings XmlHeader;
    XmlTiltSettings XmlTilt;
    QString FilePath;
    bool LoadedFlg = false;
    int32_t Revision = 0;
    bool EditedFlg = false;
};

// The tiltmeters of the open site, parallel to OpenGenba's tiltmeter names.
inline std::vector<TiltGaugeRecord> TiltGauges;

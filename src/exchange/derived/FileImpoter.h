#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class CDrawInfo;
class QWidget;
struct AnchorLdmGaugeRecord;
struct CrossItemRecord;
struct ClinoPoleGaugeRecord;
struct DistGaugeRecord;
struct ExpandGaugeRecord;
struct FlowMeterGaugeRecord;
struct GpsGaugeRecord;
struct InclinoGaugeRecord;
struct InstHeader;
struct OtherGaugeRecord;
struct PlaneItemRecord;
struct StratumGaugeRecord;
struct TiltGaugeRecord;
struct WaterGaugeRecord;
struct WeatherGaugeRecord;

// Items taken over from a data file of another folder (typically another
// site's), and the registration of a ready record as a new item of the open
// site. Nothing is written to disk: a new item is unsaved and reaches its data
// file with the next save.
namespace FileImpoter {

// A data file's bytes are counted with 32-bit positions: a larger file holds
// no data file of these formats, and is refused before any of it is read.
inline constexpr qint64 MaxFileBytes = 0x7FFFFFFF;

// The whole command: the kind by the file's extension, the item named after
// the file (asking for another name while that one is taken or unusable), a
// water level and its borehole instrument together, a plan view or cross
// section with its companion document (".hei", ".dan"), which is copied into
// the work folder at once. True when something was
// added; the caller then marks the site changed and rebuilds the site tree.
// A file of another kind, of a version this program cannot read, or that
// cannot be read is refused with a message naming it; nothing is added.
bool AddFromFile(QWidget* owner, const QString& path);

// Asks for a new name under the prompt of kind 11 (graph), 13 (plan view), 14
// (cross section) or any other (instrument), proposing `proposed`. Asks again
// while the answer holds a character no file name may hold or takes more than
// 60 bytes; empty when the user cancels or leaves the box empty.
QString AskNewName(QWidget* owner, int16_t kind, const QString& proposed);

// True when no graph sheet has the name in any letter case; otherwise false,
// after the warning.
bool IsGraphNameFree(QWidget* owner, const QString& name);

// A water level and a depth instrument belong together: same name, and the
// instrument keeps its water level.
bool CheckWaterPair(const QString& waterName, const InstHeader& depthHeader);

// The registrations: the record becomes the last item of its kind (of its
// kind's block, for weather) under `name`, unsaved and with no data file yet.
// The caller has checked the name. The slot, or -1 when the kind's list is
// full and nothing was added.
int32_t AddWaterRecord(WaterGaugeRecord record, const QString& name);
int32_t AddInclinoRecord(InclinoGaugeRecord record, const QString& name);
int32_t AddDistRecord(DistGaugeRecord record, const QString& name);
int32_t AddStratumRecord(StratumGaugeRecord record, const QString& name);
int32_t AddTiltRecord(TiltGaugeRecord record, const QString& name);
int32_t AddExpandRecord(ExpandGaugeRecord record, const QString& name);
int32_t AddGpsRecord(GpsGaugeRecord record, const QString& name);
int32_t AddClinoPoleRecord(ClinoPoleGaugeRecord record, const QString& name);
int32_t AddAnchorLdmRecord(AnchorLdmGaugeRecord record, const QString& name);
int32_t AddFlowMeterRecord(FlowMeterGaugeRecord record, const QString& name);
int32_t AddOtherRecord(OtherGaugeRecord record, const QString& name);
int32_t AddRainRecord(WeatherGaugeRecord record, const QString& name);
int32_t AddSnowRecord(WeatherGaugeRecord record, const QString& name);
int32_t AddMeltSnowRecord(WeatherGaugeRecord record, const QString& name);
int32_t AddTemperatRecord(WeatherGaugeRecord record, const QString& name);
// A plan view or cross section, the last of its family; its companion
// document is the caller's.
int32_t AddPlaneRecord(PlaneItemRecord record, const QString& name);
int32_t AddCrossRecord(CrossItemRecord record, const QString& name);
// The sheet, captioned `name`, after the site's sheets; the graph-name list follows.
void AddDrawRecord(std::shared_ptr<CDrawInfo> sheet, const QString& name);

} // namespace FileImpoter

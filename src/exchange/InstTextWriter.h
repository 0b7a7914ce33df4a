#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QWidget;
struct EffectiveRainRequest;

// Writes one instrument of the open site as a text file of its kind: the kind
// code on the first line, then a line per reading (or per survey and depth
// row), CP932 with CR LF. The instrument is looked up before anything is
// written, and the file is replaced only once the new one is complete: a
// refusal or a failure leaves an existing file as it was.
namespace InstTextWriter {

// The file's lines for the instrument at `index` of the kind's table; empty
// when the kind has no text file. `separator` is " " or ",".
QByteArray FileBytes(int16_t kind, int32_t index, const QString& separator);

// The instrument's index with its data in memory; -1 when there is none.
int32_t FindInstrument(int16_t kind, const QString& name);

// Writes the item `itemName` into `folder` as `fileName`, which gets the
// kind's extension when it holds no "." (the caller sees the completed
// name). Asks before replacing a file of that name; false when the user
// declines, the instrument is missing or the write fails ("保存に失敗しました。").
bool WriteTextFile(QWidget* parent, int16_t kind, const QString& folder, QString& fileName, const QString& itemName,
                   const QString& separator);

// The effective-rainfall file of a rain gauge for the request's period:
// "JIKKOU", then date and effective rainfall per row. Same rules of replacing
// and failing as above; ".tjr" is added to a name without ".". A period
// without a start or an end date is refused ("日時の指定方法が違います。").
bool WriteEffectiveRainFile(QWidget* parent, const EffectiveRainRequest& request, int16_t inputInterval,
                            const QString& folder, QString& fileName, const QString& separator);

// The path `folder` + `fileName`; asks "同一ファイルがあります。上書きしてもよろしいですか？"
// when such a file exists. False when the user declines.
bool ConfirmReplace(QWidget* parent, const QString& path);

} // namespace InstTextWriter

#pragma once

#include "files/CInstReferenceBase.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The four reference lists of instrument makers and models that the survey
// data-sheet forms offer: water level, pipe strain gauge, ground tiltmeter and
// ground extensometer. They are program-wide, kept in "InstRef.ini" of the
// per-user data folder, read once at start-up and written once at the end.
class CInstReferenceData {
public:
    // The version text written at the head of the file.
    static constexpr const char16_t* FileVersion = u"7.03.000";

    CInstReferenceData() { InitData(); }

    CInstReferenceBase InstWaterRef;
    CInstReferenceBase InstDistRef;
    CInstReferenceBase InstTiltRef;
    CInstReferenceBase InstExpandRef;

    // The list of a kind: KindWater, KindDist, KindTilt or KindExpand; nothing
    // for any other kind.
    CInstReferenceBase* ListOfKind(int32_t instKind);

    void InitData();
    void CopyData(const CInstReferenceData& basedata);
    // The built-in lists of makers and their products, only while the four
    // lists hold no row at all.
    void InitDefinisionMaking();

    // ---- The file's bytes ----

    // The version text and the four list records.
    std::optional<QByteArray> FileBytes(QString* errorText = nullptr) const;
    // Reads the four lists from the bytes. A damaged list and the ones after
    // it are left empty, and false comes back with the reason in `errorText`
    // when given; the lists read before it stay.
    bool ReadFileBytes(const QByteArray& bytes, QString* errorText = nullptr);

    // ---- The file ----

    static QString FilePath();

    enum class LoadResult {
        NoFile,           // the built-in lists were made
        Loaded,
        LoadedWithErrors, // told to the user; the damaged file is kept beside it as a backup
                          // and written anew at the end, or, without a backup, left as it is
    };
    // Reads "InstRef.ini", or makes the built-in lists when there is none. An
    // existing file never gives the built-in lists, even when it is empty.
    LoadResult FileLoad();

    enum class SaveResult {
        Saved,
        Failed,  // told to the user; the old file stays
        Refused, // told to the user: the file read at start-up was damaged, could not be kept
                 // aside and is left as it is
    };
    // Writes the whole file; the old one stays until the new one is complete.
    SaveResult FileSave();

private:
    bool keptAsIs_ = false;
};

// The program's one set of reference lists.
inline CInstReferenceData InstRefData;

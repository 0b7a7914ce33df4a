#pragma once

#include "files/ItemRef.h"

#include <QString>

#include <cstdint>
#include <vector>

// A plan view (kind 13): the instruments it places on the map and the
// coordinate type they are placed in.
struct PlaneItemRecord {
    QString Name;
    int16_t CoordType = 0; // PlaneCoordType: 0 drawing, 1 latitude/longitude, 2 plane rectangular
    int32_t Count = 0;
    std::vector<ItemRef> Items;
    bool Modified = false;
    // The file the record was last read from or written to; not stored in it.
    QString FilePath;
};

// A cross section (kind 14): the water levels and inclinometers it is drawn through.
struct CrossItemRecord {
    QString Name;
    int32_t Count = 0;
    std::vector<ItemRef> Items;
    bool Modified = false;
    QString FilePath;
};

// The open site's plan views and cross sections, parallel to OpenGenba's name
// lists of the two kinds.
inline std::vector<PlaneItemRecord> PlaneItems;
inline std::vector<CrossItemRecord> CrossItems;

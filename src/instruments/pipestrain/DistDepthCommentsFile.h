#pragma once

#include <QString>

class CDistDepthOptionCommentList;

// The user's depth comments in "DistDepthComments.ini" of the data folder.
namespace SystemModule {

QString DistDepthCommentsPath();

// Appends the stored user comments to `list`. A missing file holds none. A
// file that cannot be read or is damaged adds nothing, answers false and is
// kept: SaveDistDepthComments leaves it alone for the rest of the run.
bool LoadDistDepthComments(CDistDepthOptionCommentList& list);
// Writes the user comments of `list` as the whole file. False when it could
// not be written, or when the file was found damaged at its last load.
bool SaveDistDepthComments(const CDistDepthOptionCommentList& list);

} // namespace SystemModule

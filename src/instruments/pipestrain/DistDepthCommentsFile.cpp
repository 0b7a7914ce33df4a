#include "instruments/pipestrain/DistDepthCommentsFile.h"

#include "files/SystemModule.h"
#include "instruments/pipestrain/CDistDepthOptionCommentList.h"

namespace {

// The stored comments could not be taken in: writing the list would drop them.
bool& StoredDepthCommentsDamaged()
{
    static bool damaged = false;
    return damaged;
}

} // namespace

namespace SystemModule {

QString DistDepthCommentsPath()
{
    return DataRoot() + QLatin1Char('/') + QLatin1String(CDistDepthOptionCommentList::FileName);
}

bool LoadDistDepthComments(CDistDepthOptionCommentList& list)
{
    StoredDepthCommentsDamaged() = !list.LoadUserCommnets(DistDepthCommentsPath());
    return !StoredDepthCommentsDamaged();
}

bool SaveDistDepthComments(const CDistDepthOptionCommentList& list)
{
    if (StoredDepthCommentsDamaged())
        return false;
    return list.SaveUserCommnets(DistDepthCommentsPath());
}

} // namespace SystemModule

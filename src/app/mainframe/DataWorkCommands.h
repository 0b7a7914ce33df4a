#pragma once

#include <QString>

#include <cstdint>

class MainFrame;

// The site tree's commands that make new items out of data the program
// already has: the daily conversion of the selected data set ("データ操作(&W)"
// → "“日”間隔にまとめてコピー(&D)") and the items taken over from a data file
// of another folder ("ファイルからデータ取込(&F)...", the Data menu's
// "ファイルから取込(&F)"). A success marks the site changed and rebuilds the tree.
namespace DataWorkCommands {

void Connect(MainFrame& frame);

// The position of the kind in the data-file dialog's filter list (1 to 18);
// 0 for any other code, which preselects nothing.
int KindFilterIndex(int kind);

} // namespace DataWorkCommands

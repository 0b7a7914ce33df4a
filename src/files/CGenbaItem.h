#pragma once

#include <QString>
#include <QStringList>

// The data files of the open site that the next real save removes: the file
// of a deleted item and the file under the old name of a renamed item. The
// site folder keeps them until the site is saved, so closing without saving
// leaves the site as it was on disk.
class CGenbaItem {
public:
    // Empties the list.
    void Init();

    // Notes the data file of a deleted item. Nothing for an empty name, a
    // referenced item's name, a name unusable as a file name or an unknown kind.
    // A plan view's or cross section's companion document is set aside at
    // once: its name is free for another item before the save removes it.
    void EnterDeleteItem(int kind, const QString& name);

    // Notes a change of name: the old name's file goes, and the new name's file
    // (which now belongs to this item) is taken off the list.
    void EnterRenameItem(int kind, const QString& oldName, const QString& newName);

    // Moves the listed files (with the companions of plan views and cross
    // sections) from `genbaFolder` to the trash, removes them from the work
    // folder so no later commit brings them back, and empties the list. A
    // document set aside goes from `genbaFolder` too unless an item of that
    // name has since put a document of its own into the work folder. Call
    // it only after the save has been committed into `genbaFolder`; after a
    // failed save keep the list for the next one. A file of an item that the
    // open site still lists (letter case aside) is never removed, and nothing
    // outside `genbaFolder` and the work folder is ever touched.
    void DeleteGenbaItem(const QString& genbaFolder);

    // The pending data-file names, oldest first.
    const QStringList& Items() const { return items_; }

    // Whether the site folder's `fileName` is a deleted item's companion
    // document, set aside until the save removes it.
    bool IsSetAside(const QString& fileName) const { return setAside_.contains(fileName); }

private:
    void AddEntry(int kind, const QString& name);
    void RemoveEntry(int kind, const QString& name);

    QStringList items_;
    QStringList setAside_;
};

// The open site's one pending list, replaced by a new, empty one whenever a
// site is opened or closed.
namespace PendingDeletions {

CGenbaItem& Current();
void Replace();

} // namespace PendingDeletions

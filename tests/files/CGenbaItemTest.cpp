/*
 * Runs the list of pending deletions against real files in a temporary directory. Entering a
 * deletion or a rename records file names, and DeleteGenbaItem later trashes those files in the
 * given site folder and drops the copies in the work folder. Whether a file goes depends on the
 * names in OpenGenba at that moment, so the tests fill NameList before applying. The folder paths,
 * OpenGenba and the PendingDeletions list are program-wide state, which the fixture and the tests
 * set up and reset around themselves.
 */
#include "files/CGenbaItem.h"

#include "files/GenbaRecord.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void PutPendingTestFile(const QString& path)
{
    // The file closes when f goes out of scope, so its bytes are on disk when the caller goes on.
    // A failed assertion leaves just this helper, not the calling test.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("data");
}

} // namespace

class PendingDeletionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        // qgetenv gives a null array for an unset variable, and TearDown relies on that to tell
        // unset from empty.
        savedHome = qgetenv("HOME");
        savedDataHome = qgetenv("XDG_DATA_HOME");
        QDir().mkpath(root + "/home/.local/share");
        // The desktop trash lies under the data home, so moving both variables into the temporary
        // directory keeps test files out of the user's own trash and lets TrashedCount count them.
        qputenv("HOME", QFile::encodeName(root + "/home"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/home/.local/share"));

        SystemModule::SetDataRoot(root + "/data");
        ASSERT_TRUE(SystemModule::CreateProgramFolders());
        // The site folder must lie below this folder, since the trash step refuses a folder
        // outside the site list.
        FileModule::GenbaListFolder = root + "/sites";
        OpenGenba = GenbaRecord();
        OpenGenba.Name = QStringLiteral("S");
        site = root + "/sites/S";
        QDir().mkpath(site);
        // The work folder's path is read back after this call, so work has to be taken afterwards.
        ASSERT_TRUE(FileModule::PrepareWorkFolder(QStringLiteral("S")));
        work = FileModule::WorkFolderPath;
    }

    void TearDown() override
    {
        // These settings outlive the fixture. Left as they are, they would point the next test at
        // a directory that is removed together with tmp.
        SystemModule::SetDataRoot(QString());
        FileModule::WorkFolderPath.clear();
        FileModule::GenbaListFolder.clear();
        OpenGenba = GenbaRecord();
        qputenv("HOME", savedHome);
        // Putting back a null array would leave the variable set but empty, which is not the state
        // before the test.
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
    }

    bool InSite(const char* name) const { return QFile::exists(site + "/" + QString::fromUtf8(name)); }
    bool InWork(const char* name) const { return QFile::exists(work + "/" + QString::fromUtf8(name)); }
    int TrashedCount() const
    {
        // A trash folder that does not exist yet lists as empty, so the count is 0 before the
        // first deletion. The trash keeps its descriptions of the files in a separate folder, so
        // one trashed file counts once.
        return int(QDir(root + "/home/.local/share/Trash/files").entryList(QDir::Files | QDir::NoDotAndDotDot).size());
    }

    QTemporaryDir tmp;
    QString root, site, work;
    QByteArray savedHome, savedDataHome;
    CGenbaItem pending;
};


TEST_F(PendingDeletionFixture, EntriesOfDeletionsAndRenames)
{
    struct Step {
        char op; // 'd' delete, 'r' rename
        int kind;
        const char* a;
        const char* b;
    };
    // The expected list is compared whole, so order and repeated entries count as well.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        QStringList expected;
    };
    // In the A and B case, deleting A enters A.tlt. Renaming B to A then gives that name to a
    // living item, so A.tlt leaves the list and B.tlt, the name just given up, enters it. Repeated
    // deletions are not merged, so I.icl stands twice. Names with path parts such as ../x are
    // turned away at entry, before a path could be built from them.
    const Case cases[] = {
        {"reference to another site", {{'d', 0, "<W1> /other/site", ""}}, {}},
        {"empty name", {{'d', 0, "", ""}}, {}},
        {"name unusable in a path", {{'d', 0, "../x", ""}, {'d', 0, "a/b", ""}}, {}},
        {"unknown kind", {{'d', 18, "W1", ""}, {'d', -1, "W1", ""}}, {}},
        {"rename to the same text", {{'r', 0, "W1", "W1"}}, {}},
        {"plain delete", {{'d', 13, "P1", ""}}, {QStringLiteral("P1.pln")}},
        {"deleted A, then B renamed to A", {{'d', 4, "A", ""}, {'r', 4, "B", "A"}}, {QStringLiteral("B.tlt")}},
        {"twice", {{'d', 1, "I", ""}, {'d', 1, "I", ""}}, {QStringLiteral("I.icl"), QStringLiteral("I.icl")}},
    };
    for (const Case& c : cases) {
        CGenbaItem list;
        for (const Step& s : c.steps) {
            if (s.op == 'd')
                list.EnterDeleteItem(s.kind, QString::fromUtf8(s.a));
            else
                list.EnterRenameItem(s.kind, QString::fromUtf8(s.a), QString::fromUtf8(s.b));
        }
        EXPECT_EQ(list.Items(), c.expected) << c.what;
    }
}

TEST_F(PendingDeletionFixture, ApplyingTrashesSiteFilesAndDropsWorkCopies)
{
    // A plane owns a .pln and a .hei file and a cross section a .crs and a .dan file, so one
    // entered deletion has to remove both. keep.wat has the same kind as W but was not entered.
    for (const char* f : {"P1.pln", "P1.hei", "C.crs", "C.dan", "W.wat", "keep.wat"})
        PutPendingTestFile(site + "/" + f);
    PutPendingTestFile(work + "/W.wat"); // a commit would bring it back
    pending.EnterDeleteItem(KindPlane, QStringLiteral("P1"));
    pending.EnterDeleteItem(KindCross, QStringLiteral("C"));
    pending.EnterDeleteItem(KindWater, QStringLiteral("W"));
    pending.EnterDeleteItem(KindWater, QStringLiteral("W")); // the second finds nothing

    pending.DeleteGenbaItem(site);
    for (const char* f : {"P1.pln", "P1.hei", "C.crs", "C.dan", "W.wat"})
        EXPECT_FALSE(InSite(f)) << f;
    EXPECT_FALSE(InWork("W.wat"));
    EXPECT_TRUE(InSite("keep.wat"));
    // Five are the site files P1.pln, P1.hei, C.crs, C.dan and W.wat. The work copy of W.wat is
    // dropped without going to the trash, or there would be six.
    EXPECT_EQ(TrashedCount(), 5);
    EXPECT_TRUE(pending.Items().isEmpty());

    // A later commit has nothing to bring back.
    EXPECT_TRUE(FileModule::CommitWorkFolder());
    EXPECT_FALSE(InSite("W.wat"));
}

TEST_F(PendingDeletionFixture, FilesOfListedItemsAreKept)
{
    // Deleted and made again; renamed to a name differing only in case; a name with a dot.
    for (const char* f : {"A.wat", "t1.tlt", "v1.2.oth"})
        PutPendingTestFile(site + "/" + f);
    // Names are compared when the deletions are applied, not when they are entered. t1.tlt stays
    // because T1 matches it without regard to case; on a file system that ignores case both names
    // mean one file. For v1.2.oth just the last suffix may be cut off: cutting at the first dot
    // would give v1, which is not listed.
    OpenGenba.NameList[KindWater] = {QStringLiteral("A")};
    OpenGenba.NameList[KindTilt] = {QStringLiteral("T1")};
    OpenGenba.NameList[KindOther] = {QStringLiteral("v1.2")};
    pending.EnterDeleteItem(KindWater, QStringLiteral("A"));
    pending.EnterRenameItem(KindTilt, QStringLiteral("t1"), QStringLiteral("T1"));
    pending.EnterDeleteItem(KindOther, QStringLiteral("v1.2"));

    pending.DeleteGenbaItem(site);
    EXPECT_TRUE(InSite("A.wat"));
    EXPECT_TRUE(InSite("t1.tlt"));
    EXPECT_TRUE(InSite("v1.2.oth"));
    EXPECT_EQ(TrashedCount(), 0);
    // Entries are used up even when their files were kept, so a later save does not try them
    // again.
    EXPECT_TRUE(pending.Items().isEmpty());
}

// A deleted plan view's or cross section's document is set aside at once, so
// that another item of that name neither finds it nor is refused its own; the
// save removes it unless an item has since put a new one under the name.
TEST_F(PendingDeletionFixture, ADeletedItemsDocumentIsSetAsideUntilTheSave)
{
    struct Case {
        int kind;
        const char* document;
        bool taken; // a new item of the name has a document in the work folder by the save
    };
    for (const Case c : {Case{KindPlane, "P.hei", false}, Case{KindPlane, "P.hei", true}, Case{KindCross, "P.dan", false},
                         Case{KindCross, "P.dan", true}}) {
        const QString document = QString::fromUtf8(c.document);
        const QString what = document + (c.taken ? " taken" : " free");
        PutPendingTestFile(site + "/" + document);
        PutPendingTestFile(work + "/" + document);
        PendingDeletions::Replace();
        // Taken after Replace, so that it refers to the renewed list and not to the one before.
        CGenbaItem& list = PendingDeletions::Current();
        list.EnterDeleteItem(c.kind, QStringLiteral("P"));
        EXPECT_FALSE(InWork(c.document)) << what.toStdString();
        EXPECT_TRUE(list.IsSetAside(document)) << what.toStdString();
        // The site folder still holds the document here, so the empty answer comes from its being
        // set aside, not from a missing file.
        EXPECT_EQ(FileModule::CompanionDocumentPath(document), QString()) << what.toStdString();
        EXPECT_TRUE(FileModule::CommitWorkFolder());
        // Hidden files are listed too, because entryList would otherwise pass over names that
        // begin with a dot.
        EXPECT_EQ(QDir(site).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".deleted")), QStringList())
            << "nothing set aside is committed";

        // The name is listed again in both variants, so the listing alone does not save the
        // document. What decides is whether the work folder got a new one.
        OpenGenba.NameList[c.kind] = {QStringLiteral("P")};
        if (c.taken) {
            QFile made(work + "/" + document);
            ASSERT_TRUE(made.open(QIODevice::WriteOnly));
            // The content differs from the "data" written before, so the check after the save can
            // tell the new document from the old one. It must be closed before the commit for its
            // bytes to be on disk.
            made.write("new");
            made.close();
            EXPECT_EQ(FileModule::CompanionDocumentPath(document), work + "/" + document);
            EXPECT_TRUE(FileModule::CommitWorkFolder());
        }
        list.DeleteGenbaItem(site);
        EXPECT_EQ(InSite(c.document), c.taken) << what.toStdString();
        if (c.taken) {
            QFile kept(site + "/" + document);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), "new") << what.toStdString();
        }
        EXPECT_EQ(QDir(work).entryList(QDir::Files | QDir::Hidden), c.taken ? QStringList{document} : QStringList())
            << what.toStdString();
        EXPECT_FALSE(list.IsSetAside(document));
        // The four cases share one fixture, so the name and the files are cleared before the next
        // case.
        OpenGenba.NameList[c.kind].clear();
        QFile::remove(site + "/" + document);
        QFile::remove(work + "/" + document);
    }
    PendingDeletions::Replace();
}

TEST_F(PendingDeletionFixture, NothingOutsideTheGivenSiteFolderIsTouched)
{
    PutPendingTestFile(root + "/sites/W.wat");
    PutPendingTestFile(site + "/W.wat");
    pending.EnterDeleteItem(KindWater, QStringLiteral("W"));
    pending.DeleteGenbaItem(QString()); // no folder: only the work copy may go
    EXPECT_TRUE(QFile::exists(root + "/sites/W.wat"));
    EXPECT_TRUE(InSite("W.wat"));

    // A folder outside the site list is refused by the trash step.
    QDir().mkpath(root + "/elsewhere");
    PutPendingTestFile(root + "/elsewhere/W.wat");
    // Entered again so that the second call has an entry to work on, whatever the first one left
    // in the list.
    pending.EnterDeleteItem(KindWater, QStringLiteral("W"));
    pending.DeleteGenbaItem(root + "/elsewhere");
    EXPECT_TRUE(QFile::exists(root + "/elsewhere/W.wat"));
    EXPECT_EQ(TrashedCount(), 0);
}

TEST_F(PendingDeletionFixture, TheProgramListIsRenewed)
{
    PendingDeletions::Current().EnterDeleteItem(KindWater, QStringLiteral("W"));
    // A count of 1 needs a list that was empty at the start, and also shows that Current gives the
    // same list on repeated calls. Tests that use the program's list therefore end with a Replace.
    EXPECT_EQ(PendingDeletions::Current().Items().size(), 1);
    PendingDeletions::Replace();
    EXPECT_TRUE(PendingDeletions::Current().Items().isEmpty());
}

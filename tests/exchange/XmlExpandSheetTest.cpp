// The ground extensometer's data sheet: written from its save dialog, accepted
// by readers we did not write against our DTDs, and read back.

#include "EmptySiteTest.h"
#include "IndependentReaders.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "common/ResourceFolder.h"
#include "exchange/xml/XMLExpandForm.h"
#include "exchange/xml/XMLSeriesModules.h"
#include "files/SafeFile.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/ExpandModule.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Drives the extensometer save dialog as a user would, over one gauge with thirty daily readings,
// then follows the written sheet outward: a check by independent readers, a byte comparison with
// the sheet composed in memory, and a read back into an empty record. SetUp fills the shared gauge
// list and site, and TearDown empties the list again. The later steps rest on the dialog's save,
// which leaves behind both the file and the settings in the gauge's XML headers.
class XmlExpandSheetTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ExpandGauges.clear();
        ResourceFolder::SetPath(QStringLiteral(TERVIX_SOURCE_DIR "/resources"));
        OpenGenba.Name = QStringLiteral("現場A");
        OpenGenba.InCharge = QStringLiteral("担当者");
        OpenGenba.Contractor = QStringLiteral("受注者");
        OpenGenba.Client = QStringLiteral("発注者");
        index = ExpandModule::NewExpandGauge(QStringLiteral("E-1"));
        ExpandGaugeRecord& g = ExpandGauges[size_t(index)];
        g.LoadedFlg = true;
        g.Header.Position.Elevation = 50;
        g.Header.Position.Latitude = {35, 40, 5, 0};
        g.Header.Position.Longitude = {139, 45, 12, 3456};
        // Readings climb by 0.25 a day, so day 29 holds 7.25. One decimal cannot hold that, which
        // lets the read back show the rounding.
        for (int day = 0; day < 30; ++day)
            g.Points.push_back({*OleDate::FromParts(2020, 4, 1) + day, day * 0.25, {}});
        // The count is taken before the spare point goes in: PointCount is 30 while Points holds
        // 31.
        g.PointCount = int32_t(g.Points.size());
        g.Points.push_back({});
    }
    void TearDown() override
    {
        ExpandGauges.clear();
        ResourceFolder::SetPath({});
        EmptySiteTest::TearDown();
    }
    int32_t index = 0;
    QTemporaryDir folder;
};

TEST_F(XmlExpandSheetTest, SavedFromTheDialogAndReadBack)
{
    XMLExpandForm form;
    form.Index1 = index;
    ExecWith(form, [&] {
        Child<QLineEdit>(form, QStringLiteral("TextFolder"))->setText(folder.path());
        Child<QLineEdit>(form, QStringLiteral("TextFile"))->setText(QStringLiteral("e1.xml"));
        Child<QLineEdit>(form, QStringLiteral("TextLocation1"))->setText(QStringLiteral("2"));
        SaveShot(form, QStringLiteral("XMLExpandFormTitle"));
        Child<QTabWidget>(form, QStringLiteral("TabStrip"))->setCurrentIndex(1);
        SaveShot(form, QStringLiteral("XMLExpandFormLocation"));
        Child<QTabWidget>(form, QStringLiteral("TabStrip"))->setCurrentIndex(2);
        // Without a sketch the instrument page names what is missing.
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
        // A failed ASSERT in here leaves the lambda, not the test. The file check after the dialog
        // is what then stops the rest.
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.last().contains(QStringLiteral("試験方法スケッチ情報（最低1個必要です）")));
        Child<QCheckBox>(form, QStringLiteral("CheckSketch3"))->setChecked(true);
        Child<QLineEdit>(form, QStringLiteral("TextInst10"))->setText(QStringLiteral("20"));
        SaveShot(form, QStringLiteral("XMLExpandFormInstrument"));
        // Cleared so that the second save is judged by its own messages and not by the refusal
        // just provoked.
        messages.clear();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandSave")), Qt::LeftButton);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    // The 2 typed into TextLocation1 comes back as the subfolder BRG0002, padded to four digits.
    const QString path = folder.path() + QStringLiteral("/BRG0002/e1.xml");
    ASSERT_TRUE(QFileInfo::exists(path));
    const auto check = IndependentReaders::CheckXmlSheet(path);
    EXPECT_TRUE(check.failure.isEmpty()) << check.failure.toStdString();
    EXPECT_EQ(check.rootTag, QStringLiteral("伸縮計を用いた地表面移動量測定データシート情報"));
    EXPECT_EQ(ExpandGauges[size_t(index)].XmlHeader.TestCode, QStringLiteral("B1725"));
    EXPECT_EQ(ExpandGauges[size_t(index)].XmlExpand.Sketch[3], 1);
    // Streamed to the file, the sheet is byte for byte the one composed in memory.
    EXPECT_EQ(SafeFile::ReadFileWhole(path).value_or(QByteArray()), XMLExpandModule::ComposeExpandXmlSheet());

    ExpandGaugeRecord fresh;
    ASSERT_TRUE(XMLExpandModule::ReadExpandXml(path, fresh, 0, true));
    // Must stop the test when it fails, since Points[29] is read next. The spare point of the
    // saved gauge is not among the 30.
    ASSERT_EQ(fresh.PointCount, 30);
    EXPECT_DOUBLE_EQ(fresh.Points[29].value, 7.3); // one decimal in the sheet
    EXPECT_EQ(fresh.Header.Position.Longitude, (InstAngle{139, 45, 12, 3456}));
}

} // namespace

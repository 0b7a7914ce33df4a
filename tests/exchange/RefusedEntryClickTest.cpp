// A name or a number refused as the caret leaves its box in the save dialogs
// of the text files and of the XML data sheets stops the click that moved the
// caret, with the real warning and the click delivered by the window system:
// nothing is left checked or dropped down. With a value the box takes, the
// same click acts at once.

#include "XmlWaterSheetFixture.h"

#include "RealMessageBoxes.h"
#include "RefusedClicks.h"

#include "common/forms/RefusedInput.h"
#include "exchange/TextWriteForm.h"
#include "exchange/xml/XMLWaterForm.h"
#include "files/InstrumentKind.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

class RefusedEntryClickTest : public XmlWaterSheetFixture {
protected:
    void SetUp() override
    {
        XmlWaterSheetFixture::SetUp();
        index = AddGauge(QStringLiteral("W-1"), {{Day(2012, 5, 1), 3.0}});
        RealMessageBoxes::Show(messages, answer);
        // As the program does at start.
        RefusedInput::Watch();
    }

    int32_t index = 0;
};

TEST_F(RefusedEntryClickTest, ARefusedBoxStopsTheClickOnAnotherControlOfItsDialog)
{
    TextWriteForm text;
    text.Kind = KindWater;
    text.InfoName = QStringLiteral("W-1");
    auto* blank = Child<QRadioButton>(text, QStringLiteral("Option1"));
    XMLWaterForm sheet;
    sheet.Index1 = index;
    auto* folderKinds = Child<QComboBox>(sheet, QStringLiteral("ComboFolderKind"));
    ASSERT_TRUE(blank && folderKinds);
    const struct {
        QDialog& dialog;
        const char* box;
        QString refused, taken;
        ClickTarget target;
    } cases[] = {
        {text, "Text1", QStringLiteral("a?b"), QStringLiteral("w1.txt"),
         {"テキストファイル名, then 区切り文字 スペース", blank, [blank] { return blank->isChecked(); }}},
        {sheet, "TextLocation1", QStringLiteral("0"), QStringLiteral("3"),
         {"XML の番号, then サブフォルダ名", folderKinds,
          [folderKinds] {
              const bool open = folderKinds->view()->isVisible();
              folderKinds->hidePopup();
              return open;
          }}},
    };
    for (const auto& c : cases) {
        auto* box = Child<QLineEdit>(c.dialog, QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        ExecWith(c.dialog, [&] {
            ExpectRefusalStopsEachClick(c.dialog, *box, c.refused, c.taken, {c.target}, messages);
            c.dialog.reject();
        });
    }
}

} // namespace

#pragma once

// The sheet settings dialog opened on copies of a sheet, as the sheet hands
// them over, with its message boxes, renamings and help topics recorded and a
// template folder of its own.

#include "TemplateTestSupport.h"
#include "WindowDriving.h"

#include "common/HelpTopics.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/templates/TempWizardForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>

class TempWizardTest : public TemplateTest {
protected:
    void SetUp() override
    {
        TemplateTest::SetUp();
        ColDrawInfo::EnterRenameItem = [this](int16_t kind, const QString& oldName, const QString& newName) {
            renames << QStringLiteral("%1:%2>%3").arg(kind).arg(oldName, newName);
        };
        HelpTopics::ShowTopic = [this](int32_t topic) { topics << topic; };
        // Each box with the tab that was in front when it came up.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages << box.text;
            boxes.push_back(box);
            auto* tabs = form ? form->findChild<QTabWidget*>(QStringLiteral("TabStrip1")) : nullptr;
            tabsAtMessage << (tabs ? tabs->currentIndex() : -1);
            return QMessageBox::Ok;
        });
        sheet = std::make_unique<CDrawInfo>();
        sheet->Caption = QStringLiteral("G1");
        sheet->AutoFinish = false;
        sheet->GraphInfo().DateStart = 45000.0;
        sheet->GraphInfo().DateEnd = 45100.0;
    }

    void TearDown() override
    {
        form.reset();
        sheet.reset();
        ColDrawInfo::EnterRenameItem = nullptr;
        HelpTopics::ShowTopic = nullptr;
        TemplateTest::TearDown();
    }

    // A new dialog on copies of the sheet's parts, as the sheet's settings entry makes it.
    TempWizardForm& Open(int16_t showmode)
    {
        form = std::make_unique<TempWizardForm>();
        form->showmode = showmode;
        form->GraphInfo = sheet->GraphInfo().Copy();
        form->PaperInfo = sheet->PaperInfo().Copy();
        form->LstFigure = sheet->LstFigure.Copy();
        form->GraphName = sheet->Caption;
        form->bAutoFinish = sheet->AutoFinish;
        return *form;
    }

    static void AddSiteSheet(const QString& caption)
    {
        auto other = std::make_shared<CDrawInfo>();
        other->Caption = caption;
        ProgramSheets::Current().Add(other);
    }

    static QByteArray Bytes(CDrawInfo& of)
    {
        BinaryWriter out;
        of.FileSave(out, 0, QString::fromLatin1(CDrawInfo::CurrentVersion));
        return out.TakeData();
    }

    QLineEdit* Box(const char* name) { return Child<QLineEdit>(*form, QString::fromLatin1(name)); }
    QTabWidget* Tabs() { return Child<QTabWidget>(*form, QStringLiteral("TabStrip1")); }

    // A click on the tab (0 "作図設定", 1 "用紙設定").
    void ClickTab(int index)
    {
        QTabBar* bar = Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QApplication::processEvents();
    }

    // Types into the box and leaves it with the key, as the user does.
    static void TypeAndLeave(QLineEdit* box, const QString& text, Qt::Key leaveKey = Qt::Key_Tab)
    {
        TypeInto(box, text);
        QTest::keyClick(box, leaveKey);
        QApplication::processEvents();
    }

    std::unique_ptr<CDrawInfo> sheet;
    std::unique_ptr<TempWizardForm> form;
    QStringList renames;
    QList<int32_t> topics;
    QList<int> tabsAtMessage;
};

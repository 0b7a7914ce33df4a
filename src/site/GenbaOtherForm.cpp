#include "site/GenbaOtherForm.h"

#include "common/forms/TwoColumnList.h"
#include "common/forms/NamedButton.h"
#include "common/FormModule.h"
#include "common/HelpTopics.h"
#include "common/LocaleDate.h"
#include "common/Values.h"
#include "common/forms/WaitCursor.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/ItemModule.h"
#include "files/ReferencedItems.h"
#include "files/SiteFileState.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "site/ItemIcons.h"
#include "site/ItemModuleViews.h"
#include "site/MainFrameHooks.h"
#include "site/SiteDialogs.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int32_t ReferenceHelpTopic = 20500;
constexpr qsizetype MaxItemNameBytes = 60;

// A name from another site's file becomes part of a data-file path and of the
// open site's names: it must pass the checks a typed item name passes.
bool IsTypedItemName(const QString& name)
{
    return !name.isEmpty() && name == name.trimmed() && Cp932::ByteLength(name) <= MaxItemNameBytes &&
           FileModule::IsValidFileName(name);
}

// The same folder, also when reached through another path (a link).
bool IsSameFolder(const QString& one, const QString& other)
{
    if (one == other)
        return true;
    const QString resolvedOne = QFileInfo(one).canonicalFilePath();
    return !resolvedOne.isEmpty() && resolvedOne == QFileInfo(other).canonicalFilePath();
}

} // namespace

GenbaOtherForm::GenbaOtherForm(QWidget* parent)
    : QDialog(parent)
    , Text2(new QLineEdit(this))
    , Command2(FormModule::NamedButton(this, QStringLiteral("変更..."), "Command2"))
    , ListView1(FormModule::TwoColumnList(this, "ListView1", {QStringLiteral("現場名"), QStringLiteral("観測開始日")},
                                        QAbstractItemView::SingleSelection, QSize(260, 280)))
    , Combo1(new QComboBox(this))
    , ListView2(FormModule::TwoColumnList(this, "ListView2", {QStringLiteral("名前"), QStringLiteral("データ種類")},
                                        QAbstractItemView::ExtendedSelection, QSize(260, 280)))
    , Label2(new QLabel(QStringLiteral("※他現場から参照したデータは、編集できません。"), this))
    , ComOK(FormModule::NamedButton(this, QStringLiteral("OK"), "ComOK"))
    , ComCancel(FormModule::NamedButton(this, QStringLiteral("キャンセル"), "ComCancel"))
    , ComHelp(FormModule::NamedButton(this, QStringLiteral("ヘルプ"), "ComHelp"))
{
    setWindowTitle(QStringLiteral("他現場から参照"));
    setModal(true);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    QPalette buttonFace = Text2->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    Text2->setPalette(buttonFace);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label2->setObjectName(QStringLiteral("Label2"));

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(Text2, 1);
    folderRow->addWidget(Command2);

    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("現場一覧"), this), 0, 0);
    lists->addWidget(ListView1, 1, 0, 2, 1);
    lists->addWidget(new QLabel(QStringLiteral("データ"), this), 0, 1);
    lists->addWidget(Combo1, 1, 1);
    lists->addWidget(ListView2, 2, 1);
    lists->setRowStretch(2, 1);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(1, 1);

    auto* commands = new QHBoxLayout;
    commands->addWidget(Label2);
    commands->addStretch(1);
    commands->addWidget(ComOK);
    commands->addWidget(ComCancel);
    commands->addWidget(ComHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("参照する現場フォルダの場所"), this));
    layout->addLayout(folderRow);
    layout->addLayout(lists, 1);
    layout->addLayout(commands);

    setTabOrder(Text2, Command2);
    setTabOrder(Command2, ListView1);
    setTabOrder(ListView1, Combo1);
    setTabOrder(Combo1, ListView2);
    setTabOrder(ListView2, ComOK);
    setTabOrder(ComOK, ComCancel);
    setTabOrder(ComCancel, ComHelp);

    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { SiteClick(); });
    connect(Combo1, &QComboBox::activated, this, [this] { FilterClick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ChangeFolderClick(); });
    connect(ComOK, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ComCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ComHelp, &QPushButton::clicked, this, [] { HelpTopics::Show(ReferenceHelpTopic); });
}

GenbaOtherForm::~GenbaOtherForm() = default;

void GenbaOtherForm::showEvent(QShowEvent* event)
{
    if (!loaded_) {
        loaded_ = true;
        FormLoad();
    }
    QDialog::showEvent(event);
}

void GenbaOtherForm::done(int result)
{
    QDialog::done(result);
    // Nothing is kept between openings.
    loaded_ = false;
    GenbaModule::ClearGenbaList(GenbaData);
    SelIndex = 0;
}

void GenbaOtherForm::FormLoad()
{
    Text2->setText(FileModule::GenbaListFolder);
    ItemModule::SetKindFilterCombo(Combo1);
    ListGenba();
    adjustSize();
    FormModule::CenterForm(this);
}

void GenbaOtherForm::ListGenba()
{
    GenbaModule::GetGenbaList(FileModule::AddTrailingBackslash(Text2->text()), GenbaData);
    const QSignalBlocker quiet(ListView1);
    ListView1->clear();
    ListView2->clear();
    SelIndex = 0;
    for (const GenbaModule::ListedGenba& site : GenbaData) {
        const QString date = site.StartDate == NoDate ? QString() : LocaleDate::StandardDateText(site.StartDate);
        auto* row = new QTreeWidgetItem(ListView1, {site.Name, date});
        row->setIcon(0, ItemIcons::Icon(1));
    }
}

void GenbaOtherForm::SiteClick()
{
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    SelIndex = selected.isEmpty() ? 0 : ListView1->indexOfTopLevelItem(selected.first()) + 1;
    if (Text2->text().isEmpty() || SelIndex == 0 || size_t(SelIndex) > GenbaData.size()) {
        SelIndex = 0;
        return;
    }
    WaitCursor wait;
    ListView2->clear();
    const GenbaRecord& site = GenbaData[size_t(SelIndex - 1)];
    const int filter = Combo1->currentIndex();
    for (int16_t kind : ItemModule::ListedKinds) {
        if (!ItemModule::KindFilterShows(filter, kind))
            continue;
        // References of that site to a third one, and names no user could have
        // typed, are not offered.
        for (const QString& name : site.NameList[size_t(kind)])
            if (GenbaModule::IsOwnItemName(name) && IsTypedItemName(name))
                ItemModule::AddItemRow(ListView2, kind, name);
    }
}

void GenbaOtherForm::FilterClick()
{
    SiteClick();
    if (ListView1->topLevelItemCount() > 0 && SelIndex != 0) {
        const QSignalBlocker quiet(ListView1);
        ListView1->topLevelItem(SelIndex - 1)->setSelected(true);
    }
}

void GenbaOtherForm::ChangeFolderClick()
{
    GenbaModule::FolderSetPath = Text2->text();
    if (SiteDialogs::ShowFolderSetForm)
        SiteDialogs::ShowFolderSetForm(this, QString(), QString());
    if (!GenbaModule::FolderSetPath.isEmpty())
        Text2->setText(GenbaModule::FolderSetPath);
    ListGenba();
}

QString GenbaOtherForm::ChosenSiteFolder() const
{
    return FileModule::AddTrailingBackslash(Text2->text()) + ListView1->topLevelItem(SelIndex - 1)->text(0);
}

void GenbaOtherForm::Warn(const QString& text)
{
    MessageBoxes::Show(this, text, MessageBoxes::Icon::Warning);
}

void GenbaOtherForm::OkClick()
{
    if (SelIndex == 0) {
        Warn(QStringLiteral("現場が選択されていません。"));
        return;
    }
    const QString chosenFolder = ChosenSiteFolder();
    const QString openFolder = FileModule::AddTrailingBackslash(FileModule::GenbaListFolder) + OpenGenba.Name;
    if (IsSameFolder(chosenFolder, openFolder)) {
        Warn(QStringLiteral("現在の現場は指定できません。"));
        return;
    }
    if (ListView2->selectedItems().isEmpty()) {
        Warn(QStringLiteral("参照するデータが選択されていません。"));
        return;
    }

    RefNames.clear();
    RefKinds.clear();
    QStringList builtNames;
    for (int row = 0; row < ListView2->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = ListView2->topLevelItem(row);
        if (!item->isSelected())
            continue;
        const QString name = item->text(0);
        // A borehole's partner of the same name comes along by itself.
        if (builtNames.contains(name))
            continue;
        builtNames.append(name);
        RefNames.append(QLatin1Char('<') + name + QStringLiteral("> ") + chosenFolder);
        RefKinds.append(QString::number(GenbaModule::GetKindFromName(item->text(1))));
    }
    RefCount = int32_t(RefNames.size());

    FileModule::LoadReferencedItems(RefCount, RefNames, RefKinds);
    GenbaModule::SetGenbaChanged();
    if (MainFrameHooks::SetGenbaTree)
        MainFrameHooks::SetGenbaTree();
    accept();
}

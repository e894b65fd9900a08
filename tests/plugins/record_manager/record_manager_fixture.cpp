#include "plugins/record_manager/record_manager_fixture.h"

#include "support/waiting_user.h"

#include "device_comms/linked_recorder.h"
#include "plugins/record_manager/summary_view.h"
#include "support/window_looks.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

namespace zek::stackroom {

namespace {

std::vector<QTreeWidgetItem*> itemsUnder(RecordTree& tree, const QString& section)
{
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator item(&tree); *item; ++item) {
        if ((*item)->parent() && (*item)->parent()->text(0) == section)
            items.push_back(*item);
    }
    return items;
}

} // namespace

RecordManager::RecordManager()
{
    document.mCurrentIED.name = "Bay 4";
    document.mCurrentIED.recordsFolder = sandbox().path("Records");
    QDir().mkpath(document.deviceFolder());
    workbook.resize(1000, 700);
    workbook.show();
    m_user.callOnTimeout([this] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            answer(*dialog);
    });
    m_user.start(2ms);
}

void RecordManager::answer(QDialog& dialog)
{
    if (dialog.findChild<QLabel*>("currentText")) {
        if (duringDownload)
            duringDownload(dialog);
        return;
    }
    if (const auto* lines = dialog.findChild<QPlainTextEdit*>("failures")) {
        failures << lines->toPlainText().split('\n');
        EXPECT_TRUE(test::keepsItsSize(dialog));
    }
    dialog.accept();
}

void RecordManager::connect()
{
    ASSERT_TRUE(linkwell::connectAndIdentify(connection, document, recorder.address()));
}

void RecordManager::open()
{
    connect();
    openOffline();
}

void RecordManager::openOffline()
{
    frame = static_cast<cRcdMgrFrame*>(
        cRcdMgrFrame::open(std::make_unique<cRcdMgrFrame>(), keelson::viewClass<cRcdMgrRHSView>(), workbook));
}

QByteArray RecordManager::bytesOf(const test::RecordBuilder& record)
{
    return contentsOf(record.save(sandbox().path("built.vrr")));
}

std::vector<cRcdTime> RecordManager::addRecords(int count)
{
    std::vector<cRcdTime> keys;
    while (count-- > 0) {
        const cRcdTime& key = keys.emplace_back(faultKey(count));
        recorder.addRecord(key.seconds, key.fraction, bytesOf(smallRecord(key)));
    }
    return keys;
}

QString RecordManager::localPath(const cRcdTime& key) const
{
    return joinPath(document.deviceFolder(), key.GetLocalName());
}

QStringList RecordManager::localFiles() const
{
    return QDir(document.deviceFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::Reversed);
}

QStringList RecordManager::rows(const QString& section) const
{
    QStringList texts;
    for (const QTreeWidgetItem* item : itemsUnder(tree(), section))
        texts << item->text(0) + (TreeControl::isBold(*item) ? "*" : "");
    return texts;
}

QString RecordManager::label(const char* name) const
{
    return control<QLabel>(name).text();
}

QStringList RecordManager::enabledButtons() const
{
    QStringList names;
    for (const QPushButton* button : frame->treeView()->findChildren<QPushButton*>()) {
        if (button->isEnabled() && !button->isHidden())
            names << button->objectName();
    }
    names.sort();
    return names;
}

void RecordManager::click(const char* button) const
{
    ASSERT_TRUE(control<QAbstractButton>(button).isEnabled()) << button;
    control<QAbstractButton>(button).click();
}

void RecordManager::select(const QString& section, const std::vector<int>& rows) const
{
    RecordTree::Entries entries;
    for (const int row : rows)
        entries.push_back(RecordTree::entryOf(itemsUnder(tree(), section).at(std::size_t(row))));
    tree().selectRecords(entries);
    settle();
}

void RecordManager::selectRemote() const
{
    ASSERT_TRUE(workbook.router().run(Command::SelectRemote));
    settle();
}

void RecordManager::settle() const
{
    // Timers run in the order in which they expire, so the view's own come before this one.
    QTimer last;
    last.setSingleShot(true);
    last.start();
    waitUntil([&] { return !last.isActive(); }, noTimeout);
    QCoreApplication::sendPostedEvents();
}

QStringList RecordManager::clickAndCancelTheWait(const char* button, const QString& title) const
{
    sandbox().speedUpClock(20);
    test::WaitingUser user(title, "Waiting for the IED to answer, 4 s");
    click(button);
    user.stop();
    sandbox().speedUpClock(1);
    return user.seen;
}

} // namespace zek::stackroom

// Ways to work the main window and its channel tree as a user does.
#pragma once

#include "platform/core/wait.h"
#include "record_info/brevet.h"
#include "support/records/sample_records.h"
#include "viewer/running_viewer.h"
#include "viewer/shell/tree/tree_nodes.h"
#include "viewer/shell/tree/tree_pane_view.h"
#include "viewer/shell/views/base_view.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>

namespace zek::sarvex {

/// Notes the hints that the document's views get.
class HintLog : public View {
public:
    explicit HintLog(Document& document) { document.AddView(this); }
    void OnUpdate(View*, const Hint& hint) override { hints.push_back(hint); }
    int count(ViewHint id) const { return int(std::ranges::count(hints, id, &Hint::id<ViewHint>)); }

    std::vector<Hint> hints;
};

class ShellFixture : public RunningViewerTest {
protected:
    void SetUp() override { restart(); }

    CTreePaneView& tree() { return *frame().GetTreeView(); }
    bool isEnabled(Command::Id command) { return frame().router().state(command).enabled; }

    RecordNode& open(const QString& path)
    {
        EXPECT_EQ(document().Add(path, QFileInfo(path).completeBaseName()), 0);
        return *CTreePaneView::GetRecordNode(tree().topLevelItem(tree().topLevelItemCount() - 1));
    }
    RecordNode& open(const test::RecordBuilder& record, const QString& name = "A")
    {
        return open(record.save(test::sandbox().path(name + ".vrr")));
    }
    RecordNode& openAndList(const test::RecordBuilder& record, const QString& name = "A")
    {
        RecordNode& node = open(record, name);
        node.setExpanded(true);
        return node;
    }

    /// Two analog channels, the second a voltage of phase A, and a status channel that is steady and one that is not.
    static QString writeComtrade()
    {
        test::sandbox().write("C.dat", "1,0,1,10,0,0\r\n2,521,2,20,0,0\r\n3,1042,3,30,0,1\r\n4,1563,4,40,0,1\r\n");
        return test::sandbox().write("C.CFG",
                                     "Station,77,1999\r\n4,2A,2D\r\n"
                                     "1,IA,A,,A,1,0,0,-99,99,1,1,S\r\n2,VA,A,,kV,1,0,0,-99,99,1,1,S\r\n"
                                     "1,Steady,,,0\r\n2,Trip,,,0\r\n60\r\n1\r\n1920,4\r\n"
                                     "04/03/2024,10:15:20.000000\r\n04/03/2024,10:15:20.001000\r\nASCII\r\n1\r\n");
    }

    /// Throws when there is no such node.
    static QTreeWidgetItem& below(QTreeWidgetItem& node, const QStringList& path)
    {
        if (path.isEmpty())
            return node;
        const qsizetype index = childTexts(node).indexOf(path.first());
        if (index < 0)
            throw std::runtime_error("no node " + path.first().toStdString());
        return below(*node.child(int(index)), path.mid(1));
    }
    static QStringList childTexts(const QTreeWidgetItem& node)
    {
        QStringList texts;
        for (int index = 0; index < node.childCount(); ++index)
            texts.append(node.child(index)->text(0));
        return texts;
    }
    static ChannelLeaf& leaf(QTreeWidgetItem& parent, int index)
    {
        return dynamic_cast<ChannelLeaf&>(*parent.child(index));
    }

    QPoint pointOf(QTreeWidgetItem& node)
    {
        tree().scrollToItem(&node);
        return tree().visualItemRect(&node).center();
    }
    void click(QTreeWidgetItem& node) { QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, pointOf(node)); }

    /// Runs a command that opens a modal dialog, lets `fill` work the dialog, and presses OK.
    void runAndAccept(Command::Id command, const std::function<void(QDialog&)>& fill)
    {
        QObject untilReturn;
        QTimer::singleShot(0, &untilReturn, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            fill(*dialog);
            dialog->accept();
        });
        ASSERT_TRUE(run(command));
    }

    static QDir copyFolder() { return joinPath(documentsFolder(), "temprec"); }
    static QStringList workingCopies() { return copyFolder().entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

} // namespace zek::sarvex

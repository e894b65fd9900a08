#include "viewer/shell/dialogs/help_on_graphics.h"

#include "platform/ui/form.h"
#include "viewer/shell/dialogs/dialog_buttons.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTreeWidget>

namespace zek::sarvex {
namespace {

struct HotKey {
    const char* number;
    const char* key;
    const char* function;
};

constexpr HotKey hotKeys[] = {
    {"1", "Up Arrow", "Select Graph Up"},
    {"2", "Down Arrow", "Select Graph Down"},
    {"3", "Right Arrow", "Move Marker 'X' Right"},
    {"4", "Left Arrow", "Move Marker 'X' Left"},
    {"5", "Ctl+Right Arrow", "Move Marker 'O' Right"},
    {"6", "Ctl+Left Arrow", "Move Marker 'O' Left"},
    {"7", "Ctl+Left Mouse Drag", "Zoom X - axis only"},
    {"8", "Shift+Left Mouse Drag", "Zoom Y - axis only)"},
    {"9", "+", "ZoominX - (25%)"},
    {"10", "-", "ZoomoutX - (25%)"},
    {"11", "Ctl+ +", "ZoominY - (25%)"},
    {"12", "Ctl+ -", "ZoomoutY - (25%)"},
    {"13", "Ctl+Up Arrow", "Move active graph up"},
    {"14", "Ctl+Down Arrow", "Move active graph down"},
    {"16", "Shift+RightArrow", "Pan right by 10%"},
    {"17", "Shift+LeftArrow", "Pan left by 10%"},
};

} // namespace

CHelpOnGraphics::CHelpOnGraphics(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Hotkeys........");

    auto* list = named<QTreeWidget>("hotKeys");
    list->setHeaderLabels({"", "Key", "Function"});
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(true);
    list->setStyleSheet("QTreeView::item { padding: 2px 10px 2px 2px; }");
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    for (const HotKey& hotKey : hotKeys)
        new QTreeWidgetItem(list, {hotKey.number, hotKey.key, hotKey.function});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(dialogButtons(this, QDialogButtonBox::Ok));
}

} // namespace zek::sarvex

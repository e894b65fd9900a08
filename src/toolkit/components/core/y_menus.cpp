#include "toolkit/components/core/y_menus.h"

#include "platform/core/text.h"
#include "toolkit/components/core/y_commands.h"

#include <QMenu>

namespace zek {
namespace {

constexpr const char* commandProperty = "toolkitCommand";

std::map<QString, YMenus::Builder>& builders()
{
    static std::map<QString, YMenus::Builder> byUpperCaseName;
    return byUpperCaseName;
}

const YMenuItem cutItem{"Cu&t", YCommand::Cut};
const YMenuItem copyItem{"&Copy", YCommand::Copy};
const YMenuItem pasteItem{"&Paste", YCommand::Paste};
const YMenuItem propertiesItem{"P&roperties...", YCommand::Properties};
const YMenuItem orderMenu{"&Order",
                          0,
                          {{"Bring to &Front", YCommand::BringToFront},
                           {"Bring F&orward", YCommand::BringForward},
                           {"Send B&ackward", YCommand::SendBackward},
                           {"Send to &Back", YCommand::SendToBack}}};
const YMenuItem pictureMenu{"P&icture",
                            0,
                            {{"Copy as &Picture", YCommand::CopyAsPicture},
                             {"Copy as &Bitmap", YCommand::CopyAsBitmap},
                             {"&Export as Picture...", YCommand::ExportPicture}}};

const bool standardMenusDefined =
    YMenus::define("YComponent", {cutItem, copyItem, {}, orderMenu, pictureMenu, {}, propertiesItem}) &&
    YMenus::define("YContainer", {cutItem, copyItem, pasteItem, {}, orderMenu, pictureMenu, {}, propertiesItem}) &&
    YMenus::define("YCanvas", {pasteItem, {}, pictureMenu, {}, propertiesItem});

} // namespace

bool YMenus::define(const QString& name, Items items)
{
    return defineBuilder(name, [items = std::move(items)](QMenu& menu, int) { append(menu, items); });
}

bool YMenus::defineBuilder(const QString& name, Builder builder)
{
    builders()[name.toUpper()] = std::move(builder);
    return true;
}

void YMenus::fill(QMenu& menu, const QString& name, int context)
{
    const auto builder = builders().find(name.toUpper());
    if (builder == builders().end())
        menu.addAction(format("Unresolved menu -> '%s'", name));
    else
        builder->second(menu, context);
}

void YMenus::append(QMenu& menu, const Items& items)
{
    for (const YMenuItem& item : items) {
        if (item.text.isEmpty())
            menu.addSeparator();
        else if (!item.items.empty())
            append(*menu.addMenu(item.text), item.items);
        else
            menu.addAction(item.text)->setProperty(commandProperty, item.command);
    }
}

QAction* YMenus::find(const QMenu& menu, int command)
{
    const QList<QAction*> entries = menu.findChildren<QAction*>();
    const auto entry = std::ranges::find_if(entries, [=](const QAction* each) { return commandOf(*each) == command; });
    return entry == entries.end() ? nullptr : *entry;
}

int YMenus::commandOf(const QAction& entry)
{
    return entry.property(commandProperty).toInt();
}

} // namespace zek

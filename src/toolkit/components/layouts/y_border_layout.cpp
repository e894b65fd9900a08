#include "toolkit/components/layouts/y_border_layout.h"

#include "platform/core/text.h"
#include "toolkit/base/values/y_string.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/components/core/y_container.h"
#include "toolkit/drawing/archive_io.h"

namespace zek {
namespace {

/// By region.
constexpr std::array constraints{"North", "South", "West", "East", "Center"};

} // namespace

YBorderLayout::YBorderLayout(int west, int north, int east, int south)
{
    setMargins(west, north, east, south);
}

void YBorderLayout::setMargins(int west, int north, int east, int south)
{
    const auto sizeOr = [](int size, int present) { return size < 0 ? present : size; };
    m_margins = {sizeOr(west, m_margins.left), sizeOr(north, m_margins.top), sizeOr(east, m_margins.right),
                 sizeOr(south, m_margins.bottom)};
}

void YBorderLayout::layoutContainer(YContainer& container)
{
    const YRect outer = container.getClientRect();
    const YRect inner = outer.shrunk(m_margins);
    const auto place = [&](Region region, bool hasRoom, const YRect& bounds) {
        YComponent* child = container.findComponent(m_names[region]);
        if (!child)
            return;
        if (hasRoom)
            child->setBounds(bounds);
        // A margin's child that was hidden stays so until its owner shows it.
        if (!hasRoom || region == Center)
            child->setVisible(hasRoom);
    };
    place(North, m_margins.top > 0, {inner.left, outer.top, inner.right, inner.top});
    place(South, m_margins.bottom > 0, {inner.left, inner.bottom, inner.right, outer.bottom});
    place(West, m_margins.left > 0, {outer.left, inner.top, inner.left, inner.bottom});
    place(East, m_margins.right > 0, {inner.right, inner.top, outer.right, inner.bottom});
    place(Center, inner.width() > 0 || inner.height() > 0, inner);
}

void YBorderLayout::addLayoutComponent(YComponent& child, const QString& constraint)
{
    const auto region =
        std::ranges::find_if(constraints, [&](const char* name) { return YString(name).equals(constraint); });
    if (region == constraints.end()) {
        throw YException(format("'%s' Border Layout Error", child.getClassName()),
                         format("Adding component with invalid constraint value -> '%s'", constraint));
    }
    m_names[region - constraints.begin()] = child.getName();
}

void YBorderLayout::removeLayoutComponent(YComponent& child)
{
    std::ranges::replace(m_names, child.getName(), QString());
}

void YBorderLayout::copy(const YObject& other)
{
    YLayout::copy(other);
    if (const auto* border = dynamic_cast<const YBorderLayout*>(&other)) {
        m_margins = border->m_margins;
        m_names = border->m_names;
    }
}

void YBorderLayout::Serialize(Archive& archive)
{
    YLayout::Serialize(archive);
    archive.ioSchema(1);
    YRect margins = m_margins;
    ioRect(archive, margins);
    setMargins(margins.left, margins.top, margins.right, margins.bottom);
    for (QString& name : m_names)
        archive.io(name);
}

} // namespace zek

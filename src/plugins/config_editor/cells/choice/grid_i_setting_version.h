// The settings version, from 1 up to the editor's limit.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridiSettingVersion : public cGridEntry {
public:
    cGridiSettingVersion(unsigned groupCaption, int columnCaption, QString style, MemberRef member, int controlId,
                         unsigned flags, int limit)
        : cGridEntry(groupCaption, columnCaption, std::move(style), std::move(member), controlId, flags), m_limit(limit)
    {
    }

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;

private:
    int m_limit;
};

} // namespace zek::cfgedit

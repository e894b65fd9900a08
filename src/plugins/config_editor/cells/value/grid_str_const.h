// A fixed text beside other cells, such as a unit; it binds no member.
#pragma once

#include "plugins/config_editor/cells/grid_entry.h"

namespace zek::cfgedit {

class cGridstrConst : public cGridEntry {
public:
    cGridstrConst(unsigned groupCaption, int columnCaption, QString style, QString text, unsigned flags);

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    int Refresh(voran::CFiler& model, QString& text, unsigned& state) override;

private:
    QString m_text;
};

} // namespace zek::cfgedit

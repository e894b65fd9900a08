// The input that a channel group measures its angles against.
#pragma once

#include "plugins/config_editor/cells/reference/grid_ref_phasor.h"

namespace zek::cfgedit {

class cGridrefAngleRef : public cGridrefPhasor {
public:
    using cGridrefPhasor::cGridrefPhasor;

    int GetText(voran::CFiler& model, QString& text, unsigned& state) override;
    unsigned SetText(voran::CFiler& model, QString& text, voran::CFiler* context) override;
    std::optional<QStringList> GetChoiceList(voran::CFiler& model, voran::CFiler* context) override;
    /// The input shown while none is chosen.
    static voran::CPhasor* defaultReference(const voran::cVoranDspCfg& group);

protected:
    std::vector<voran::CPhasor*> allowed(voran::CFiler& model, const voran::CrefPhasor& reference,
                                         bool forList) const override;
};

} // namespace zek::cfgedit

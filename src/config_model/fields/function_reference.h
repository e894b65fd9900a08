// References from one function to another, or to one of its states, filed as the recorder numbers them.
#pragma once

#include "config_model/filer/filer_element.h"
#include "config_model/functions/base/scale.h"
#include "config_model/rules/types_table.h"

namespace zek::voran {

class CPhasor;
class cVoranDspCfg;

class FunctionReference : public CFilerElement {
public:
    static constexpr int unassigned = -1;

    /// Keeps the number: the function it names may not have been read yet.
    bool ConvertIn(CFiler& owner, const QString& text, int systemFrequency) override;
    /// Turns the number that was read into a function of `group`.
    virtual void resolve(const cVoranDspCfg& group) = 0;

    /// Null while unassigned; the channel group clears it when the function is removed.
    CPhasor* function = nullptr;

protected:
    int m_indexAsRead = unassigned;
};

class CrefPhasor : public FunctionReference {
public:
    explicit CrefPhasor(TypeFlags typesMask = type_mask::anySource) : m_typesMask(typesMask) {}

    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;
    void resolve(const cVoranDspCfg& group) override;

    /// The types that the function may have.
    TypeFlags GetTypesMask() const { return m_typesMask; }
    void setTypesMask(TypeFlags mask) { m_typesMask = mask; }

    bool isValidChannel() const;
    bool hasInputsDefined() const;
    /// The function's scale, when there is a function and it has one.
    std::optional<cScale> scale() const;

private:
    TypeFlags m_typesMask;
};

class crefState : public FunctionReference {
public:
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;
    void resolve(const cVoranDspCfg& group) override;

    /// The index of an `sStateChoice` of the function's class.
    int state = 0;
};

} // namespace zek::voran

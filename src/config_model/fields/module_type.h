// The input module fitted for an analog input.
#pragma once

#include "config_model/filer/filer_element.h"
#include "config_model/rules/types_table.h"

namespace zek::voran {

class cModuleType : public CFilerElement {
public:
    /// A row of the module table, counted from 1; no module when there is no such row.
    explicit cModuleType(int row = 0);

    /// A text that the table lacks is kept as a foreign module, so that saving does not lose the input.
    bool ConvertIn(CFiler& owner, const QString& text, int systemFrequency) override;
    std::optional<QString> ConvertOut(const CFiler& owner, int version, int systemFrequency) const override;

    void Initialize();
    bool ReadResource(int row);
    /// From "name,old name,hexadecimal mask,nominal,unit,maximum,minimum,phase error"; "*" is an empty text.
    bool DecodeString(const QString& text);
    /// Selects by part number or old name; false, and no module, when no row matches.
    bool SetModuleType(const QString& text);

    bool IsValid() const { return !m_name.isEmpty(); }
    bool IsProgrammed() const;
    /// Known only by the text in the file.
    bool isForeign() const { return m_foreign; }

    TypeFlags GetFlags() const { return m_typeMask; }
    /// Opens with the part number.
    const QString& GetModuleType() const { return m_name; }
    const QString& GetOldType() const { return m_oldName; }
    const QString& GetUnits() const { return m_unit; }
    float GetNominalValue() const { return m_nominal; }
    float GetMaxValue() const { return m_maximum; }
    float GetMinValue() const { return m_minimum; }
    float GetPhaseErr() const { return m_phaseError; }

private:
    TypeFlags m_typeMask = 0;
    float m_nominal = 0;
    float m_maximum = 0;
    float m_minimum = 0;
    float m_phaseError = 0;
    QString m_name;
    QString m_oldName;
    QString m_unit;
    bool m_foreign = false;
};

} // namespace zek::voran

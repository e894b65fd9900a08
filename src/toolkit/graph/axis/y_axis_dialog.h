// The properties of a graph frame's axis.
#pragma once

#include "toolkit/components/dialogs/y_dialog.h"
#include "toolkit/graph/dialogs/number_fields.h"

#include <optional>

namespace zek {

class YGraphAxis;

class YAxisDialog : public YDialog {
public:
    enum ItemId {
        SnapToGridId = 200,
        ShowMarkersId = 201,
        DynamicApertureId = 202,
        MinorGridsId = 203,
        UnitsId = 5002,
        MinimumId = 5004,
        MarkerXId = 5005,
        MaximumId = 5006,
        MarkerOId = 5007,
        GridId = 5010,
    };

    YAxisDialog(YGraphAxis& axis, QWidget* parent);

protected:
    void OnOK() override;

private:
    void addSwitch(int id, const QString& text, bool on);
    void addNumber(int id, const QString& label, double value, const char* pattern);
    /// Nothing when the field holds no finite number.
    std::optional<double> readNumber(int id) const;

    YGraphAxis& m_axis;
    NumberFields m_numbers{*this};
};

} // namespace zek

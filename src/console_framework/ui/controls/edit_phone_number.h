// An edit field for a telephone number.
#pragma once

#include "console_framework/ui/controls/filtered_edit.h"

namespace zek::keelson {

class cEditPhoneNumber : public FilteredEdit {
    Q_OBJECT

public:
    explicit cEditPhoneNumber(QWidget* parent = nullptr);

protected:
    bool accepts(QChar character, QStringView before) const override;
};

} // namespace zek::keelson

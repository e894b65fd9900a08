// An edit field for the path of a folder.
#pragma once

#include "console_framework/ui/controls/filtered_edit.h"

namespace zek::keelson {

class cEditFolderName : public FilteredEdit {
    Q_OBJECT

public:
    explicit cEditFolderName(QWidget* parent = nullptr);

protected:
    bool accepts(QChar character, QStringView before) const override;
};

} // namespace zek::keelson

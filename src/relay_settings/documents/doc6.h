// The settings document of file version 6, and its conversion to version 7.
#pragma once

#include "relay_settings/documents/setting_group_doc_base.h"

namespace zek::kdrv {

class cDoc6 : public CSettingGroupDocBase {
public:
    ZEK_DECLARE_CLASS()
    cDoc6();

    /// Converts to version 7 only. The document stays one of version 6.
    bool FileConversion(const QString& path, int targetVersion) override;
    /// Writes the document, then adds, renames and renumbers what version 7 holds differently.
    void SixToSeven(Profile& profile);
};

} // namespace zek::kdrv

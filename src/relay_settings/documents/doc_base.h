// The settings documents of file versions 1 to 5, which hold one setting group.
#pragma once

#include "relay_settings/documents/settings_document.h"

namespace zek::kdrv {

class cDocBase : public SettingsDocument {
public:
    /// Room for an editor's texts about one overcurrent element.
    using TextRecord = std::array<QString, 15>;

    ZEK_DECLARE_CLASS()

    const CZEKData* workingGroup() const override { return &groups().front(); }
    DataWord WMGetData(unsigned id, DataWord arg = 0) override;

protected:
    explicit cDocBase(int version);
    std::vector<Section> sections() const override;

private:
    std::array<TextRecord, OvercurrentCount> m_textRecords;
};

class cDoc1 : public cDocBase {
public:
    ZEK_DECLARE_CLASS()
    cDoc1() : cDocBase(1) {}
};

class cDoc2 : public cDocBase {
public:
    ZEK_DECLARE_CLASS()
    cDoc2() : cDocBase(2) {}
};

class cDoc3 : public cDocBase {
public:
    ZEK_DECLARE_CLASS()
    cDoc3() : cDocBase(3) {}
};

class cDoc4 : public cDocBase {
public:
    ZEK_DECLARE_CLASS()
    cDoc4() : cDocBase(4) {}
};

class cDoc5 : public cDocBase {
public:
    ZEK_DECLARE_CLASS()
    cDoc5() : cDocBase(5) {}
};

} // namespace zek::kdrv

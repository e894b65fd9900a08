// The auto-run server's object, which keeps its queue and switch in the registry.
#pragma once

#include "autorun_server/auto_run_interface.h"

namespace zek::autorun {

class CAutoRun : public IAutoRun {
public:
    /// Gives the user the machine's queue and switch where the user has none.
    CAutoRun();

    short AddRecordToRegistry(const QString& path, const QString& showName) override;
    short DeleteRecordFromRegistry(const QString& path) override;
    short GetRecordFromRegistry(QString& path) const override;
    short GetRecordNameAndShowName(QString& path, QString& showName) const override;
    short GetRecordCount(short& count) const override;
    short EnableAutoRun(bool enable) override;
    short isAutoMode(bool& enabled) const override;
    short LaunchGraph() override;
    short StartAutoRun() override;
    short StopAutoRun() override;
    bool tellOfTrouble(const QString& text) override;

private:
    void addMethods();

    QString m_viewerPath;
};

} // namespace zek::autorun

// The one document behind every frame: it launches the plug-ins, knows the current device and drives the viewer.
#pragma once

#include "console/plug_ins.h"

#include <deque>

namespace zek::bridgedeck {

class ISarvexDocument;

class cSystemDoc : public keelson::cBridgedeckDocBase {
public:
    explicit cSystemDoc(std::vector<PlugInTemplate> plugIns);
    /// Asks the viewer to close, if this document has used it.
    ~cSystemDoc() override;

    /// The running console's document.
    static cSystemDoc& get() { return static_cast<cSystemDoc&>(*instance()); }
    static void SetMainMenuFrame(keelson::cBridgedeckWorksheet* frame) { mMainMenuFrame = frame; }

    bool hasPlugIn(keelson::PlugIn kind) const { return templateOf(kind) != nullptr; }
    /// Opens the plug-in's frame, or raises the one that is open. Does nothing without a current device.
    void launch(keelson::PlugIn kind);

    void LaunchRecordMgr() override { launch(keelson::PlugIn::RecordMgr); }
    void LaunchTrendMgr() override { launch(keelson::PlugIn::TrendMgr); }
    void LaunchCDRMgr() override { launch(keelson::PlugIn::CDRMgr); }
    void LaunchConfigMgr(int mode) override;
    void LaunchVoranConfigView(const QString& file, bool fromIED) override;

    /// Makes the active device the current one. True when that is another device, or is reached in another way: the
    /// plug-ins' frames have then been asked to close.
    bool SetCurrentDevice();
    /// A disconnect asks the frames that work on the recorder to close.
    void SetConnected(bool connected);

    const keelson::cVersion* ReadIEDVersion() override;
    const keelson::sUnitIdent* ReadUnitIdent() override;
    const keelson::sIED_Identification* ReadIED_Identification() override;
    /// The hints of a connect and a disconnect first make the document forget the recorder's identity.
    void UpdateAllViews(View* sender, const Hint& hint = {}) override;

    bool IsIPAddressEnabled() const override { return true; }
    /// The program's folder, ending with a separator.
    QString GetCurrentWorkingDir() const override;
    QString GetRecordType(std::uint16_t version, std::uint16_t type) const override;
    // Full paths of the files in the current device's folder.
    QStringList GetTrendList() override { return deviceFiles("*.vrt"); }
    QStringList GetEventList() override { return deviceFiles("*.vre"); }
    std::optional<QStringList> GetTrendEventList(const QString& path, const OleDate& from, const OleDate& to) override;

    bool LaunchGraph(const QString& path, const QString& showName) override;

private:
    const PlugInTemplate* templateOf(keelson::PlugIn kind) const;
    void openFrame(const PlugInTemplate& plugIn, Workbook& workbook);
    void askToClose(keelson::PlugIn kind);
    QStringList deviceFiles(const QString& pattern) const;
    /// Empty when the record is shown, else why not. Throws when the viewer does not answer or the user gave it up.
    QString showRecord(const QString& path, const QString& showName);
    QString showInNewViewer(const QString& path, const QString& showName);

    struct AskedGraph {
        QString path;
        QString showName;
    };

    std::vector<PlugInTemplate> m_plugIns;
    /// Shared with a running call, under which another one may replace it.
    std::shared_ptr<ISarvexDocument> m_viewer;
    /// While a Graph waits for the viewer: the records chosen meanwhile, shown next.
    std::deque<AskedGraph>* m_graphsAsked = nullptr;
};

} // namespace zek::bridgedeck

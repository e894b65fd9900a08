// The recorder as the close sequence sees it: one connection to ask and to send a configuration through.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zek::cfgedit {

enum class SendResult { Sent, Failed, Cancelled };

/// One service on the editor's recorder; each retry makes a new one.
class SendService {
public:
    virtual ~SendService() = default;

    virtual bool isConnected() = 0;
    /// Whether the recorder has the PMU option; nothing when it could not be asked.
    virtual std::optional<bool> pmuInstalled() = 0;
    /// The state of continuous recording (`linkwell::sCdrInfo::State`); nothing when it could not be asked.
    virtual std::optional<int> continuousRecordingState() = 0;
    /// `Cancelled` only when the user cancelled the upload.
    virtual SendResult putSettingsFile(const QString& path) = 0;
};

using SendServiceFactory = std::function<std::unique_ptr<SendService>()>;

} // namespace zek::cfgedit

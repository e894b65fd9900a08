// Sending a saved configuration to the recorder, with the checks, questions and conversions that come first.
#pragma once

#include "plugins/config_manager/core/config_entry.h"

#include "device_comms/results.h"

#include <functional>
#include <optional>

namespace zek::setkeeper {

/// What a load needs of the recorder and of the console; the view gives its link and document.
class LoadTarget {
public:
    virtual ~LoadTarget() = default;

    virtual bool isConnected() = 0;
    /// From the unit identification; 0 without one.
    virtual int generation() = 0;
    virtual int systemFrequency() = 0;
    /// From the device identification; 1 without one.
    virtual int settingsVersion() = 0;
    virtual int commVersion() = 0;
    /// Samples per cycle; nothing when the recorder does not answer or the user cancelled the wait.
    virtual std::optional<int> sampleRate() = 0;
    /// The state of continuous recording; nothing when the recorder does not answer.
    virtual std::optional<int> continuousRecordingState() = 0;
    virtual linkwell::Result putSettingsFile(const QString& path) = 0;
    /// Tells every view that new settings are about to reach the recorder, and again once they have.
    virtual void settingsSending() = 0;
    /// Tells the console's main window that the recorder samples at another rate now.
    virtual void sampleRateChanged() = 0;
    /// The last request got no answer, which is no refusal: the recorder may have carried it out, and the link is
    /// lost.
    virtual bool wentUnanswered() const { return false; }
    /// The user cancelled the wait for the recorder after the file had gone: it may still take it into use.
    virtual bool cancelledAfterUpload() const { return false; }
    /// The user cancelled the wait for a question asked before anything was sent.
    virtual bool cancelledBeforeUpload() const { return false; }
};

/// How a load ends; every value but `Loaded` stops it early. `Unanswered`: the recorder stopped answering, or the
/// wait for it was cancelled after the file had gone, and what it holds is not known.
enum class LoadOutcome {
    Loaded = 0,
    UploadFailed = 1,
    Cancelled = 2,
    Unsupported = 3,
    ConversionFailed = 4,
    Unanswered = 5
};

/// A settings version that this program edits and converts.
bool isSupportedVersion(int version);
/// Whether Load may be offered: the file and the recorder are on the same side of the first R3 version.
bool loadAllowed(int fileVersion, int recorderVersion);
/// Shows why a configuration of that version cannot be edited; false then.
bool checkEditable(int version);

/// Runs the checks, asks the questions, converts the file when agreed and sends it. Every outcome is told to the
/// user before this returns. A file read whole is converted in place, before the questions that follow; one read in
/// part is converted into a private copy, which is what is sent, and stays as it was. `sentBytes`, when given,
/// receives what the upload was given, once it was tried.
LoadOutcome loadToIED(cConfigMgrLocalConfig& entry, LoadTarget& target, const ConfirmLosses& confirm,
                      std::optional<QByteArray>* sentBytes = nullptr);

/// Compares the rates from before and after the load.
void HandleSampleRate(int oldRate, int newRate, LoadTarget& target);

/// The send of the file that the editor left, when the manager is opened for it: no checks but the question about
/// values that do not read whole (No sends nothing), two tries. True when
/// the user wants the list refreshed. `ask` puts the question of a failed send, with the answers to keep and to lose
/// the file.
bool sendOnStart(const QString& path, LoadTarget& target, const std::function<bool(const QString&)>& ask);

} // namespace zek::setkeeper

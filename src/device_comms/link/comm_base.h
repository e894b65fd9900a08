// One client's connection to one recorder, and the base of every device service.
#pragma once

#include "console_framework/core/ied_identification.h"
#include "console_framework/core/unit_ident.h"
#include "device_comms/blocks/settings_blocks.h"
#include "device_comms/ftp/transfer_report.h"
#include "device_comms/link/message.h"
#include "device_comms/results.h"
#include "platform/core/wait.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;

namespace zek::keelson {
class cBridgedeckDocBase;
class cDlyCanDlg;
} // namespace zek::keelson

namespace zek::linkwell {

class cFtp;
class cLinkSocket;

using keelson::sIED_Identification;
using keelson::sUnitIdent;

enum class eConnectMode { Modem = 0, Network = 1, Serial = 2 };

/// The link itself belongs to Skiffer. One object makes it with `Connect`; every other one joins it when it is
/// constructed and leaves it when it is destroyed.
///
/// Operations wait in the event loop of the user interface's thread, so timers and the user's commands run
/// meanwhile. The object must outlive its running operations, and does one exchange at a time. A failed operation
/// leaves its outputs alone unless it says otherwise.
class cCommBase {
public:
    cCommBase(const cCommBase&) = delete;
    cCommBase& operator=(const cCommBase&) = delete;
    virtual ~cCommBase();

    /// `statusPane` shows the state of the link from now on, and the status bar that holds it what the services are
    /// doing; it and `dialog` may be null.
    /// Reports its own failures, and tells the shared document's views the outcome.
    /// It does not log in, so this object holds no access level and should ask with `AccessCheck::Skip`.
    bool Connect(eConnectMode mode, QLabel* statusPane, const QString& address, keelson::cDlyCanDlg* dialog);
    /// While off, `Connect` keeps Skiffer's refusal in `LastServerError` for the caller to tell, and shows no box.
    void ShowServerErrors(bool shown) { m_showServerErrors = shown; }
    /// What Skiffer answered to the latest `Connect` that it refused; empty when it did not.
    const QString& LastServerError() const { return m_lastServerError; }
    /// Ends the link for all its users, after carrying out the shared document's pending requests.
    void Disconnect();
    /// Ends the link without a word to the shared document.
    void DisconnectConnectThrough();
    /// Leaves the link to its other users.
    void GoodBye();
    /// Stays true when the link is lost, until a new attempt to join it fails.
    bool IsConnected() const { return m_connected; }
    /// The user cancelled the wait for the recorder's answer as the service joined the link.
    bool LogInCancelled() const { return m_logInCancelled; }
    /// The user cancelled the wait for the answer to this object's latest request, which tells nothing of the recorder.
    bool LastRequestCancelled() const { return m_lastRequestCancelled; }
    /// How many such waits the user has cancelled, by any service.
    static int CancelledLogIns() { return s_cancelledLogIns; }
    const QString& deviceName() const { return m_deviceName; }
    const QString& GetModuleName() const { return m_moduleName; }

    /// Called, in a program that sets one, when a request of any object goes unanswered past its time-out or is
    /// refused by Skiffer, when it cannot be sent, and when a data connection fails. The objects themselves behave
    /// as without it.
    static void SetUnansweredHandler(std::function<void()> handler);
    /// How many times that has happened in this process, handler or not: a caller can tell a dead link from a
    /// refusal that the recorder has already reported.
    static int UnansweredCount();
    static bool hasUnansweredHandler();
    /// Called, in a program that sets one, when a connect finds no Skiffer of the user's: it starts one and tells the
    /// user, and gives whether one now listens. The connect then tries once more.
    static void SetServerStarter(std::function<bool()> starter);

    /// Asks for the level's password unless this or another user of the link holds it. Gives the level held.
    eSecurityLevel RequestSecurityLevel(eSecurityLevel wanted);
    /// Whether this or another user of the link holds the level already; asks nobody for a password.
    bool HoldsSecurityLevel(eSecurityLevel wanted);
    /// The passwords that the prompt accepts, until the next object joins a link and learns them anew.
    static void SetPasswords(const QString& view, const QString& change, const QString& service);

    /// The state of the link; a null text shows "Connected" or "Not Connected".
    void SetStatusBarText(const QString& text = {}) const;
    /// What a service is doing, beside the link's state, which it may outlive; an empty text ends it.
    static void SetActivityText(const QString& text = {});
    /// Null in a program that has no shared document.
    static keelson::cBridgedeckDocBase* GetSystemDoc();

    Result GetResponseFromIED(const QByteArray& request, QByteArray& reply, const sPBReadFromIED& exchange,
                              AccessCheck access = AccessCheck::Apply);

    virtual Result GetUnitID(sUnitIdent& unit, AccessCheck access = AccessCheck::Apply);
    Result GetIED_Identification(sIED_Identification& identification);
    /// The recorder's clock in seconds since 1970, and whether it follows IRIG-B.
    Result GetTime(std::int32_t& seconds, bool& synchronised);
    /// Fills the parts that could be read, with a result for each.
    Result GetRecTrendSettings(sICRecTrendParams& settings);
    Result GetCommSettings(sCommParams& settings, int commVersion, AccessCheck access = AccessCheck::Apply);
    Result GetTimeCoord(sTimeCoord& settings);
    Result SetTimeCoord(const sTimeCoord& settings);
    Result GetNotifyInfo(sNotifyInfo& settings);
    Result GetPMUInfo(sICPmuModuleInfo& info);
    /// Appends one name a channel, empty for a channel that is not configured.
    Result GetPMUChannelsCfg(QStringList& names);
    Result GetCDRInfo(sCdrInfo& info);
    /// Samples a cycle; the last known value, at first 96, when the recorder does not tell.
    int GetSampleRate();
    /// 4 when the recorder does not tell.
    int GetChannelGroups();

    /// `NoMoreFiles` when the recorder lacks the file, `Cancelled` for every other failed transfer.
    virtual Result GetFile(const QString& title, const QString& remotePath, const QString& localPath);
    /// Puts a `marker` in place of each local path whose file did not arrive. Only an interrupted job is a failure.
    virtual Result GetFiles(const QString& title, const QStringList& remotePaths, QStringList& localPaths);
    virtual Result GetCDRFiles(const QString& title, const QStringList& remotePaths, QStringList& localPaths);
    /// `Cancelled` only when the user cancelled, `FtpFailed` for every other failed transfer; `lastTransfer` tells
    /// what became of the file.
    virtual Result PutFile(const QString& title, const QString& remotePath, const QString& localPath);
    virtual Result DeleteFileA(const QString& title, const QString& remotePath);
    virtual Result DeleteFiles(const QString& title, const QStringList& remotePaths);
    /// What became of each file of this object's latest transfer.
    const TransferReport& lastTransfer() const { return m_lastTransfer; }

protected:
    cCommBase(const QString& deviceName, const QString& moduleName);

    /// The data connection has failed.
    virtual void LostConnection();
    /// Skiffer has closed the data connection in order: the recorder or the link has gone. Nothing by default.
    virtual void ClosedConnection() {}
    /// Why a link is given up: a request went unanswered, or the recorder or Skiffer has ended the link.
    enum class LinkEnd { Unanswered, Ended };
    /// In a program that sets an unanswered handler, the link counts as lost from now until the next `Connect`:
    /// objects made meanwhile neither join it nor log in, and so raise no box of their own. A link that has ended
    /// takes no request of any object, also of one whose own connection has not heard of the end yet; one that only
    /// went unanswered still takes them, as the recorder may answer again.
    static void giveUpLink(LinkEnd why = LinkEnd::Unanswered);
    /// The link pane's word for a link that serves or not: "Connected" or "Not Connected".
    static void showLinkState(bool connected);
    /// A reply has come: a link that was still connecting serves.
    static void noteAnswered();

    /// The shared document's; 0 when it has no identification.
    static int commVersion();

    /// `GetResponseFromIED` without the test for a connection.
    Result converse(const QByteArray& request, QByteArray& reply, const sPBReadFromIED& exchange,
                    AccessCheck access = AccessCheck::Apply);
    /// Decodes the reply into `block`; what a short reply lacks stays as it was. Defined in block_exchange.h.
    template <typename Block>
    Result readBlock(Block& block, const sPBReadFromIED& exchange, const QByteArray& request = {},
                     AccessCheck access = AccessCheck::Apply);
    /// For a request whose reply begins with the word 1 when it is accepted; else `Refused`.
    Result instruct(const sPBReadFromIED& exchange, const QByteArray& request = {},
                    AccessCheck access = AccessCheck::Apply);
    /// Marks every path as not tried, for a transfer that cannot start.
    void skipTransfer(QStringList& localPaths);

private:
    bool CheckConnect();
    /// The user gave up the check or the login as this object joined the link; false.
    bool noteCheckCancelled();
    bool makeLink(eConnectMode mode, const QString& address, keelson::cDlyCanDlg* dialog);
    bool recoverFromSilence();
    bool openDataConnection(const QByteArray& portReply, bool logInvalidReply);
    enum class LogInWait { Quiet, Shown };
    /// `Shown`: a recorder that keeps the login waiting shows the wait window, whose Cancel gives the login up.
    /// `forRequest`: the request that the login is made for, whose time-out it takes, under that request's wait.
    bool logIn(LogInWait shown = LogInWait::Quiet, const sPBReadFromIED* forRequest = nullptr);
    void closeDataConnection();
    void endLink();

    bool Send(const sICMessage& message, AccessCheck access = AccessCheck::Apply);
    static void tellUnanswered();
    /// `held`: how long the user's input waits first, before the rest of the wait delivers it (`input`). `cancelled`
    /// ends the wait as a Cancel of the `cAnswerWait` that it runs under does.
    static std::optional<QByteArray> Receive(cLinkSocket& socket, const sPBReadFromIED& exchange, UserInput input,
                                             Milliseconds held = {}, const std::function<bool()>& cancelled = {});

    Result readRecording(int speed, int version, sRecordingParams& recording);
    Result readOldTrend(sTrendParams& trend);
    bool runTransfer(cFtp& job, const QString& title);
    /// What a transfer that did not succeed gives its caller.
    static Result failureOf(const cFtp& job);

    QString m_deviceName;
    QString m_moduleName;
    QString m_deviceAddress;
    /// Shared with a running wait, under which the link may be ended.
    std::shared_ptr<cLinkSocket> m_socket;
    /// Which of the device's successive links counts this object as a user.
    std::optional<int> m_countedOnLink;
    eSecurityLevel m_securityLevel = eSecurityLevel::None;
    TransferReport m_lastTransfer;
    int m_samplesPerCycle = 96;
    bool m_connected = false;
    bool m_linkLost = false;
    bool m_exchanging = false;
    bool m_showServerErrors = true;
    /// The user gave the last login up in its wait window.
    bool m_logInCancelled = false;
    bool m_lastRequestCancelled = false;
    QString m_lastServerError;

    /// While set, no object sends or receives: during a file transfer, and after a link has ended or failed.
    static bool s_stopSending;
    /// Set by `giveUpLink`.
    static bool s_linkGivenUp;
    /// Set by `giveUpLink` for a link that has ended.
    static bool s_linkEnded;
    static int s_cancelledLogIns;
};

} // namespace zek::linkwell

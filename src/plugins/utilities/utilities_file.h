// The backup of a recorder's utility settings: "Utilities.vru" in the device's configurations folder, in the format
// of a settings file.
#pragma once

#include "config_model/filer/filer_container.h"
#include "config_model/filer/filer_error.h"
#include "plugins/utilities/comm_port.h"
#include "plugins/utilities/ident_settings.h"
#include "plugins/utilities/notify_settings.h"
#include "plugins/utilities/rec_trend_settings.h"
#include "plugins/utilities/time_settings.h"

#include <memory>

class QWidget;

namespace zek::keelson {
class cPlugInDocument;
}

namespace zek::toolhall {

class cUtilitiesFile : public voran::cFilerContainer {
public:
    static constexpr char fileName[] = "Utilities.vru";

    /// The steps of a backup or a restore, each named by the failure that ends it.
    enum eStep {
        NoConnection = 0,
        AccessLevel = 1,
        Identification = 2,
        RecTrend = 3,
        CommPorts = 4,
        Time = 5,
        Notify = 6
    };

    cUtilitiesFile();

    /// The path of the backup of the document's current device.
    static QString path(const keelson::cPlugInDocument& document);

    /// Reads every group from the recorder; false, after telling the user, when one could not be read.
    bool GetUtilityData(QWidget* parent, keelson::cPlugInDocument& document);
    /// Sends every group that the file held; false, after telling the user, at the first that failed.
    bool SendUtilityData(QWidget* parent, keelson::cPlugInDocument& document);

    voran::eFilerError LoadFromFile(const QString& path, bool noCheck = false);
    /// The first object read for each section becomes the current one.
    void TakeLoadedObjects();
    /// What the sections of the current objects lack of their keys in the file last loaded, one text each: such a
    /// field would be sent as zero.
    QStringList missingKeys() const;
    /// The values of the current objects that a restore would send and that lie outside what their page lets the
    /// user enter or what the recorder's field can carry, one text each, with the key and line: the recorder would
    /// be sent what no page can give it. Some fields are the page's to set only under a choice of the file's (the
    /// SCADA mode, a part that is live, a notification that calls), and some only from a communication version on.
    QStringList outOfRange(int commVersion) const;
    void PrepareForSave();
    bool SaveToFile(const QString& path);

    std::unique_ptr<cIdent> ident;
    std::unique_ptr<cRecTrend> recTrend;
    std::unique_ptr<cCommPort> commPort;
    std::unique_ptr<cTimeSettings> time;
    std::unique_ptr<cNotify> notify;

protected:
    std::unique_ptr<voran::CFiler> ConstructChild(int classNumber) override;
    void beginReading(const QStringList& lines) override { m_readLines = lines; }

private:
    /// Throws the step that failed.
    void readAll(keelson::cPlugInDocument& document);
    void sendAll(keelson::cPlugInDocument& document);

    /// The line of the file that holds the key under the first header of the section, as the reader takes it.
    std::optional<qsizetype> lineOf(const QString& section, const QString& key) const;

    QStringList m_readLines;
};

} // namespace zek::toolhall

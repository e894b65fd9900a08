#include "platform/net/phonebook.h"

#include "platform/core/desktop.h"
#include "platform/core/files.h"
#include "platform/core/profile.h"
#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "platform/net/dial_up.h"

#include <QFileInfo>
#include <QProcess>

namespace zek::net {

namespace {

// pppd hands these to a shell, so the number is no part of them: it comes in a variable.
constexpr char resetModem[] = "/usr/sbin/chat '' ATZ OK";
constexpr char dialModem[] = "/usr/sbin/chat -t 120 -T \"$ZEK_NUMBER\" ABORT BUSY ABORT 'NO CARRIER' "
                             "ABORT 'NO DIALTONE' ABORT 'NO ANSWER' '' 'ATDT\\T' CONNECT '\\c'";

} // namespace

QString phonebookPath()
{
    return joinPath(configFolder(), "phonebook.ini");
}

std::optional<DialCommand> dialCommand(const QString& entry, const QString& number)
{
    // The phonebook names a program that is run as this user.
    const QString path = phonebookPath();
    if (!QFileInfo::exists(path))
        return std::nullopt;
    if (const QString fault = othersCouldChange(path); !fault.isEmpty()) {
        prompts::warn(format("The phonebook %s is not used: %s.", path, fault));
        return std::nullopt;
    }
    const auto phonebook = Profile::load(path);
    if (!phonebook || !phonebook->hasSection(entry))
        return std::nullopt;

    const QStringList ownArguments = QProcess::splitCommand(phonebook->text(entry, "Arguments"));
    if (const QString program = phonebook->text(entry, "Program"); !program.isEmpty()) {
        if (const QString fault = settingProgramFault(program); !fault.isEmpty()) {
            prompts::warn(format("The dial program %s of %s is not run: %s.", program, entry, fault));
            return std::nullopt;
        }
        return DialCommand{program, ownArguments + QStringList{number}};
    }

    QStringList arguments{phonebook->text(entry, "Device", "/dev/ttyS0"),
                          phonebook->text(entry, "Speed", "38400"),
                          "nodetach",
                          "noipdefault",
                          "nodefaultroute",
                          "lock"};
    if (entry == serialEntry)
        arguments << "local";
    else
        arguments << "modem"
                  << "crtscts"
                  << "set"
                  << "ZEK_NUMBER=" + number << "init" << resetModem << "connect" << dialModem;
    return DialCommand{"/usr/sbin/pppd", arguments + ownArguments};
}

} // namespace zek::net

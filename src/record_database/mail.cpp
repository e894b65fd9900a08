// "ZEK.Ledra.cMailAPI": documents handed to the desktop's mail program as attachments of a new message.
#include "record_database/mail.h"
#include "platform/core/automation/automation.h"
#include "platform/core/desktop.h"
#include "platform/core/prompts.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "record_database/registry_settings.h"

namespace zek::ledra {
namespace {

using automation::Reply;
using In = const QVariantList&;

const automation::ClassRegistration registration(mailProgId, automation::make<cMailAPI>);

constexpr const char* desktopMailProgram = "xdg-email";

} // namespace

cMailAPI::cMailAPI()
{
    addMethod({1, "Subject", {{"text"}}, [this](In in) {
                   Subject(in[0].toString());
                   return Reply{};
               }});
    addMethod({2, "BodyText", {{"text"}}, [this](In in) {
                   BodyText(in[0].toString());
                   return Reply{};
               }});
    addMethod({3, "Attach", {{"path"}}, [this](In in) { return Reply{Attach(in[0].toString())}; }});
    addMethod({4, "DisplayName", {{"name"}}, [this](In in) { return Reply{DisplayName(in[0].toString())}; }});
    addMethod({5, "Display", {}, [this](In) {
                   Display();
                   return Reply{};
               }});
}

QString cMailAPI::mailProgram()
{
    return RegistryKey::user(sharedLibraryKey).text(mailCommandValue).value_or(desktopMailProgram);
}

QStringList cMailAPI::arguments() const
{
    QStringList arguments;
    for (const QString& path : m_attachments)
        arguments << "--attach" << path;
    return arguments;
}

void cMailAPI::Display()
{
    // The desktop's mail program would end at once, with nobody told: the caller is. A program that the user set
    // may well work without a screen.
    const QString program = mailProgram();
    if (program == desktopMailProgram && !Application::canShowWindows())
        throw automation::Error("There is no screen to show the mail on; it was not made.");
    if (const QString fault = settingProgramFault(program); !fault.isEmpty()) {
        prompts::show(
            {.text = format("cannot start the mail program '%s': %s", program, fault), .icon = prompts::Icon::Error});
        return;
    }
    if (!startDetached(program, arguments())) {
        prompts::show({.text = format("cannot start the mail program '%s'", program), .icon = prompts::Icon::Error});
        return;
    }
    m_subject.clear();
    m_bodyText.clear();
    m_attachments.clear();
    m_displayNames.clear();
}

} // namespace zek::ledra

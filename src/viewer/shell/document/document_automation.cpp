#include "viewer/shell/document/document_automation.h"

#include "autorun_server/auto_run_interface.h"
#include "platform/core/prompts.h"
#include "platform/core/registry/registry.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "viewer/shell/app_state.h"
#include "viewer/shell/auto_mode/auto_mode.h"
#include "viewer/shell/auto_mode/launch_manager.h"
#include "viewer/shell/document/sarvex_doc.h"
#include "viewer/shell/frame/main_frame.h"
#include "viewer/shell/tree/tree_pane_view.h"

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <utility>

namespace zek::sarvex {

DocumentAutomation::DocumentAutomation(CSarvexDoc& document, CMainFrame& frame) : m_frame(frame)
{
    using automation::Reply;
    using In = const QVariantList&;

    addMethod({1, "AddRecord", {{"path"}}, [this](In in) {
                   Reply reply{AddRecord(in[0].toString()), {}};
                   if (reply.result.toInt() == CSarvexDoc::failure && !in[0].toString().isEmpty()) {
                       reply.notes.append(format("The settings file %s cannot be written.",
                                                 registryFilePath(RegistryRoot::CurrentUser)));
                       reply.incomplete = true;
                   }
                   return reply;
               }});
    addMethod({2, "ActivateGraph", {}, [this](In) { return Reply{ActivateGraph(), {}}; }});
    addMethod({3, "CloseSarvex", {}, [this](In) { return Reply{CloseSarvex(), {}}; }});
    addMethod({4, "Add", {{"path"}, {"showName"}}, [this, &document](In in) {
                   Reply reply{document.Add(in[0].toString(), in[1].toString()), {}};
                   // On a desktop the box may wait for somebody who is not there: the caller is told too.
                   if (reply.result.toInt() == CSarvexDoc::failure && m_frame.IsAutoMode()) {
                       reply.notes.append(CSarvexDoc::refusalInAutoMode(in[0].toString()));
                       reply.incomplete = true;
                   }
                   return reply;
               }});
    addMethod({5, "SetHelpFile", {{"path"}}, [this](In in) { return Reply{SetHelpFile(in[0].toString()), {}}; }});

    addMessage(101, autorun::startAutoModeMessage, [&frame] { frame.autoMode().start(); });
    addMessage(102, autorun::stopAutoModeMessage, [&frame] { frame.autoMode().stop(); });
    addMessage(103, showWindowMessage, [this, &frame] {
        m_shownOnRequest = Application::canShowWindows();
        frame.bringToFront();
    });
    addMethod({104, addAndShowMethod, {{"path"}, {"showName"}}, [this](In in) {
                   return Reply{addAndShow(in[0].toString(), in[1].toString()), {}};
               }});
    addMethod({105, openLaterMethod, {{"path"}, {"showName"}, {"show"}}, [this, &document](In in) {
                   QTimer::singleShot(
                       0, &m_frame,
                       [this, &document, path = in[0].toString(), name = in[1].toString(), show = in[2].toInt() != 0] {
                           show ? addAndShow(path, name) : document.Add(path, name);
                       });
                   return Reply{CSarvexDoc::success, {}};
               }});
    addMethod({106, screenMethod, {}, [](In) { return Reply{screenName(), {}}; }});
}

QString DocumentAutomation::screenName()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == "wayland")
        return platform + ':' + qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0");
    if (platform == "xcb")
        return platform + ':' + qEnvironmentVariable("DISPLAY");
    // One that shows nothing to anybody, such as "offscreen".
    return platform;
}

bool DocumentAutomation::isTheUsers() const
{
    return Application::canShowWindows() && (m_shownOnRequest || m_frame.isVisible());
}

automation::Reply DocumentAutomation::dispatch(const QVariant& method, const QVariantList& inputs)
{
    if (Application::canShowWindows())
        return Object::dispatch(method, inputs);
    std::optional<prompts::Hold> held(std::in_place);
    automation::Reply reply = Object::dispatch(method, inputs);
    std::vector<prompts::Message> said = std::exchange(m_untold, {});
    std::ranges::copy(held->messages(), std::back_inserter(said));
    held.reset();
    QStringList lines;
    for (const prompts::Message& message : said)
        lines.append(message.caption.isEmpty() ? message.text : message.caption + ": " + message.text);
    if (reply.result.toInt() != CSarvexDoc::failure) {
        // Its standard error may lead nowhere, as that of a viewer that a client started does: the client tells it.
        for (const prompts::Message& message : said)
            prompts::show(message);
        reply.notes.append(lines);
        return reply;
    }
    lines.append(reply.notes);
    if (lines.isEmpty())
        lines.append(QStringLiteral("Sarvex could not do %1.").arg(method.toString()));
    throw automation::Error(lines.join(' '));
}

short DocumentAutomation::addAndShow(const QString& path, const QString& showName)
{
    CSarvexDoc& document = *m_frame.GetSarvexDoc();
    const CBrevet* before = document.GetActiveBrevet();
    const short result = document.Add(path, showName);
    if (result != CSarvexDoc::success || m_frame.IsAutoMode())
        return result;
    // Opened, but shown to nobody: no success for a client that asked to see it.
    if (!Application::canShowWindows()) {
        prompts::error(format("The record %s is open, but there is no screen to show it on.", path));
        return CSarvexDoc::failure;
    }
    m_shownOnRequest = true;

    // The record may have been open already, behind other windows or behind another record.
    m_frame.bringToFront();
    const CBrevet* record = m_frame.GetTreeView()->selectRecord(path);
    if (record && record != before)
        document.UpdateAllViews(nullptr, ViewHint::ApplyTemplate);
    return result;
}

void DocumentAutomation::addMessage(int dispid, const QString& name, std::function<void()> act)
{
    addMethod({dispid, name, {}, [act](const QVariantList&) {
                   act();
                   return automation::Reply{CSarvexDoc::success, {}};
               }});
}

short DocumentAutomation::AddRecord(const QString& path)
{
    try {
        return WriteQueueEntry(path, path) ? CSarvexDoc::success : CSarvexDoc::failure;
    } catch (const std::exception&) {
        prompts::warn("Unable to automate the sarvex");
        return CSarvexDoc::failure;
    }
}

short DocumentAutomation::ActivateGraph()
{
    if (m_frame.IsAutoMode()) {
        m_frame.hide();
        m_frame.postClose();
        return CSarvexDoc::failure;
    }
    if (!Application::canShowWindows()) {
        prompts::error("There is no screen to show the viewer on.");
        return CSarvexDoc::failure;
    }
    m_shownOnRequest = true;
    m_frame.show();
    return CSarvexDoc::success;
}

short DocumentAutomation::CloseSarvex()
{
    if (m_frame.isVisible())
        m_frame.bringToFront();
    // A viewer that nobody sees is nobody's to keep, and nobody could answer the question.
    if (m_frame.IsAutoMode() || !Application::canShowWindows()) {
        m_frame.postClose();
        return CSarvexDoc::success;
    }
    // Asked once the caller has its answer: a program that ends, as the console does, must not wait for the user.
    QTimer::singleShot(0, &m_frame, [&frame = m_frame] {
        if (prompts::confirm("Do you want to close the Sarvex?"))
            frame.postClose();
    });
    return CSarvexDoc::success;
}

short DocumentAutomation::SetHelpFile(const QString& path)
{
    appState().helpFile = path;
    m_frame.router().scheduleUpdate();
    return CSarvexDoc::success;
}

} // namespace zek::sarvex

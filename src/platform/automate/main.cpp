// The script host: makes automation calls on one object, and prints each result and then its outputs, one a line.
// It exits 0 when the calls were made, 3 when they were but one left part of its work undone, 2 on a wrong command
// line and 1 when a call could not be made.
#include "platform/automate/exit_status.h"
#include "platform/core/automation/automation.h"
#include "platform/ui/application.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zek::automate;

void print(const QVariant& value)
{
    const bool isList = value.typeId() != QMetaType::QString && value.canConvert<QVariantList>();
    QStringList items;
    for (const QVariant& item : isList ? value.value<QVariantList>() : QVariantList{value})
        items.append(item.toString());
    std::puts(qUtf8Printable(items.join(',')));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("Usage: zek-automate PROGID METHOD [ARGUMENT...] [-- METHOD [ARGUMENT...]]...\n", stderr);
        return wrongCommandLine;
    }
    // Calls are separated by "--"; they go to the same object, in order.
    struct Call {
        QString method;
        QVariantList inputs;
    };
    std::vector<Call> calls;
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (calls.empty() || argument == "--")
            calls.push_back({argument == "--" ? QString() : argument, {}});
        else if (calls.back().method.isEmpty())
            calls.back().method = argument;
        else
            calls.back().inputs.append(argument);
    }
    // A call without its method is a mistake in the line: none of the calls is made.
    if (std::ranges::any_of(calls, [](const Call& call) { return call.method.isEmpty(); })) {
        std::fputs("zek-automate: a method is missing after \"--\"\n", stderr);
        return wrongCommandLine;
    }

    // Some servers open windows. Without a display the others must work all the same, and tell of errors in text.
    if (!zek::Application::hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgumentCount = 1;
    const zek::Application application(qtArgumentCount, argv, "zek-automate");
    const bool hasScreen = !zek::Application::showsNothing();
    if (!hasScreen)
        zek::prompts::install(nullptr);

    try {
        const auto object = zek::automation::create(QString::fromLocal8Bit(argv[1]));
        bool incomplete = false;
        for (const Call& call : calls) {
            const zek::automation::Reply reply = object->invoke(call.method, call.inputs);
            print(reply.result);
            std::ranges::for_each(reply.outputs, print);
            std::fflush(stdout);
            for (const QString& note : reply.notes)
                std::fprintf(stderr, "zek-automate: %s\n", qUtf8Printable(note));
            incomplete = incomplete || reply.incomplete;
        }

        // A window that the call left open lives in this process.
        if (hasScreen && std::ranges::any_of(QApplication::topLevelWidgets(), &QWidget::isVisible))
            QApplication::exec();
        return incomplete ? workLeftUndone : callsMade;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zek-automate: %s\n", error.what());
        return callFailed;
    }
}

#include "platform/ui/application.h"

#include "platform/ui/commands.h"
#include "platform/ui/in_place_edit.h"
#include "platform/ui/qt_prompts.h"

#include <QDialog>
#include <QDir>
#include <QLibraryInfo>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zek {
namespace {

class SuiteStyle : public QProxyStyle {
public:
    SuiteStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return false;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (icon) {
        case SP_MessageBoxInformation:
            return suiteIcon("message-information");
        case SP_MessageBoxQuestion:
            return suiteIcon("message-question");
        case SP_MessageBoxWarning:
            return suiteIcon("message-warning");
        case SP_MessageBoxCritical:
            return suiteIcon("message-error");
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
    }

    /// The highlighted item of a menu gets the icon of a selected row, which stands out against the highlight.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item || !item->state.testFlags(State_Selected | State_Enabled) || item->checked)
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionMenuItem highlighted = *item;
        const int size = pixelMetric(PM_SmallIconSize, option, widget);
        highlighted.icon = item->icon.pixmap({size, size}, painter->device()->devicePixelRatioF(), QIcon::Selected);
        QProxyStyle::drawControl(element, &highlighted, painter, widget);
    }
};

/// Graphs are drawn on white, so the windows around them stay light whatever the desktop's theme.
QPalette suitePalette()
{
    const QColor text(0x1f, 0x29, 0x37);
    const QColor accent(0x25, 0x63, 0xeb);
    QPalette palette(QColor(0xf6, 0xf7, 0xf9), QColor(0xf3, 0xf4, 0xf6));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, text);
        palette.setColor(QPalette::Disabled, role, QColor(0x9c, 0xa3, 0xaf));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.window().color());
    palette.setColor(QPalette::AlternateBase, QColor(0xf8, 0xfa, 0xfc));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Mid, QColor(0xc9, 0xce, 0xd6));
    palette.setColor(QPalette::Dark, QColor(0x9c, 0xa3, 0xaf));
    palette.setColor(QPalette::PlaceholderText, QColor(0x6b, 0x72, 0x80));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    return palette;
}

/// What Qt says while the application is being made is held back: when Qt finds no display it ends the program, and a
/// user without one is better told so in one line than in Qt's words, which blame the installation.
class StartUpWatch {
public:
    static int& begin(int& argc, const QString& program)
    {
        s_program = program.toLocal8Bit();
        s_handlerBefore = qInstallMessageHandler(hold);
        return argc;
    }

    /// Qt found a display: what it said goes where it would have gone.
    static void end()
    {
        qInstallMessageHandler(s_handlerBefore);
        for (const Held& message : std::exchange(s_held, {})) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            if (s_handlerBefore)
                s_handlerBefore(message.type, context, message.text);
            else
                std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(message.type, context, message.text)));
        }
    }

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type != QtFatalMsg) {
            s_held.push_back({type, context.category, text});
            return;
        }
        std::fprintf(stderr, "%s\n", qUtf8Printable(reason()));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    /// Qt reaches a Wayland display only through a plug-in of its own, which not every installation has.
    static bool hasWaylandPlugin()
    {
        QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts);
        folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
        return std::ranges::any_of(folders, [](const QString& folder) {
            return !QDir(folder + "/platforms").entryList({"*wayland*"}, QDir::Files).isEmpty();
        });
    }

    static QString reason()
    {
        const QString program = QString::fromLocal8Bit(s_program);
        const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
        if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
            return QStringLiteral("%1 cannot open the window system \"%2\" that QT_QPA_PLATFORM names.")
                .arg(program, platform);
        const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
        const QString x = qEnvironmentVariable("DISPLAY");
        if (wayland.isEmpty() && x.isEmpty())
            return program + " needs a display, and neither DISPLAY nor WAYLAND_DISPLAY names one.";
        const bool canReachWayland = hasWaylandPlugin();
        QStringList unanswered;
        if (!wayland.isEmpty() && canReachWayland)
            unanswered.append("WAYLAND_DISPLAY " + wayland);
        if (!x.isEmpty())
            unanswered.append("DISPLAY " + x);
        QString reason = program + " needs a display";
        if (!unanswered.isEmpty())
            reason += ", and none answers at " + unanswered.join(" or ");
        if (!wayland.isEmpty() && !canReachWayland) {
            reason += QStringLiteral("%1 WAYLAND_DISPLAY names %2, but Qt's wayland platform plugin is not installed")
                          .arg(unanswered.isEmpty() ? ":" : ";", wayland);
        }
        return reason + '.';
    }

    static inline QByteArray s_program;
    static inline QtMessageHandler s_handlerBefore = nullptr;
    static inline std::vector<Held> s_held;
};

/// Nobody could answer a dialog that a server or a command opens where nobody sees it, and the program would wait for
/// ever: such a dialog is closed as Esc would close it, and standard error says so.
class UnseenDialogs : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (!dialog || Application::canShowWindows())
            return false;
        // Through the prompts, so that a server's call that opened it tells its client.
        prompts::show({.text = QStringLiteral("There is no screen to show \"%1\" on; it is closed unanswered.")
                                   .arg(dialog->windowTitle()),
                       .caption = QCoreApplication::applicationName(),
                       .icon = prompts::Icon::Warning});
        QMetaObject::invokeMethod(
            dialog,
            [dialog] {
                dialog->reject();
                // A box without an Esc button ignores reject().
                if (dialog->isVisible())
                    dialog->done(QDialog::Rejected);
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

Application::Application(int& argc, char** argv, const QString& name)
    : QApplication(StartUpWatch::begin(argc, name), argv), m_prompts(std::make_unique<QtPrompts>()),
      // Where nobody sees a window, a box would wait for ever: what is said goes where it went before, as to
      // standard error or a script.
      m_promptsBefore(prompts::install(showsNothing() ? prompts::installed() : m_prompts.get()))
{
    StartUpWatch::end();
    installEventFilter(new UnseenDialogs(this));
    guardEditsInPlace(*this);
    setOrganizationName("ZEK");
    setApplicationName(name);
    setStyle(new SuiteStyle);
    setPalette(suitePalette());

    // Numbers and month names read the same on every desk.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

Application::~Application()
{
    prompts::install(m_promptsBefore);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Shown later: the event may have been a paint event, under which no box may open.
        const QString text = QString::fromUtf8(error.what());
        QMetaObject::invokeMethod(
            this, [text] { prompts::error(text); }, Qt::QueuedConnection);
        return true;
    }
}

bool Application::showsNothing()
{
    static const QStringList unseen{"offscreen", "minimal", "minimalegl"};
    return unseen.contains(QGuiApplication::platformName());
}

bool Application::canShowWindows()
{
    return !showsNothing() || prompts::installed() != nullptr;
}

bool Application::hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace zek

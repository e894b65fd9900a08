// The application object of every program with windows: the suite's look, its prompts, and a net under handlers.
#pragma once

#include "platform/core/prompts.h"

#include <QApplication>

#include <memory>

namespace zek {

class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv, const QString& name);
    ~Application() override;

    /// An exception that leaves an event handler is shown to the user and goes no further.
    bool notify(QObject* receiver, QEvent* event) override;

    /// False when Qt would find no screen, and so end the program, if an Application were made.
    static bool hasDisplay();
    /// Whether Qt runs the program on a platform that shows nothing to anybody: "offscreen", "minimal" or
    /// "minimalegl", whatever options follow the name. The one rule, read from the platform that Qt took, for every
    /// choice between telling in windows and telling in text.
    static bool showsNothing();
    /// False where nobody could answer a window: where the platform shows nothing, unless prompts of the program's
    /// own, or a test's scripted ones, stand in for the user. Then what would be asked is declined, and what would
    /// be said goes to standard error.
    static bool canShowWindows();

private:
    std::unique_ptr<prompts::Backend> m_prompts;
    prompts::Backend* m_promptsBefore = nullptr;
};

} // namespace zek

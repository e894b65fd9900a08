// The suite's own window for its manuals, which are Markdown documents that link to each other and to pictures.
#pragma once

#include <QMainWindow>

class QTextBrowser;

namespace zek {

class ManualWindow : public QMainWindow {
    Q_OBJECT

public:
    /// Shows the manual in the one manual window of the program, made when there is none, and brings it forward.
    static ManualWindow& show(const QString& path);

    QTextBrowser& browser() const { return *m_browser; }

private:
    ManualWindow();
    void open(const QUrl& address);
    void followLink(const QUrl& link);

    QTextBrowser* m_browser;
};

} // namespace zek

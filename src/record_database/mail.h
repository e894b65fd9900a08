// The mail object, which collects documents and opens a new message that carries them.
#pragma once

#include "platform/core/automation/automation.h"

#include <QStringList>

namespace zek::ledra {

/// Each attachment reaches the mail program as one argument, never through a shell. The subject, body and display
/// names are kept until the message is opened, and passed nowhere, as the mail programs take none of them.
class cMailAPI : public automation::Object {
public:
    cMailAPI();

    void Subject(const QString& text) { m_subject = text; }
    void BodyText(const QString& text) { m_bodyText = text; }
    int Attach(const QString& path)
    {
        m_attachments.append(path);
        return 1;
    }
    int DisplayName(const QString& name)
    {
        m_displayNames.append(name);
        return 1;
    }
    /// Opens the message and forgets what was collected; a mail program that cannot start is reported and the
    /// collection kept. Throws automation::Error for the desktop's handler where nobody sees the windows, and keeps the
    /// collection.
    void Display();

    /// `MailCommand` of the library's key of the user, or the desktop's handler.
    static QString mailProgram();
    QStringList arguments() const;

private:
    QString m_subject;
    QString m_bodyText;
    QStringList m_attachments;
    QStringList m_displayNames;
};

} // namespace zek::ledra

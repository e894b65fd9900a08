#include "platform/core/partial_read.h"

#include "platform/core/prompts.h"

namespace zek::prompts {

bool confirmReadInPart(const ReadInPart& what, const QString& consequence, const QString& question,
                       const QString& caption)
{
    QStringList missing;
    QStringList places;
    if (what.stoppedAt) {
        missing << QStringLiteral("the reading stopped at the section [%1], which this program does not know")
                       .arg(*what.stoppedAt);
        places << QStringLiteral("in place of [%1] and of every section after it").arg(*what.stoppedAt);
    }
    if (!what.values.isEmpty()) {
        // A long list is cut short: the reader named each one as it went.
        constexpr qsizetype named = 3;
        QString which = what.values.mid(0, named).join(", ");
        if (what.values.size() > named)
            which += QStringLiteral(" and %1 more").arg(what.values.size() - named);
        missing << QString(what.values.size() > 1 ? "the values of %1 are no values of their kinds"
                                                  : "the value of %1 is no value of its kind")
                       .arg(which);
        places << QString(what.values.size() > 1 ? "in place of those values" : "in place of that value");
    }
    const QString text = QStringLiteral("%1 was read only in part: %2.\n\n%3 default values %4.\n\n%5")
                             .arg(what.subject, missing.join("; "), consequence, places.join(" and "), question);
    const Answer answer = show({.text = text,
                                .caption = caption,
                                .icon = Icon::Warning,
                                .buttons = Buttons::YesNo,
                                .defaultAnswer = Answer::No});
    return answer == Answer::Yes;
}

} // namespace zek::prompts

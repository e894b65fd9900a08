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
    // A long list is cut short: the reader named each one as it went.
    const auto named = [](const QStringList& all) {
        constexpr qsizetype shown = 3;
        QString which = all.mid(0, shown).join(", ");
        if (all.size() > shown)
            which += QStringLiteral(" and %1 more").arg(all.size() - shown);
        return which;
    };
    if (!what.values.isEmpty()) {
        const QString which = named(what.values);
        missing << QString(what.values.size() > 1 ? "the values of %1 are no values of their kinds"
                                                  : "the value of %1 is no value of its kind")
                       .arg(which);
        places << QString(what.values.size() > 1 ? "in place of those values" : "in place of that value");
    }
    if (!what.keys.isEmpty()) {
        missing << QString(what.keys.size() > 1 ? "the keys %1 are not known to this program, which keeps no value "
                                                  "of them"
                                                : "the key %1 is not known to this program, which keeps no value of it")
                       .arg(named(what.keys));
    }
    if (!what.repeated.isEmpty()) {
        missing << QString(what.repeated.size() > 1 ? "%1 are each given twice, and this program keeps one of each"
                                                    : "%1 is given twice, and this program keeps one of them")
                       .arg(named(what.repeated));
    }
    QStringList outcomes;
    if (!places.isEmpty())
        outcomes << "default values " + places.join(" and ");
    if (!what.keys.isEmpty())
        outcomes << QString(what.keys.size() > 1 ? "nothing of those keys" : "nothing of that key");
    if (!what.repeated.isEmpty())
        outcomes << QString(what.repeated.size() > 1 ? "only the last of each" : "only the last of them");
    const QString text = QStringLiteral("%1 was read only in part: %2.\n\n%3 %4.\n\n%5")
                             .arg(what.subject, missing.join("; "), consequence, outcomes.join(" and "), question);
    const Answer answer = show({.text = text,
                                .caption = caption,
                                .icon = Icon::Warning,
                                .buttons = Buttons::YesNo,
                                .defaultAnswer = Answer::No});
    return answer == Answer::Yes;
}

} // namespace zek::prompts

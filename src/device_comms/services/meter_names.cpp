#include "device_comms/services/meter_names.h"

#include <QHash>
#include <QRegularExpression>

namespace zek::linkwell {

namespace {

struct Quantity {
    QString group; ///< Chooses the suffixes; empty for a quantity that takes none.
    QString displayName;
};

const QHash<QString, Quantity> quantities = [] {
    QHash<QString, Quantity> table{
        {"DC", {"DCA", "DC"}}, {"Vseq", {"Seq", "V"}}, {"Iseq", {"Seq", "I"}},
        {"Z", {"Imp", "Z"}},   {"W/V", {"W/V", ""}},   {"PF", {"", "PF"}},
    };
    for (const QString input : {"Va", "Vb", "Vc", "Ia", "Ib", "Ic", "In", "Vac", "Iac"}) {
        table[input] = {"Ana", input};
        table[input + "Sum"] = {"Sum", input + "sum"};
    }
    return table;
}();

/// By the quantity's group followed by the last part of the name.
const QHash<QString, QString> suffixes{
    {"AnaMag", "Mag"}, {"AnaAng", "Ang"}, {"AnaHar", "Har"}, {"AnaSHL", "Har"}, {"AnaTHD", "THD"}, {"DCAMag", ""},
    {"SumMag", "Mag"}, {"SumAng", "Ang"}, {"Seq+", "1Mag"},  {"Seq-", "2Mag"},  {"Seq0", "0Mag"},  {"ImpMag", "Mag"},
    {"ImpAng", "Ang"}, {"W/VP", "Watts"}, {"W/VQ", "Vars"},  {"W/VS", "VA"},
};

const QHash<QString, QString> specialNames{
    {"Unconfigured", "<unassigned>"},
    {"Bank1 Frequency", "Group 1 Frequency"},
    {"Bank2 Frequency", "Group 2 Frequency"},
};

constexpr qsizetype longestElement = 10;
constexpr qsizetype longestRest = 12;

/// A name as "element:token:rest".
struct NameParts {
    QString element;
    QString token;
    QString rest;
};

/// An element's name may hold colons itself, so the first split with plausible lengths is taken, else the last.
NameParts split(const QString& name)
{
    static const QRegularExpression tokenEnd("[: ]");
    NameParts parts;
    for (qsizetype colon = name.indexOf(':', 1); colon >= 0; colon = name.indexOf(':', colon + 1)) {
        const QString tail = name.mid(colon + 1);
        parts.element = name.left(colon);
        parts.token = tail.section(tokenEnd, 0, 0);
        const QString afterToken = tail.mid(parts.token.size());
        parts.rest = afterToken.startsWith(':') ? afterToken.mid(1) : QString();
        if (parts.element.size() <= longestElement && parts.rest.size() <= longestRest)
            break;
    }
    return parts;
}

} // namespace

QString shortMeterName(const QString& longName)
{
    const NameParts parts = split(longName);
    const auto quantity = quantities.find(parts.token);
    if (quantity == quantities.end())
        return specialNames.value(longName, longName);

    QString name = parts.element + ':' + quantity->displayName;
    QString middle = parts.rest;
    if (!quantity->group.isEmpty()) {
        const qsizetype lastColon = parts.rest.lastIndexOf(':');
        name += suffixes.value(quantity->group + parts.rest.mid(lastColon + 1));
        middle.truncate(lastColon);
    }
    return middle.isEmpty() ? name : name + ':' + middle;
}

} // namespace zek::linkwell

// Small configurations to test with, and a view of a written file.
#pragma once

#include "config_model/filer/filer_lines.h"
#include "support/configuration/configuration_builder.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::voran {

using test::ConfigurationBuilder;
using test::sandbox;

/// The lines of a file, looked up without the model.
class WrittenFile {
public:
    explicit WrittenFile(const QByteArray& bytes) : m_lines(QString::fromLatin1(bytes).split("\r\n")) {}
    WrittenFile(const CVoranCfg& configuration, int version) : WrittenFile(configuration.fileContents(version).value())
    {
    }

    /// The key lines under "[`section`]".
    QStringList keys(const QString& section) const
    {
        const qsizetype header = m_lines.indexOf('[' + section + ']');
        return header < 0 ? QStringList() : m_lines.mid(header + 1, m_lines.indexOf("", header) - header - 1);
    }

    /// "absent" when the section or the key is.
    QString value(const QString& section, const QString& key) const
    {
        for (const QString& line : keys(section)) {
            if (line.startsWith(key + '='))
                return line.mid(key.size() + 1);
        }
        return "absent";
    }

    QStringList headers(const QString& name) const
    {
        QStringList found = m_lines;
        found.removeIf([&name](const QString& line) { return !line.startsWith('[' + name); });
        return found;
    }

private:
    QStringList m_lines;
};

/// A file without a check word, from lines separated by '|'.
inline QByteArray uncheckedFile(QByteArray body)
{
    return "NoCh\r\n\r\n" + body.replace('|', "\r\n") + "\r\n";
}

inline CVoranCfg load(const QByteArray& bytes)
{
    return CVoranCfg(sandbox().write("read.vrs", bytes), false);
}

inline CVoranCfg loadText(const QByteArray& body)
{
    return load(uncheckedFile(body));
}

/// Gives the present group and element one or two functions of every class, all wired up.
inline void addEveryClass(ConfigurationBuilder& builder)
{
    const auto volts = builder.threePhase("V", "Bus side");
    const auto amps = builder.threePhase("I");
    auto& breaker = builder.digital("52a");
    auto& residual = builder.summation("ISum", {amps[0], amps[1], amps[2]}, "Residual");
    auto& positiveVolts = builder.sequence(volts);
    auto& power = builder.wattsVars(positiveVolts, builder.sequence(amps));
    builder.impedance(*volts[0], residual);
    builder.frequency(*volts[0]);
    auto& poorFactor = builder.logic(builder.powerFactor(power), 1);
    builder.logic(breaker);
    builder.faultLocator(volts, amps, poorFactor);
}

} // namespace zek::voran

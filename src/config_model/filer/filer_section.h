// The schema of one section: its name, the class of its objects and its keys.
#pragma once

#include "config_model/filer/filer_entry.h"

#include <QStringList>

#include <vector>

namespace zek::voran {

class CFilerSection {
public:
    enum class Kind {
        Objects,    ///< Stands in the file once for each object.
        NestedList, ///< Marks where the sections of the nested containers stand.
        End,        ///< A bare header; reading stops at it.
    };

    CFilerSection(QString name, int classNumber, unsigned flags = Always);

    static const CFilerSection& nestedList();
    static const CFilerSection& end();

    /// Declares the next key. Two keys may share a name: the first takes the value on reading.
    template <typename Object, typename Member, typename... Steps>
    CFilerSection& LoadCfgType(MemberPath<Object, Member, Steps...> path, const QString& key, unsigned flags = Always)
    {
        return addEntry(CFilerEntry::bind(path, key, flags));
    }

    template <typename Object, typename Member>
    CFilerSection& LoadCfgType(Member Object::*member, const QString& key, unsigned flags = Always)
    {
        return LoadCfgType(MemberPath(member), key, flags);
    }

    CFilerSection& addEntry(CFilerEntry entry);

    const QString& name() const { return m_name; }
    Kind kind() const { return m_kind; }
    int GetClass() const { return m_class; }
    const std::vector<CFilerEntry>& GetFilerList() const { return m_entries; }

    /// Fills `object` from its header's index and the key lines from `position` on.
    /// Returns the position of the line that ended the section. Each key whose value it could not take is added to
    /// `unread`, as "KEY" of [SECTION] on line N ("VALUE"); each key that the section does not have is added to
    /// `unknownKeys`, as "KEY" of [SECTION] on line N; each key given a second time in the section is added to
    /// `repeated`, as "KEY" of [SECTION] on lines N and M, and its last value is the one taken.
    qsizetype ReadCfgStrings(const QStringList& lines, qsizetype position, CFiler& object, const QString& indexText,
                             int systemFrequency, QStringList* unread = nullptr, QStringList* unknownKeys = nullptr,
                             QStringList* repeated = nullptr) const;

    /// The KEY=VALUE lines of `object`.
    QStringList WriteCfgStrings(const CFiler& object, int version, int systemFrequency) const;
    /// The number in the header of `object`; empty when the section has none.
    QString indexText(const CFiler& object, int version, int systemFrequency) const;
    bool isWrittenAt(int version) const;

private:
    CFilerSection(QString name, int classNumber, Kind kind);

    const CFilerEntry* findEntry(const QString& key) const;

    QString m_name;
    int m_class;
    Kind m_kind = Kind::Objects;
    unsigned m_flags = Always;
    std::vector<CFilerEntry> m_entries;
};

} // namespace zek::voran

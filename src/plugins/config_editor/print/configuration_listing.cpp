#include "plugins/config_editor/print/configuration_listing.h"

#include "plugins/config_editor/cells/captions.h"
#include "plugins/config_editor/cells/grid_section.h"

#include "config_model/group/phasor_scan.h"
#include "config_model/voran_cfg.h"

#include <algorithm>

namespace zek::cfgedit {

using namespace voran;
using keelson::TextTable;

namespace {

/// Every channel class but frequency.
constexpr TypeFlags listedTypes = 0xFBFFFFF0;

QString captionText(unsigned id)
{
    const QString text = editorText(int(id));
    return text.isEmpty() ? QString("???") : text;
}

TextTable heading(const QString& text)
{
    return TextTable{{{text}}};
}

/// Gathers the tables of one object: two-row tables of captions over values, and matrices of detector rows.
class ObjectTables {
public:
    void plain(const QString& caption, const QString& value)
    {
        m_captions += caption;
        m_values += value;
    }

    void matrixCell(unsigned groupCaption, const QString& caption, const QString& value)
    {
        if (groupCaption != 0 || m_rows.isEmpty()) {
            // A group caption starts the next row; the captions of the first row head the columns.
            if (groupCaption != 0 && !m_rows.isEmpty())
                m_captionsDone = true;
            m_rows.append({groupCaption != 0 ? captionText(groupCaption) : QString()});
        }
        if (!m_captionsDone)
            m_matrixCaptions += caption;
        m_rows.last() += value;
    }

    void blankLine()
    {
        close();
        m_tables.append(heading(" "));
    }

    /// Adds the table under way, if it holds anything.
    void close()
    {
        if (!m_captions.isEmpty())
            m_tables.append(TextTable{{m_captions, m_values}});
        m_captions.clear();
        m_values.clear();
        if (!m_rows.isEmpty()) {
            TextTable matrix{{QStringList{QString()} + m_matrixCaptions}};
            matrix.rows += m_rows;
            qsizetype width = 0;
            for (const QStringList& row : matrix.rows)
                width = std::max(width, row.size());
            for (QStringList& row : matrix.rows)
                while (row.size() < width)
                    row += QString();
            m_tables.append(matrix);
        }
        m_rows.clear();
        m_matrixCaptions.clear();
        m_captionsDone = false;
    }

    QList<TextTable> take()
    {
        close();
        return std::move(m_tables);
    }

private:
    QList<TextTable> m_tables;
    QStringList m_captions;
    QStringList m_values;
    QList<QStringList> m_rows;
    QStringList m_matrixCaptions;
    bool m_captionsDone = false;
};

QString objectName(const CFiler& object)
{
    if (const auto* function = dynamic_cast<const CPhasor*>(&object))
        return function->GetName();
    if (const auto* group = dynamic_cast<const CMeterGroup*>(&object))
        return group->name;
    if (const auto* group = dynamic_cast<const cVoranDspCfg*>(&object))
        return group->GetName();
    return CVoranCfg::ClassTable[object.GetClass()].displayName;
}

} // namespace

QList<TextTable> objectTables(CFiler& object, cGridSection& section)
{
    ObjectTables tables;
    bool inMatrix = false;
    for (const auto& entry : section.entries()) {
        // Unit cells and cells that only forms show have no caption of their own, and no place in the listing.
        if (entry->columnCaption() <= 0)
            continue;
        if (entry->flags() & PrintBlock) {
            tables.close();
            inMatrix = true;
        } else if (entry->flags() & EndsGroup) {
            tables.close();
            inMatrix = false;
        }

        QString value;
        unsigned state = 0;
        entry->GetText(object, value, state);
        if (inMatrix) {
            tables.matrixCell(entry->groupCaption(), captionText(entry->columnCaption()), value);
            continue;
        }
        if (entry->groupCaption() != 0)
            tables.blankLine();
        tables.plain(captionText(entry->columnCaption()), value);
    }
    return tables.take();
}

QList<TextTable> configurationListing(CVoranCfg& configuration, const SectionOf& sectionOf)
{
    QList<TextTable> tables;
    const auto list = [&](CFiler& object) {
        tables.append(heading(objectName(object)));
        if (cGridSection* section = sectionOf(eVoranCfgClass(object.GetClass())))
            tables += objectTables(object, *section);
    };

    list(configuration.identification);
    list(configuration.limits);
    list(configuration.storageAlarms);
    for (int groupIndex = 0; groupIndex < configuration.channelGroupCount(); ++groupIndex) {
        cVoranDspCfg& group = configuration.channelGroup(groupIndex);
        list(group);
        for (const auto& element : group.elements()) {
            list(*element);
            for (CPhasor* function : cPhasorScan(group, E_PHSCAN_MODE::OneElement, listedTypes, element.get()))
                list(*function);
        }
    }
    tables.append(heading(CVoranCfg::ClassTable[MeterGroupClass].displayName));
    for (const auto& group : configuration.meterGroups())
        list(*group);
    if (configuration.trend)
        list(*configuration.trend);
    return tables;
}

} // namespace zek::cfgedit

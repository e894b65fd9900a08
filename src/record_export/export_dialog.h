// The settings of one export: where to, with which texts, in which version, and of which channels.
#pragma once

#include "platform/ui/form.h"
#include "record_export/export_data.h"
#include "record_export/export_format.h"

#include <QDialog>

class QLayout;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace zek::orsel {
class cGenericRecord;
}

namespace zek::portico {

class ExportDialog : public QDialog {
    Q_OBJECT

public:
    /// OK stores into the settings. Throws `YException` when the record's channels cannot be listed.
    ExportDialog(orsel::cGenericRecord& record, const ExportFormat& format, ExportSettings& settings, QWidget* parent);

    void accept() override;

private:
    QLayout* createFileSettings();
    QLayout* createChannelChooser();
    void browse();
    void showGroup(int index);
    void addToExport(const QList<QListWidgetItem*>& items);
    void showAbout();

    orsel::cGenericRecord& m_record;
    const ExportFormat& m_format;
    ExportSettings& m_settings;
    std::vector<ChannelGroup> m_groups;
    Form m_form;

    QLineEdit* m_path = nullptr;
    QPlainTextEdit* m_headerText = nullptr;
    QComboBox* m_groupBox = nullptr;
    QListWidget* m_available = nullptr;
    QListWidget* m_exported = nullptr;
};

} // namespace zek::portico

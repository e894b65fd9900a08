// A printed listing of the configuration: its tables under a page header that names the recorder and the file.
#pragma once

#include "plugins/config_editor/views/base/filer_view.h"

#include "console_framework/ui/printing/bridgedeck_print.h"

namespace zek::cfgedit {

class cListingPrint : public keelson::cBridgedeckPrint {
public:
    /// Without a view nothing is printed.
    cListingPrint(const QWidget* view, ListingKind kind, const QString& recorderName, const QString& fileName,
                  const QList<keelson::TextTable>& tables);

    static QString headerText(ListingKind kind, const QString& recorderName, const QString& fileName);

protected:
    QString GetHeaderString() const override { return m_header; }

private:
    QString m_header;
};

} // namespace zek::cfgedit

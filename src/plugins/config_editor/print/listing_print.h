// A printed listing of the configuration: its tables under a page header that names the recorder and the file.
#pragma once

#include "console_framework/ui/printing/bridgedeck_print.h"

namespace zek::cfgedit {

/// The three listings, numbered as the print commands choose them.
enum class PrintKind { Configuration = 1, Modbus = 2, Dnp = 3 };

class cListingPrint : public keelson::cBridgedeckPrint {
public:
    /// Without a view nothing is printed.
    cListingPrint(const QWidget* view, PrintKind kind, const QString& recorderName, const QString& fileName,
                  const QList<keelson::TextTable>& tables);

    static QString headerText(PrintKind kind, const QString& recorderName, const QString& fileName);

protected:
    QString GetHeaderString() const override { return m_header; }

private:
    QString m_header;
};

} // namespace zek::cfgedit

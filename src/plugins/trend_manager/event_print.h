// The printout of the trend events: one row a line, under a header with the recorder and the period.
#pragma once

#include "console_framework/ui/printing/bridgedeck_print.h"

namespace zek::drifter {

class cTrendEventPrint : public keelson::cBridgedeckPrint {
public:
    cTrendEventPrint(const QWidget* view, QStringList lines, QString header);

protected:
    void GenerateFile() override;
    QString GetHeaderString() const override { return m_header; }

private:
    QStringList m_lines;
    QString m_header;
};

} // namespace zek::drifter

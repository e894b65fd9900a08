// The printout of the event list: one column of the lines as the window shows them, under a header with the recorder.
#pragma once

#include "console_framework/ui/printing/bridgedeck_print.h"

#include <QDateTime>

namespace zek::annalist {

class cEventListPrint : public keelson::cBridgedeckPrint {
public:
    /// `rows` are the lines as wrapped on screen, and a row wider than the pages of `printer` continues on the next;
    /// `fetched` is when the list was fetched.
    cEventListPrint(const QWidget* view, const QPagedPaintDevice& printer, const QStringList& rows,
                    QString recorderName, QDateTime fetched);

protected:
    void GenerateFile() override;
    QString GetHeaderString() const override;

private:
    QStringList m_rows;
    QString m_recorderName;
    QDateTime m_fetched;
};

} // namespace zek::annalist

// Shows what is known of the active trace.
#pragma once

#include <QDialog>

namespace zek::sarvex {

class CTracePropertySheet : public QDialog {
    Q_OBJECT

public:
    /// `information` has the form of a trace's tool tip: lines of a name, tabs and a value.
    CTracePropertySheet(const QString& caption, const QString& information, QWidget* parent);
};

} // namespace zek::sarvex

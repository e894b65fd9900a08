// The base of the boxes that stay up while the caller works.
#pragma once

#include <QDialog>

namespace zek::keelson {

class ModelessDialog : public QDialog {
    Q_OBJECT

public:
    /// Takes the box off the screen, as destroying it does.
    void EndDialog() { hide(); }

protected:
    ModelessDialog(const QString& title, QWidget* parent);

    /// Shows the box and paints it, since the caller may not return to the event loop for a while.
    void showNow();
};

} // namespace zek::keelson

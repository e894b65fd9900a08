// Setting the recorder's clock by hand, when it has no IRIG-B signal.
#pragma once

#include <QDialog>

class QDateTimeEdit;

namespace zek::toolhall {

class cTimeControlView;

class cManualTimeDlg : public QDialog {
    Q_OBJECT

public:
    /// `page` sends the time; the caption names `device`.
    cManualTimeDlg(cTimeControlView& page, const QString& device, QWidget* parent = nullptr);

private:
    void onSave();

    cTimeControlView& m_page;
    QDateTimeEdit* m_time;
};

} // namespace zek::toolhall

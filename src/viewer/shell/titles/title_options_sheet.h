// The modeless window in which the titles of views and graphs are chosen.
#pragma once

#include <QDialog>

class QTabWidget;

namespace zek {
class Document;
}

namespace zek::sarvex {

class CGraphTitleOptions;
class CViewTitleOptions;
struct TitleOptions;

/// Its pages read the options whenever it is shown. "Apply" changes them and tells the document's views.
class CTitleOptionsPrpertySheet : public QDialog {
    Q_OBJECT

public:
    enum Page { ViewTitlePage, GraphTitlePage };

    /// The options and the document are borrowed.
    CTitleOptionsPrpertySheet(TitleOptions& options, Document& document, QWidget* parent, Page first = ViewTitlePage);

    void SetTitleText(const QString& text);
    /// For views whose graphs have no titles.
    void setGraphPageVisible(bool visible);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTabWidget* m_pages;
    CViewTitleOptions* m_viewPage;
    CGraphTitleOptions* m_graphPage;
};

} // namespace zek::sarvex

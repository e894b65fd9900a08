#include "viewer/shell/titles/title_options_sheet.h"

#include "viewer/shell/dialogs/dialog_buttons.h"
#include "viewer/shell/hints.h"
#include "viewer/shell/titles/title_options.h"
#include "viewer/shell/titles/title_pages.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

namespace zek::sarvex {

CTitleOptionsPrpertySheet::CTitleOptionsPrpertySheet(TitleOptions& options, Document& document, QWidget* parent,
                                                     Page first)
    : QDialog(parent), m_pages(new QTabWidget), m_viewPage(new CViewTitleOptions(options)),
      m_graphPage(new CGraphTitleOptions(options))
{
    setWindowTitle("Title options..");
    m_pages->addTab(m_viewPage, "View title");
    m_pages->addTab(m_graphPage, "Graph title");
    m_pages->setCurrentIndex(first);
    SetTitleText(options.text);

    QDialogButtonBox* buttons = dialogButtons(this, QDialogButtonBox::Apply | QDialogButtonBox::Close);
    QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
    apply->setObjectName("apply");
    connect(apply, &QPushButton::clicked, this, [this, &document] {
        if (m_pages->currentIndex() == ViewTitlePage) {
            m_viewPage->apply();
            document.UpdateAllViews(nullptr, ViewHint::ViewTitlesChanged);
        } else {
            m_graphPage->apply();
            document.UpdateAllViews(nullptr, ViewHint::GraphTitlesChanged);
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    apply->setDefault(true);
}

void CTitleOptionsPrpertySheet::SetTitleText(const QString& text)
{
    m_viewPage->SetTitleText(text);
}

void CTitleOptionsPrpertySheet::setGraphPageVisible(bool visible)
{
    m_pages->setTabVisible(GraphTitlePage, visible);
}

void CTitleOptionsPrpertySheet::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        m_viewPage->load();
        m_graphPage->load();
    }
    QDialog::showEvent(event);
}

} // namespace zek::sarvex

#include "plugins/trend_manager/delete_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zek::drifter {

namespace {

struct Choice {
    const char* name;
    const char* text;
    std::optional<std::pair<int, qint64>> files; ///< none: always there
};

QGroupBox* choiceBox(const char* title, const std::vector<Choice>& choices, std::vector<QRadioButton*>& buttons,
                     QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    auto* group = new QButtonGroup(box);
    int row = 0;
    for (const Choice& choice : choices) {
        auto* button = new QRadioButton(choice.text, box);
        button->setObjectName(choice.name);
        group->addButton(button);
        grid->addWidget(button, row, 0);
        if (choice.files) {
            button->setEnabled(choice.files->first != 0);
            auto* count = new QLabel(QString("%1 file(s), ").arg(choice.files->first), box);
            auto* size = new QLabel(QString("%1 bytes").arg(choice.files->second), box);
            count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(count, row, 1);
            grid->addWidget(size, row, 2);
        }
        buttons.push_back(button);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    return box;
}

} // namespace

cTrendMgrDelete::cTrendMgrDelete(const DeletionSummary& summary, QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle("Deleting Trend and/or Event Files");
    auto* trends =
        choiceBox("Deleting Trend Files",
                  {{"deleteLocal", "Delete All Local Trends", std::pair(summary.localFiles, summary.localBytes)},
                   {"deleteRemote", "Delete All Remote Trends", std::pair(summary.remoteFiles, summary.remoteBytes)},
                   {"deleteLocalThatAreRemote", "Delete All Local Trends that have a remote copy",
                    std::pair(summary.bothFiles, summary.bothBytes)},
                   {"deleteRemoteThatAreLocal", "Delete All Remote Trends that have a local copy",
                    std::pair(summary.bothFiles, summary.bothBytes)},
                   {"keepTrends", "Leave all trend files intact", std::nullopt}},
                  m_trends, this);
    auto* events = choiceBox("Deleting Event Files",
                             {{"deleteEvents", "Delete Local copies of Event Files",
                               std::pair(summary.localEventFiles, summary.localEventBytes)},
                              {"keepEvents", "Leave all Local event files intact", std::nullopt}},
                             m_events, this);
    m_trends.back()->setChecked(true);
    m_events.back()->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton("Proceed", QDialogButtonBox::AcceptRole)->setObjectName("proceed");
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(trends);
    layout->addWidget(events);
    layout->addWidget(buttons);
}

TrendDeletion cTrendMgrDelete::trendChoice() const
{
    for (std::size_t index = 0; index < m_trends.size(); ++index) {
        if (m_trends[index]->isChecked())
            return TrendDeletion(index);
    }
    return TrendDeletion::None;
}

EventDeletion cTrendMgrDelete::eventChoice() const
{
    return m_events.front()->isChecked() ? EventDeletion::LocalCopies : EventDeletion::None;
}

void cTrendMgrDelete::choose(TrendDeletion trends, EventDeletion events)
{
    m_trends.at(std::size_t(trends))->click();
    m_events.at(events == EventDeletion::LocalCopies ? 0 : 1)->click();
}

} // namespace zek::drifter

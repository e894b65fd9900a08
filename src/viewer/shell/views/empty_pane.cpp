#include "viewer/shell/views/empty_pane.h"

#include "platform/ui/commands.h"
#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace zek::sarvex {
namespace {

struct Wording {
    const char* heading;
    const char* advice;
};

/// In the order of the situations.
constexpr Wording wordings[] = {
    {"No record is open",
     "Send a record here from Bridgedeck, name it on the\ncommand line, or import a COMTRADE file."},
    {"No view is open", "Double-click a record to see its graphs.\nOr expand it, and click the channels you need."},
    {"This record has no ready-made graphs", "If it lists channels, click the ones you need."},
    {"Automatic printing is on",
     "Queued records are printed on the default printer.\nNo other record opens meanwhile."},
};

constexpr const char* buttonStyle = R"(
    QPushButton { padding: 8px 22px; border: none; border-radius: 5px;
                  color: palette(highlighted-text); background: palette(highlight); }
    QPushButton:hover, QPushButton:focus { background: #1d4ed8; }
)";

} // namespace

EmptyPane::EmptyPane(QWidget* parent)
    : QWidget(parent), m_heading(named<QLabel>("emptyHeading")), m_advice(named<QLabel>("emptyAdvice")),
      m_import(named<QPushButton>("emptyImport", "Import COMTRADE...")),
      m_showGraphs(named<QPushButton>("emptyShowGraphs", "Show Graphs"))
{
    constexpr int emblemSize = 72;
    constexpr double headingScale = 1.5;

    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* emblem = new QLabel;
    emblem->setPixmap(suiteIcon("sarvex").pixmap(emblemSize));
    QFont headingFont = font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * headingScale);
    m_heading->setFont(headingFont);
    m_advice->setAlignment(Qt::AlignCenter);
    m_advice->setForegroundRole(QPalette::PlaceholderText);
    m_advice->setContentsMargins(0, 0, 0, 8);
    for (QPushButton* button : {m_import, m_showGraphs})
        button->setStyleSheet(buttonStyle);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addStretch(2);
    for (QWidget* part : std::initializer_list<QWidget*>{emblem, m_heading, m_advice, m_import, m_showGraphs})
        layout->addWidget(part, 0, Qt::AlignHCenter);
    layout->addStretch(3);

    connect(m_import, &QPushButton::clicked, this, &EmptyPane::importRequested);
    connect(m_showGraphs, &QPushButton::clicked, this, &EmptyPane::graphsRequested);
    setSituation(Situation::NoRecord);
}

void EmptyPane::setSituation(Situation situation)
{
    m_heading->setText(wordings[int(situation)].heading);
    m_advice->setText(wordings[int(situation)].advice);
    m_import->setVisible(situation == Situation::NoRecord);
    m_showGraphs->setVisible(situation == Situation::NoView);
}

} // namespace zek::sarvex

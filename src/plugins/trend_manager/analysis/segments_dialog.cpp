#include "plugins/trend_manager/analysis/segments_dialog.h"

#include "plugins/trend_manager/analysis/value_fields.h"
#include "plugins/trend_manager/model/segment_texts.h"
#include "record_file/quorra.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cstdlib>

namespace zek::drifter {

namespace {

/// Takes whatever is typed; the window reads it as a number itself.
class SegmentSpin : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    QLineEdit* edit() const { return lineEdit(); }

protected:
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    int valueFromText(const QString& text) const override
    {
        return std::clamp(std::atoi(text.toLatin1().constData()), minimum(), maximum());
    }
};

struct FieldRow {
    const char* caption;
    QString SegmentTexts::*text;
};

const FieldRow fieldRows[] = {
    {"Channel Index", &SegmentTexts::channelIndex},
    {"Name", &SegmentTexts::name},
    {"Type", &SegmentTexts::type},
    {"Units", &SegmentTexts::units},
    {"Alternate Units", &SegmentTexts::alternateUnits},
    {"Phase", &SegmentTexts::phase},
    {"ConvSupported", &SegmentTexts::conversions},
    {"Domain", &SegmentTexts::domain},
    {"Sample Interval", &SegmentTexts::sampleInterval},
    {"Compression", &SegmentTexts::compression},
    {"Scaling", &SegmentTexts::scaling},
    {"Offset", &SegmentTexts::offset},
    {"Time Skew", &SegmentTexts::timeSkew},
    {"Primary Scaling", &SegmentTexts::primaryScaling},
    {"KV Base", &SegmentTexts::primaryOffset},
    {"Ext Phase Correction", &SegmentTexts::phaseCorrection},
    {"Compressed Size", &SegmentTexts::compressedSize},
    {"Uncompressed Size", &SegmentTexts::uncompressedSize},
};

} // namespace

cTrendMgrAnalyzeFileSegsDlg::cTrendMgrAnalyzeFileSegsDlg(const TrendFile& file, QWidget* parent)
    : ModalDialog(parent), m_spin(new SegmentSpin(this))
{
    setWindowTitle("Trend File Segments");
    {
        orsel::cQuorra record("Trend Analysis", file.localPath);
        std::size_t cursor = 0;
        while (auto header = record.ReadCurrentTrendHeader(cursor))
            m_segments.push_back(std::move(*header));
    }
    m_spin->setObjectName("segment");
    m_spin->setMinimumWidth(70);
    m_spin->setRange(0, std::max(0, segmentCount() - 1));
    m_spin->setKeyboardTracking(true);
    m_spin->installEventFilter(this);
    static_cast<SegmentSpin*>(m_spin)->edit()->installEventFilter(this);
    connect(static_cast<SegmentSpin*>(m_spin)->edit(), &QLineEdit::textEdited, this,
            &cTrendMgrAnalyzeFileSegsDlg::OnUpdateSegment);
    connect(m_spin, &QSpinBox::valueChanged, this, &cTrendMgrAnalyzeFileSegsDlg::showSegment);

    auto* choice = new QHBoxLayout;
    auto* label = new QLabel(QString("Segment (0 to %1):").arg(std::max(0, segmentCount() - 1)), this);
    label->setBuddy(m_spin);
    choice->addWidget(label);
    choice->addWidget(m_spin);
    choice->addStretch();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    constexpr int rowsPerColumn = 9;
    int at = 0;
    for (const FieldRow& row : fieldRows) {
        QString name = row.caption;
        name.remove(' ');
        QLabel* value = addValueField(*grid, at % rowsPerColumn, at / rowsPerColumn, row.caption, name);
        m_fields[row.caption] = value;
        if (QString(row.caption) == "KV Base") {
            m_offsetCaption =
                qobject_cast<QLabel*>(grid->itemAtPosition(at % rowsPerColumn, 2 * (at / rowsPerColumn))->widget());
            m_offsetCaption->setObjectName("primaryOffsetCaption");
        }
        ++at;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(choice);
    layout->addLayout(grid);
    layout->addWidget(buttons);
    showSegment(0);
}

bool cTrendMgrAnalyzeFileSegsDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the number field takes the number and leaves the window open.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnUpdateSegment(m_spin->text());
            return true;
        }
    }
    return ModalDialog::eventFilter(watched, event);
}

void cTrendMgrAnalyzeFileSegsDlg::OnUpdateSegment(const QString& text)
{
    const int segment = std::clamp(std::atoi(text.toLatin1().constData()), m_spin->minimum(), m_spin->maximum());
    {
        const QSignalBlocker blocker(m_spin);
        m_spin->setValue(segment);
    }
    if (text != QString::number(segment)) {
        QLineEdit* edit = static_cast<SegmentSpin*>(m_spin)->edit();
        const QSignalBlocker blocker(edit);
        edit->setText(QString::number(segment));
    }
    showSegment(segment);
}

void cTrendMgrAnalyzeFileSegsDlg::showSegment(int segment)
{
    m_segment = segment;
    if (segment < 0 || segment >= segmentCount()) {
        for (const auto& [caption, field] : m_fields)
            field->clear();
        return;
    }
    const SegmentTexts texts = segmentTexts(m_segments[std::size_t(segment)]);
    for (const FieldRow& row : fieldRows)
        m_fields[row.caption]->setText(texts.*row.text);
    if (m_offsetCaption)
        m_offsetCaption->setText(texts.primaryOffsetCaption + ':');
}

} // namespace zek::drifter

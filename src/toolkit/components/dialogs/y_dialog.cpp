#include "toolkit/components/dialogs/y_dialog.h"

#include "platform/core/prompts.h"
#include "platform/core/text.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/components/dialogs/y_color_swatch.h"
#include "toolkit/drawing/y_graphics.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zek {
namespace {

constexpr int narrowestWidth = 320;

int instanceCount = 0;

} // namespace

YDialog::YDialog(const QString& caption, QWidget* parent)
    : QDialog(parent), m_columns(new QHBoxLayout), m_mainForm(new QFormLayout), m_form(m_mainForm),
      m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel))
{
    setWindowTitle(caption);
    auto* column = new QVBoxLayout(this);
    column->addStrut(narrowestWidth);
    m_columns->addLayout(m_mainForm);
    column->addLayout(m_columns, 1);
    column->addWidget(m_buttons);
    registerItem(OkId, m_buttons->button(QDialogButtonBox::Ok));
    registerItem(CancelId, m_buttons->button(QDialogButtonBox::Cancel));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ++instanceCount;
}

YDialog::~YDialog()
{
    --instanceCount;
}

bool YDialog::showConfirmDialog(const QString& text, const QString& caption)
{
    return prompts::confirm(text, caption);
}

int YDialog::getInstanceCount()
{
    return instanceCount;
}

void YDialog::setVisible(bool visible)
{
    if (visible && !std::exchange(m_initialized, true)) {
        moveButtonsToEndOfTabOrder();
        reportExceptions([this] { OnInitDialog(); });
    }
    QDialog::setVisible(visible);
}

void YDialog::moveButtonsToEndOfTabOrder()
{
    QWidget* previous = previousInFocusChain();
    while (previous != this && (!(previous->focusPolicy() & Qt::TabFocus) || previous->focusProxy()))
        previous = previous->previousInFocusChain();
    if (previous == this || m_buttons->isAncestorOf(previous))
        return;
    for (QWidget* button : m_buttons->buttons())
        setTabOrder(std::exchange(previous, button), button);
}

void YDialog::accept()
{
    reportExceptions([this] { OnOK(); });
}

bool YDialog::refusesNumberText(int id)
{
    const QString typed = getItemText(id).trimmed();
    if (typed.isEmpty() || parseDouble(typed))
        return false;
    QString field = getItemLabel(id);
    field.remove('&');
    prompts::warn(QString("%1 cannot take \"%2\": type a number, with a full stop as the decimal mark.")
                      .arg(field.isEmpty() ? QString("This field") : field, typed));
    if (auto* edit = item<QLineEdit>(id)) {
        edit->setFocus();
        edit->selectAll();
    }
    return true;
}

void YDialog::OnOK()
{
    QDialog::accept();
}

void YDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    YGraphics g(painter);
    paint(g);
}

// Building

void YDialog::beginSection(const QString& title)
{
    auto* box = new QGroupBox(title);
    m_form = new QFormLayout(box);
    m_mainForm->addRow(box);
}

void YDialog::beginColumn()
{
    m_mainForm = new QFormLayout;
    m_columns->addLayout(m_mainForm);
    endSection();
}

void YDialog::endSection()
{
    m_form = m_mainForm;
}

void YDialog::addRow(const QString& label, QWidget* field)
{
    if (label.isEmpty())
        m_form->addRow(field);
    else
        m_form->addRow(label, field);
}

void YDialog::addRow(const QString& label, QLayout* field)
{
    if (label.isEmpty())
        m_form->addRow(field);
    else
        m_form->addRow(label, field);
}

void YDialog::registerItem(int id, QWidget* control, bool startsGroup)
{
    control->setObjectName(QString::number(id));
    m_items.push_back({id, control, startsGroup});
}

void YDialog::addField(int id, const QString& label, QWidget* control, QWidget* trailer)
{
    registerItem(id, control);
    m_items.back().label = label;
    if (!trailer) {
        addRow(label, control);
        return;
    }
    auto* pair = new QHBoxLayout;
    pair->addWidget(control, 1);
    pair->addWidget(trailer);
    addRow(label, pair);
}

QLineEdit* YDialog::addEdit(int id, const QString& label, const QString& suffix)
{
    auto* edit = new QLineEdit;
    addField(id, label, edit, suffix.isEmpty() ? nullptr : new QLabel(suffix));
    return edit;
}

QPlainTextEdit* YDialog::addTextEdit(int id, const QString& label)
{
    auto* edit = new QPlainTextEdit;
    edit->setTabChangesFocus(true);
    addField(id, label, edit);
    return edit;
}

QComboBox* YDialog::addComboBox(int id, const QString& label, const QStringList& items)
{
    auto* combo = new QComboBox;
    combo->addItems(items);
    addField(id, label, combo);
    return combo;
}

QListWidget* YDialog::addListBox(int id, const QString& label)
{
    auto* list = new QListWidget;
    addField(id, label, list);
    return list;
}

template <typename Button>
void YDialog::addButtonGroup(int firstId, const QStringList& texts)
{
    auto* group = new QButtonGroup(this);
    group->setExclusive(std::is_same_v<Button, QRadioButton>);
    for (int index = 0; index < texts.size(); ++index) {
        auto* button = new Button(texts[index]);
        group->addButton(button);
        registerItem(firstId + index, button, index == 0);
        m_form->addRow(button);
    }
}

void YDialog::addCheckGroup(int firstId, const QStringList& texts)
{
    addButtonGroup<QCheckBox>(firstId, texts);
}

void YDialog::addRadioGroup(int firstId, const QStringList& texts)
{
    addButtonGroup<QRadioButton>(firstId, texts);
}

QPushButton* YDialog::makeButton(int id, const QString& text, std::function<void()> onClick)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    registerItem(id, button);
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { reportExceptions(onClick); });
    return button;
}

QPushButton* YDialog::addButton(int id, const QString& text, std::function<void()> onClick)
{
    QPushButton* button = makeButton(id, text, std::move(onClick));
    m_form->addRow(button);
    return button;
}

void YDialog::addColorChooser(int swatchId, int buttonId, const QString& label, const QString& buttonText)
{
    auto* swatch = new YColorSwatch;
    addField(swatchId, label, swatch, makeButton(buttonId, buttonText, [swatch] { swatch->choose(); }));
}

// Controls

QWidget* YDialog::findItem(int id) const
{
    const auto found = std::ranges::find(m_items, id, &Item::id);
    return found == m_items.end() ? nullptr : found->control;
}

QString YDialog::getItemLabel(int id) const
{
    const auto found = std::ranges::find(m_items, id, &Item::id);
    return found == m_items.end() ? QString() : found->label;
}

void YDialog::setItemText(int id, const QString& text)
{
    if (auto* edit = item<QPlainTextEdit>(id))
        edit->setPlainText(text);
    else if (auto* combo = item<QComboBox>(id))
        combo->setCurrentText(text);
    else if (QWidget* control = item(id))
        control->setProperty("text", text);
}

QString YDialog::getItemText(int id) const
{
    if (const auto* edit = item<QPlainTextEdit>(id))
        return edit->toPlainText();
    if (const auto* combo = item<QComboBox>(id))
        return combo->currentText();
    const QWidget* control = item(id);
    return control ? control->property("text").toString() : QString();
}

void YDialog::setItemColor(int id, const QColor& color)
{
    if (auto* swatch = item<YColorSwatch>(id))
        swatch->setColor(color);
}

QColor YDialog::getItemColor(int id) const
{
    const auto* swatch = item<YColorSwatch>(id);
    return swatch ? swatch->getColor() : QColor();
}

void YDialog::setItemEnabled(int id, bool enabled)
{
    if (QWidget* control = item(id))
        control->setEnabled(enabled);
}

void YDialog::setItemVisible(int id, bool visible)
{
    if (QWidget* control = item(id))
        control->setVisible(visible);
}

void YDialog::setItemChecked(int id, bool checked)
{
    if (auto* button = item<QAbstractButton>(id))
        button->setChecked(checked);
}

bool YDialog::isItemChecked(int id) const
{
    if (const auto* box = item<QCheckBox>(id))
        return box->checkState() == Qt::Checked;
    const auto* button = item<QAbstractButton>(id);
    return button && button->isChecked();
}

std::vector<QAbstractButton*> YDialog::groupFrom(int firstId) const
{
    std::vector<QAbstractButton*> buttons;
    const auto first = std::ranges::find(m_items, firstId, &Item::id);
    for (auto member = first; member != m_items.end() && (member == first || !member->startsGroup); ++member) {
        if (auto* button = qobject_cast<QAbstractButton*>(member->control))
            buttons.push_back(button);
    }
    return buttons;
}

void YDialog::SetGroupCheckState(int firstId, int mask)
{
    for (QAbstractButton* button : groupFrom(firstId)) {
        button->setChecked((mask & 1) != 0);
        mask >>= 1;
    }
}

int YDialog::GetGroupCheckState(int firstId) const
{
    int mask = 0;
    int bit = 1;
    for (const QAbstractButton* button : groupFrom(firstId)) {
        mask |= button->isChecked() ? bit : 0;
        bit <<= 1;
    }
    return mask;
}

void YDialog::SetGroupRadioState(int firstId, int index)
{
    for (QAbstractButton* button : groupFrom(firstId)) {
        // An exclusive group would refuse to be left without a checked button.
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        const bool checked = index-- == 0;
        if (exclusive)
            group->setExclusive(checked);
        button->setChecked(checked);
        if (exclusive)
            group->setExclusive(true);
    }
}

int YDialog::GetGroupRadioState(int firstId) const
{
    const std::vector<QAbstractButton*> buttons = groupFrom(firstId);
    const auto checked = std::ranges::find_if(buttons, &QAbstractButton::isChecked);
    return checked == buttons.end() ? -1 : static_cast<int>(checked - buttons.begin());
}

} // namespace zek

#include "plugins/config_editor/close/close_dialogs.h"

#include "console_framework/ui/dialogs/verify_dlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zek::cfgedit {

namespace {

const QString closeCaption = "VORAN Close Configuration";

QPushButton* addButton(QBoxLayout* row, QDialog* dialog, const QString& text, const QString& name)
{
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(name);
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

class CloseDialogs : public CloseUi {
public:
    CloseDialogs(QWidget* parent, ConfirmConversion confirmConversion)
        : m_parent(parent), m_confirmConversion(std::move(confirmConversion))
    {
    }

    bool confirmFunctions(const QString& explanation, const QStringList& functions) override
    {
        return cFunctionListDlg(m_parent, explanation, functions).exec() == QDialog::Accepted;
    }
    SendChoice askSendOrSave(bool canContinue) override
    {
        cSendOrSaveDlg dialog(m_parent, canContinue);
        dialog.exec();
        return dialog.resultCode();
    }
    SendFailedChoice askAfterFailedSend() override
    {
        cSendFailedDlg dialog(nullptr);
        dialog.exec();
        return dialog.resultCode();
    }
    bool confirmDiscard() override
    {
        keelson::cVerifyDlg dialog("Are you sure you want to discard all of the changes you made since you started "
                                   "editing the configuration?",
                                   "Continue", "Discard", m_parent);
        return dialog.DoModal() == keelson::SecondButton;
    }
    SaveResult askSaveName(const SaveRequest& request) override
    {
        const QDir folder(request.folder);
        QStringList paths;
        for (const QString& name : folder.entryList({"*.vrs"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            paths << folder.filePath(name);
        cSaveConfigDlg dialog(m_parent, request, savedConfigurationNames(paths), m_confirmConversion);
        dialog.exec();
        return dialog.result();
    }

private:
    QWidget* m_parent;
    ConfirmConversion m_confirmConversion;
};

} // namespace

cFunctionListDlg::cFunctionListDlg(QWidget* parent, const QString& explanation, const QStringList& functions)
    : QDialog(parent)
{
    setObjectName("functionListDialog");
    setWindowTitle(closeCaption);
    auto* layout = new QVBoxLayout(this);
    QLabel* text = wrappedLabel(explanation, this);
    text->setObjectName("explanation");
    layout->addWidget(text);
    auto* list = new QPlainTextEdit(functions.join("\r\n"), this);
    list->setObjectName("functions");
    list->setReadOnly(true);
    list->setMinimumSize(360, 140);
    layout->addWidget(list, 1);
    layout->addWidget(wrappedLabel("You may return to the configuration process by selecting Cancel.", this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ok");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

cSendOrSaveDlg::cSendOrSaveDlg(QWidget* parent, bool canContinue) : QDialog(parent), m_canContinue(canContinue)
{
    setObjectName("sendOrSaveDialog");
    setWindowTitle(closeCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel("Do you wish to send your new configuration to the IED?", this));
    auto* row = new QHBoxLayout;
    QPushButton* send = addButton(row, this, "Yes, send now", "sendNow");
    send->setDefault(true);
    QPushButton* save = addButton(row, this, "No, save in file", "saveInFile");
    QPushButton* keepEditing = addButton(row, this, "No, continue editing", "continueEditing");
    QPushButton* abandon = addButton(row, this, "No, abandon changes", "abandon");
    keepEditing->setEnabled(canContinue);
    connect(send, &QPushButton::clicked, this, [this] { finish(SendChoice::SendNow); });
    connect(save, &QPushButton::clicked, this, [this] { finish(SendChoice::SaveInFile); });
    connect(keepEditing, &QPushButton::clicked, this, [this] { finish(SendChoice::ContinueEditing); });
    connect(abandon, &QPushButton::clicked, this, [this] { finish(SendChoice::Abandon); });
    layout->addLayout(row);
}

void cSendOrSaveDlg::finish(SendChoice code)
{
    m_code = code;
    if (code == SendChoice::SendNow)
        QDialog::accept();
    else
        QDialog::reject();
}

void cSendOrSaveDlg::reject()
{
    // Escape and the close box go back to editing, where that is allowed.
    if (m_canContinue)
        finish(SendChoice::ContinueEditing);
}

cSendFailedDlg::cSendFailedDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("sendFailedDialog");
    setWindowTitle(closeCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrappedLabel("An error has occurred in sending your configuration to the IED.  Would you like "
                                   "to save it to your hard drive instead?",
                                   this));
    auto* row = new QHBoxLayout;
    QPushButton* retry = addButton(row, this, "Retry Send", "retrySend");
    QPushButton* save = addButton(row, this, "Yes, save in file", "saveInFile");
    QPushButton* abandon = addButton(row, this, "No, Abandon", "abandon");
    save->setDefault(true);
    connect(retry, &QPushButton::clicked, this, [this] { finish(SendFailedChoice::Retry); });
    connect(save, &QPushButton::clicked, this, [this] { finish(SendFailedChoice::SaveInFile); });
    connect(abandon, &QPushButton::clicked, this, [this] { finish(SendFailedChoice::Abandon); });
    layout->addLayout(row);
}

void cSendFailedDlg::finish(SendFailedChoice code)
{
    m_code = code;
    if (code == SendFailedChoice::SaveInFile)
        QDialog::accept();
    else
        QDialog::reject();
}

void cSendFailedDlg::reject()
{
    finish(SendFailedChoice::Abandon);
}

cSaveConfigDlg::cSaveConfigDlg(QWidget* parent, const SaveRequest& request, const QStringList& existingNames,
                               ConfirmConversion confirmConversion)
    : QDialog(parent), m_request(request), m_confirmConversion(std::move(confirmConversion)),
      m_name(new QLineEdit(this)), m_existing(new QListWidget(this)), m_ok(new QPushButton("OK", this))
{
    setObjectName("saveConfigDialog");
    setWindowTitle(closeCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Please enter a name for the new configuration.  ", this));
    m_name->setObjectName("name");
    if (request.maxLength > 0)
        m_name->setMaxLength(request.maxLength);
    m_name->setText(request.initialName);
    m_name->selectAll();
    layout->addWidget(m_name);
    m_existing->setObjectName("existing");
    m_existing->setFlow(QListView::TopToBottom);
    m_existing->setWrapping(true);
    m_existing->setGridSize(QSize(180, m_existing->fontMetrics().height() + 4));
    m_existing->setMinimumSize(380, 140);
    m_existing->addItems(existingNames);
    layout->addWidget(m_existing, 1);
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(new QLabel("Save file as settings version ", this));
    auto* version = new QLabel(QString::number(request.settingsVersion), this);
    version->setObjectName("version");
    versionRow->addWidget(version);
    versionRow->addStretch();
    layout->addLayout(versionRow);

    auto* row = new QHBoxLayout;
    m_ok->setObjectName("ok");
    m_ok->setDefault(true);
    row->addWidget(m_ok);
    QPushButton* keepEditing = addButton(row, this, "Continue &Editing", "continueEditing");
    QPushButton* exit = addButton(row, this, "E&xit without Saving", "exitWithoutSaving");
    keepEditing->setEnabled(request.canContinue);
    layout->addLayout(row);

    const auto chosen = [this](QListWidgetItem* item) {
        if (item)
            m_name->setText(item->text());
    };
    connect(m_existing, &QListWidget::itemClicked, this, chosen);
    connect(m_existing, &QListWidget::itemDoubleClicked, this, chosen);
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString& text) { m_ok->setEnabled(!text.isEmpty()); });
    m_ok->setEnabled(!m_name->text().isEmpty());
    connect(m_ok, &QPushButton::clicked, this, &cSaveConfigDlg::accept);
    connect(keepEditing, &QPushButton::clicked, this, &cSaveConfigDlg::reject);
    connect(exit, &QPushButton::clicked, this, [this] {
        m_code = SaveCode::ExitWithoutSaving;
        QDialog::reject();
    });
}

void cSaveConfigDlg::accept()
{
    const std::optional<QString> path = checkSaveTarget(m_request, m_name->text(), m_confirmConversion);
    if (!path)
        return;
    m_path = *path;
    m_code = SaveCode::Saved;
    QDialog::accept();
}

void cSaveConfigDlg::reject()
{
    // Escape, the close box and "Continue Editing" go back to editing only where that is allowed.
    if (!m_request.canContinue)
        return;
    m_code = m_request.fromFile ? SaveCode::ContinueEditing : SaveCode::ExitWithoutSaving;
    QDialog::reject();
}

std::unique_ptr<CloseUi> makeCloseDialogs(QWidget* parent, ConfirmConversion confirmConversion)
{
    return std::make_unique<CloseDialogs>(parent, std::move(confirmConversion));
}

} // namespace zek::cfgedit

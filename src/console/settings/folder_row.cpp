#include "console/settings/folder_row.h"

#include "console_framework/core/folders.h"
#include "platform/core/prompts.h"
#include "platform/ui/form.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zek::bridgedeck {

QWidget* folderRow(QLineEdit* field, const QString& browserTitle)
{
    auto* browse = named<QPushButton>(field->objectName() + "Browse", "Browse ...");
    browse->setAutoDefault(false);
    QObject::connect(browse, &QPushButton::clicked, field, [field, browserTitle] {
        const QString chosen = prompts::askPath(
            {.kind = prompts::FileRequest::Kind::Folder, .caption = browserTitle, .initialPath = field->text()});
        if (!chosen.isEmpty())
            field->setText(chosen);
    });

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(field, 1);
    layout->addWidget(browse);
    return row;
}

bool createFolder(const QString& path)
{
    return QDir::isAbsolutePath(path) && keelson::MKDIR_EX(path) == 0;
}

} // namespace zek::bridgedeck

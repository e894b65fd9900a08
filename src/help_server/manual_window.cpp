#include "manual_window.h"

#include "platform/core/desktop.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolBar>

namespace zek {
namespace {

constexpr int readableWidth = 900;
constexpr int readableHeight = 760;

/// A Markdown document has no title of its own; its first heading stands for one.
QString headingOf(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0)
            return block.text();
    }
    return {};
}

/// The guides' screenshots are wider than a window for reading, so each is shown at most as wide as the text.
class ManualBrowser : public QTextBrowser {
public:
    explicit ManualBrowser(QWidget* parent) : QTextBrowser(parent) {}

    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource)
            return resource;
        QImage image = resource.typeId() == QMetaType::QByteArray ? QImage::fromData(resource.toByteArray())
                                                                  : resource.value<QImage>();
        constexpr int widest = readableWidth - 80;
        if (image.width() > widest)
            image = image.scaledToWidth(widest, Qt::SmoothTransformation);
        return image.isNull() ? resource : QVariant(image);
    }
};

/// The name by which links reach a heading, as the places where the guides are read name it: "Reading the plot" is
/// "reading-the-plot".
QString anchorOf(const QString& heading)
{
    QString anchor;
    for (const QChar character : heading.toLower()) {
        if (character.isLetterOrNumber() || character == '-' || character == '_')
            anchor += character;
        else if (character == ' ')
            anchor += '-';
    }
    return anchor;
}

/// Markdown gives its headings no names, so that a link to one would lead nowhere.
void nameHeadings(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text().isEmpty())
            continue;
        QTextCursor heading(block);
        heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat named;
        named.setAnchor(true);
        named.setAnchorNames({anchorOf(block.text())});
        heading.mergeCharFormat(named);
    }
}

bool isSuiteDocument(const QUrl& address)
{
    return address.isLocalFile() && address.path().endsWith(".md", Qt::CaseInsensitive);
}

} // namespace

ManualWindow& ManualWindow::show(const QString& path)
{
    static QPointer<ManualWindow> window;
    if (!window)
        window = new ManualWindow;
    // Asked for from a dialog that holds the program, such as the About box, the manual holds it in turn, so that it
    // can be read; closing it gives the dialog back.
    QWidget* holding = QApplication::activeModalWidget();
    const Qt::WindowModality modality = holding && holding != window ? Qt::ApplicationModal : Qt::NonModal;
    if (window->windowModality() != modality) {
        window->hide();
        window->setWindowModality(modality);
    }
    window->open(QUrl::fromLocalFile(path));
    window->QMainWindow::show();
    window->raise();
    window->activateWindow();
    return *window;
}

ManualWindow::ManualWindow() : m_browser(new ManualBrowser(this))
{
    setObjectName("manualWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(readableWidth, readableHeight);

    m_browser->setObjectName("manualText");
    m_browser->setOpenLinks(false);
    m_browser->document()->setDocumentMargin(24);
    setCentralWidget(m_browser);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &ManualWindow::followLink);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& address) {
        nameHeadings(*m_browser->document());
        if (address.hasFragment())
            m_browser->scrollToAnchor(address.fragment());
        const QString title = headingOf(*m_browser->document());
        setWindowTitle(title.isEmpty() ? QStringLiteral("User Manual") : "User Manual - " + title);
    });

    auto* closing = new QAction("Close", this);
    closing->setShortcut(QKeySequence::Close);
    connect(closing, &QAction::triggered, this, &QWidget::close);
    addAction(closing);

    QToolBar* tools = addToolBar("Navigation");
    tools->setObjectName("manualTools");
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* back = tools->addAction("Back", m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    QAction* forward = tools->addAction("Forward", m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    tools->addAction("Contents", m_browser, &QTextBrowser::home);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

void ManualWindow::open(const QUrl& address)
{
    m_browser->setSource(address, QTextDocument::MarkdownResource);
}

/// The suite's documents open here; an address of the web or mail, or a file of another kind, goes to the desktop.
void ManualWindow::followLink(const QUrl& link)
{
    const QUrl address = m_browser->source().resolved(link);
    if (isSuiteDocument(address))
        open(address);
    else
        openWithDesktop(address.isLocalFile() ? address.toLocalFile() : address.toString());
}

} // namespace zek

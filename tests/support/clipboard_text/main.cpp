// clipboard_text: writes the text on the display's clipboard to standard output, as UTF-8 and unchanged.
#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // Tests ask the programs on their desktop what they show; this one is only their messenger.
    qunsetenv("QT_QPA_GENERIC_PLUGINS");
    const QGuiApplication application(argc, argv);
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    return std::fwrite(text.data(), 1, std::size_t(text.size()), stdout) == std::size_t(text.size()) ? 0 : 1;
}

// The tool bar of the views' commands, with the list of templates.
#pragma once

#include <QToolBar>

class QComboBox;
class QToolButton;

namespace zek {
class CommandRouter;
}

namespace zek::sarvex {

class CSarvexDoc;

class MainToolBar : public QToolBar {
    Q_OBJECT

public:
    MainToolBar(CSarvexDoc& document, CommandRouter& router, QWidget* parent);

    /// The template manager fills it; only the user's choice applies a template.
    QComboBox* templateCombo() const { return m_templates; }
    void ApplySelectedTemplate();
    void showGraphCountMenu();
    /// Names the active record's product, its default template and the devices that the current template needs.
    QString templateToolTip() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSarvexDoc& m_document;
    QComboBox* m_templates;
    QToolButton* m_graphCountButton = nullptr;
};

} // namespace zek::sarvex

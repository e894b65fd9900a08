// The base of modal dialogs whose controls are reached by number.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zek {

class YGraphics;

/// A subclass builds its controls in its constructor, fills them in `OnInitDialog` and reads them in `OnOK`. The
/// `add` operations append labelled rows to a form above OK and Cancel; for another arrangement pass a layout of your
/// own to `addRow` and make its controls known with `registerItem`. A control's object name is its number.
///
/// An operation on a number that has no fitting control does nothing and answers -1, false or an empty text.
class YDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int OkId = 1;
    static constexpr int CancelId = 2;
    /// As an index: at the end.
    static constexpr int Append = -1;

    explicit YDialog(const QString& caption, QWidget* parent = nullptr);
    ~YDialog() override;

    /// Runs the dialog; true when it ended with OK.
    bool DoModal() { return exec() == Accepted; }
    /// Asks a yes-or-no question; true for yes.
    static bool showConfirmDialog(const QString& text, const QString& caption);
    static int getInstanceCount();

    // Building

    /// The rows up to `endSection` go into a titled box.
    void beginSection(const QString& title);
    void endSection();
    /// The rows and sections from here on stand to the right of those before.
    void beginColumn();
    /// `suffix` follows the box: a unit, or the valid range.
    QLineEdit* addEdit(int id, const QString& label, const QString& suffix = {});
    QPlainTextEdit* addTextEdit(int id, const QString& label);
    QComboBox* addComboBox(int id, const QString& label, const QStringList& items = {});
    QListWidget* addListBox(int id, const QString& label = {});
    void addCheckBox(int id, const QString& text) { addCheckGroup(id, {text}); }
    /// The buttons are numbered upward from `firstId` and form one group.
    void addCheckGroup(int firstId, const QStringList& texts);
    void addRadioGroup(int firstId, const QStringList& texts);
    QPushButton* addButton(int id, const QString& text, std::function<void()> onClick);
    /// A swatch and a button that opens the colour chooser; see `setItemColor`.
    void addColorChooser(int swatchId, int buttonId, const QString& label, const QString& buttonText = "Change");
    void addRow(const QString& label, QWidget* field);
    void addRow(const QString& label, QLayout* field);
    /// A group runs from a control that starts one up to the next that does, in the order of registering.
    void registerItem(int id, QWidget* control, bool startsGroup = true);
    QDialogButtonBox& buttonBox() const { return *m_buttons; }

    // Controls

    template <typename Control = QWidget>
    Control* item(int id) const
    {
        return qobject_cast<Control*>(findItem(id));
    }
    void setItemText(int id, const QString& text);
    QString getItemText(int id) const;
    void setItemColor(int id, const QColor& color);
    QColor getItemColor(int id) const;
    void setItemEnabled(int id, bool enabled);
    void setItemVisible(int id, bool visible);
    void setItemChecked(int id, bool checked);
    bool isItemChecked(int id) const;

    /// Bit 0 of the mask is the button `firstId`, bit 1 the next of its group, and so on.
    void SetGroupCheckState(int firstId, int mask);
    int GetGroupCheckState(int firstId) const;
    void SetGroupRadioState(int firstId, int index);
    int GetGroupRadioState(int firstId) const;

    void ListInsertItem(int id, int index, const QString& text);
    void ListAddItems(int id, const QStringList& texts);
    void ListDeleteItem(int id, int index);
    void ListDeleteAll(int id);
    /// By the whole text, in any case.
    int ListFindItem(int id, const QString& text) const;
    int ListGetCount(int id) const;
    int ListGetSelection(int id) const;
    void ListSetSelection(int id, int index);
    /// Replaces the item and selects it.
    void ListSetItem(int id, int index, const QString& text);
    QString ListGetItem(int id, int index) const;
    /// In rising order.
    std::vector<int> ListGetSelItems(int id) const;

    void ComboInsertItem(int id, int index, const QString& text);
    void ComboAddItems(int id, const QStringList& texts);
    void ComboDeleteAll(int id);
    void ComboSetSelection(int id, int index);
    int ComboGetSelection(int id) const;

    void setVisible(bool visible) override;
    /// Runs `OnOK`.
    void accept() override;

    /// Whether the field holds a text that is no number, blanks around it aside (an emptied field holds none): then
    /// it says so, naming the field, and gives it the focus with the typing kept, so that OK can leave all as it was.
    bool refusesNumberText(int id);

protected:
    /// Runs once, before the dialog first shows.
    virtual void OnInitDialog() {}
    /// Closes the dialog; an override that refuses the input does not call it.
    virtual void OnOK();
    /// Draws on the dialog's background.
    virtual void paint(YGraphics& /*g*/) {}
    void paintEvent(QPaintEvent* event) override;

    /// The text before a control made by one of the `add` operations.
    QString getItemLabel(int id) const;

private:
    struct Item {
        int id;
        QWidget* control;
        bool startsGroup;
        QString label = {};
    };

    QWidget* findItem(int id) const;
    QPushButton* makeButton(int id, const QString& text, std::function<void()> onClick);
    void moveButtonsToEndOfTabOrder();
    std::vector<QAbstractButton*> groupFrom(int firstId) const;
    void addField(int id, const QString& label, QWidget* control, QWidget* trailer = nullptr);
    template <typename Button>
    void addButtonGroup(int firstId, const QStringList& texts);

    std::vector<Item> m_items;
    QHBoxLayout* m_columns;
    QFormLayout* m_mainForm;
    QFormLayout* m_form; ///< Where the next row goes.
    QDialogButtonBox* m_buttons;
    bool m_initialized = false;
};

} // namespace zek

// Binds the controls of a dialog or page to fields, with checks that stop at the first bad one.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QWidget;

namespace zek {

/// Fields are borrowed and must outlive the form. Bindings and checks run in the order in which they were added.
///
///     m_form.bindText(named<QLineEdit>("name"), m_name, 20);
///     m_form.bindNumber(precisionEdit, m_precision, 0, 8);
///     layout->addWidget(m_form.okCancelButtons(this));
///     m_form.fill();
class Form : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Each gives the control back, for its layout.
    QLineEdit* bindText(QLineEdit* edit, QString& field, int maximumLength = 32767);
    /// A check box, or a radio button by itself.
    QAbstractButton* bindCheck(QAbstractButton* button, bool& field);
    QComboBox* bindText(QComboBox* combo, QString& field);
    /// The field, an integer or enumeration, is the item's index.
    template <typename T>
    QComboBox* bindIndex(QComboBox* combo, T& field)
    {
        bindIndexOf(combo, getter<int>(field), setter<int>(field));
        return combo;
    }
    /// The field is the id of the checked button, or -1.
    template <typename T>
    QButtonGroup* bindChoice(QButtonGroup* group, T& field)
    {
        bindChoiceOf(group, getter<int>(field), setter<int>(field));
        return group;
    }
    template <typename T>
    requires std::is_arithmetic_v<T> QLineEdit* bindNumber(QLineEdit* edit, T& field,
                                                           double minimum = double(std::numeric_limits<T>::lowest()),
                                                           double maximum = double(std::numeric_limits<T>::max()))
    {
        bindNumberOf(edit, getter<double>(field), setter<double>(field),
                     {minimum, maximum, std::integral<T>, std::numeric_limits<T>::digits10});
        return edit;
    }
    /// A check of the caller's own, which reads the controls and gives a complaint, or an empty text when all is well.
    void check(QWidget* control, std::function<QString()> complaint);
    /// The bound controls, by object name, that `owner` does not hold on screen, and the button groups that hold
    /// none of its buttons: each a field that the user can neither see nor change. Empty when every field is placed.
    QStringList unplacedControls(const QWidget& owner) const;
    /// The caption of the box that tells of a complaint: the title of the dialog or page that the form fills.
    void setCaption(const QString& caption) { m_caption = caption; }
    /// A check, in its turn among the others, that the number in the edit lies from `minimum` to `maximum`; outside,
    /// or when it is no number, the complaint is the caller's text.
    void checkRange(QLineEdit* edit, double minimum, double maximum, const QString& complaint);

    /// Gives the control a number by which code that knows the form's layout finds it; gives the control back.
    template <typename Control>
    Control* identify(int id, Control* control)
    {
        m_controls[id] = control;
        return control;
    }
    /// Null when no control has the number, or it has gone.
    QWidget* control(int id) const;
    int idOf(const QWidget* control) const;

    /// Fields to controls. The form is then not modified.
    void fill();
    /// Controls to fields. At the first bad control it tells the user, gives that control the focus and changes no
    /// field. Disabled controls are not checked, and a bad one keeps its field.
    bool commit();
    /// Controls to fields without a word, for keeping what was typed where nobody can be asked: a control that does
    /// not pass its checks keeps its field where it can.
    void store();
    /// The checks of one control, as when the focus leaves it: tells the user of the first complaint and gives the
    /// control the focus back. A check that comes while a complaint is shown does nothing and passes.
    bool checkControl(QWidget* control);
    bool isModified() const { return m_modified; }

    /// OK commits and accepts; Cancel rejects.
    QDialogButtonBox* okCancelButtons(QDialog* dialog);

signals:
    void modified();

private:
    struct Binding {
        QWidget* control = nullptr;
        std::function<void()> fill;
        std::function<void()> store;
        std::function<QString()> complaint;
        QButtonGroup* group = nullptr; ///< for a choice among radio buttons, which has no control of its own
    };
    struct NumberRule {
        double minimum;
        double maximum;
        bool isInteger;
        int significantDigits;

        QString toText(double value) const;
        QString complaint(const QString& text) const;
    };

    template <typename As, typename T>
    static std::function<As()> getter(T& field)
    {
        return [&field] { return static_cast<As>(field); };
    }
    template <typename As, typename T>
    static std::function<void(As)> setter(T& field)
    {
        return [&field](As value) { field = static_cast<T>(value); };
    }

    void bindIndexOf(QComboBox* combo, std::function<int()> get, std::function<void(int)> set);
    void bindChoiceOf(QButtonGroup* group, std::function<int()> get, std::function<void(int)> set);
    void bindNumberOf(QLineEdit* edit, std::function<double()> get, std::function<void(double)> set, NumberRule rule);
    void noteChange();
    /// Tells of the complaint and hands the focus to the control.
    void complain(const Binding& binding, const QString& complaint);

    std::vector<Binding> m_bindings;
    std::map<int, QPointer<QWidget>> m_controls;
    bool m_filling = false;
    bool m_complaining = false;
    bool m_modified = false;
    QString m_caption;
};

/// A new control with the object name by which tests and screen readers find it; a layout takes it over.
template <typename Control, typename... Args>
Control* named(const QString& objectName, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(objectName);
    return control;
}

} // namespace zek

// Moves and stretches the controls of a form that is laid out by position.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace zek::keelson {

/// What a child does when its form changes size; the flags combine.
enum ResizeRule : unsigned {
    MoveWithRight = 0x01,
    StretchToRight = 0x02,
    MoveWithBottom = 0x04,
    StretchToBottom = 0x08,
    StretchToMiddle = 0x10,
    FillRightHalf = 0x20,
    MoveWithMiddle = 0x40,
};

/// The directions in which a form follows its window, down to the minimum size, before it scrolls.
enum ResizeMode : unsigned { KeepDesignSize = 0, FollowWidth = 0x1, FollowHeight = 0x2 };

class cFormResize {
public:
    /// The form's present size is its design size, in which the rules are measured.
    void SetParent(QWidget& form, unsigned mode);
    void SetMinSizeNoScroll(QSize size) { m_minimumSize = size; }

    /// By object name, which is looked up again at each move. False when unbound or without that child.
    bool AddChildID(const QString& name, unsigned rules);
    bool AddChildWnd(QWidget* child, unsigned rules);

    /// For the form's resize handler.
    void MoveChildren();

private:
    struct sChildRules {
        unsigned flags;
        QRect designed;
        QPointer<QWidget> child;
        QString name;
    };

    QRect placeFor(const sChildRules& rule, QRect present, QSize formSize) const;

    QPointer<QWidget> m_form;
    QSize m_designSize;
    QSize m_minimumSize{0, 0};
    unsigned m_mode = KeepDesignSize;
    std::vector<sChildRules> m_rules;
};

} // namespace zek::keelson

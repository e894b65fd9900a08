#include "console_framework/ui/controls/form_resize.h"

namespace zek::keelson {

void cFormResize::SetParent(QWidget& form, unsigned mode)
{
    m_form = &form;
    m_designSize = form.size();
    m_mode = mode;
}

bool cFormResize::AddChildID(const QString& name, unsigned rules)
{
    const QWidget* child = m_form ? m_form->findChild<QWidget*>(name) : nullptr;
    if (!child)
        return false;
    m_rules.push_back({rules, child->geometry(), nullptr, name});
    return true;
}

bool cFormResize::AddChildWnd(QWidget* child, unsigned rules)
{
    if (!m_form || !child)
        return false;
    m_rules.push_back({rules, child->geometry(), child, {}});
    return true;
}

void cFormResize::MoveChildren()
{
    if (!m_form)
        return;

    const bool followsWidth = m_mode & FollowWidth;
    const bool followsHeight = m_mode & FollowHeight;
    const QSize size = m_form->size().expandedTo(
        {followsWidth ? m_minimumSize.width() : 0, followsHeight ? m_minimumSize.height() : 0});

    for (const sChildRules& rule : m_rules) {
        QWidget* child = rule.name.isEmpty() ? rule.child.data() : m_form->findChild<QWidget*>(rule.name);
        if (child)
            child->setGeometry(placeFor(rule, child->geometry(), size));
    }

    // The scroll area around a form scrolls once the form has reached its minimum size.
    if (m_mode != KeepDesignSize) {
        m_form->setMinimumSize((followsWidth ? m_minimumSize : m_designSize).width(),
                               (followsHeight ? m_minimumSize : m_designSize).height());
    }
}

QRect cFormResize::placeFor(const sChildRules& rule, QRect present, QSize formSize) const
{
    const QSize growth = formSize - m_designSize;
    const int middleShift = formSize.width() / 2 - m_designSize.width() / 2;
    const QRect& designed = rule.designed;

    QRect place = present;
    if (rule.flags & MoveWithRight)
        place.moveLeft(designed.left() + growth.width());
    if (rule.flags & StretchToRight)
        place.setRight(designed.right() + growth.width());
    if (rule.flags & StretchToMiddle)
        place.setRight(designed.right() + middleShift);
    if (rule.flags & FillRightHalf) {
        place.setLeft(designed.left() + middleShift);
        place.setRight(designed.right() + growth.width());
    }
    if (rule.flags & MoveWithMiddle)
        place.moveLeft(designed.left() + middleShift + designed.width() / 2 - place.width() / 2);
    if (rule.flags & MoveWithBottom)
        place.moveTop(designed.top() + growth.height());
    if (rule.flags & StretchToBottom)
        place.setBottom(designed.bottom() + growth.height());
    return {place.topLeft(), place.size().expandedTo({0, 0})};
}

} // namespace zek::keelson

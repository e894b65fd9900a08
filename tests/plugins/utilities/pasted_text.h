// What a utility page keeps and says when text that a recorder cannot hold is pasted into one of its fields.
#pragma once

#include "support/sandbox.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace zek::toolhall::test_support {

/// Pastes `text` over the field's contents as a user would. The field keeps `kept`, and one box with `caption` names
/// what was not taken.
inline void expectPasteTakenOut(QLineEdit& field, const QString& text, const QString& kept, const QString& caption,
                                const QString& notTaken)
{
    auto& messages = zek::test::sandbox().prompts.messages;
    messages.clear();
    field.clear();
    field.insert(text);
    emit field.textEdited(field.text());
    EXPECT_EQ(field.text(), kept);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, caption);
    EXPECT_TRUE(messages[0].text.endsWith("Not taken: " + notTaken)) << messages[0].text.toStdString();
}

} // namespace zek::toolhall::test_support

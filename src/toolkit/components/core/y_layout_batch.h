// Puts off the layouts that adding and removing components cause, so that many changes cost one.
#pragma once

namespace zek {

class YComponent;

/// Batches nest; when the outermost ends, each affected component is laid out once.
class YLayoutBatch {
public:
    YLayoutBatch();
    ~YLayoutBatch();

    YLayoutBatch(const YLayoutBatch&) = delete;
    YLayoutBatch& operator=(const YLayoutBatch&) = delete;

    /// Runs the component's `layoutAll` at the end of the batch, or now when there is none.
    static void layout(YComponent& component);
};

} // namespace zek

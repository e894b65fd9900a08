// What one test's pages kept through a lost link is no later test's: the store lives as long as the test program.
#pragma once

#include "plugins/utilities/kept_edits.h"

namespace zek::toolhall::test_support {

/// Held as a fixture's first member, so that it goes last, after the pages that may keep something as they close.
struct KeptEditsDrain {
    explicit KeptEditsDrain(QString device) : device(std::move(device)) {}
    ~KeptEditsDrain()
    {
        keelson::sIEDDef named;
        named.name = device;
        // Taken for any definition of the name: one that does not match drops them too.
        for (int page = int(UtilityPage::Identification); page <= int(UtilityPage::Cooperative); ++page)
            cKeptEdits::take(named, UtilityPage(page));
    }
    KeptEditsDrain(const KeptEditsDrain&) = delete;
    KeptEditsDrain& operator=(const KeptEditsDrain&) = delete;

    QString device;
};

} // namespace zek::toolhall::test_support

#include "plugins/continuous_manager/recording_list.h"

#include "console_framework/core/ied_def.h"
#include "plugins/continuous_manager/retention.h"
#include "plugins/record_list/local_records.h"
#include "plugins/record_list/record_tree.h"

namespace zek::longtape {

void listRecordings(stackroom::RecordTree& tree, const keelson::cIEDDef& device)
{
    // Any order will do: each file's place comes from its contents.
    const auto paths = device.GetSortedCDRFilesList(keelson::SortOrder::Descending, keelson::SortKey::Name);
    tree.beginListing(device.name);
    stackroom::listLocalFiles(tree, paths.value_or(QStringList()), managerCaption);
    tree.endListing();
}

} // namespace zek::longtape

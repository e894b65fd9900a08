#include "console_framework/ui/controls/edit_folder_name.h"

#include "console_framework/core/ied_def_data.h"

namespace zek::keelson {

cEditFolderName::cEditFolderName(QWidget* parent) : FilteredEdit(sIEDDef::maxFolderLength, parent) {}

bool cEditFolderName::accepts(QChar character, QStringView before) const
{
    if (character == u':')
        return before.size() == 1;
    // A separator may be doubled only at the start, as in the path of a network share.
    if (character == u'/' || character == u'\\')
        return before.size() < 2 || before.back() != character;
    return character.isLetterOrNumber() || QStringView(u" -_.").contains(character);
}

} // namespace zek::keelson

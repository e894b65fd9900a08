#include "console_framework/ui/controls/edit_phone_number.h"

#include "console_framework/core/ied_def_data.h"

namespace zek::keelson {

cEditPhoneNumber::cEditPhoneNumber(QWidget* parent) : FilteredEdit(sIEDDef::maxPhoneNumberLength, parent) {}

bool cEditPhoneNumber::accepts(QChar character, QStringView before) const
{
    // The only letters are those of "ext", in this order.
    if (character == u'x')
        return before.endsWith(u'e');
    if (character == u't')
        return before.endsWith(u"ex");
    return character.isSpace() || QStringView(u"0123456789()-.,*e").contains(character);
}

} // namespace zek::keelson

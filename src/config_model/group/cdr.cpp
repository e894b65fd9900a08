#include "config_model/group/cdr.h"

#include "config_model/filer/filer_section.h"

namespace zek::voran {

namespace {

CFilerEntry numberEntry()
{
    // The index of a header is its digits; one without any is taken as 0, like any other out of range.
    const auto read = [](CFiler& object, const QString& text, int) {
        const int index = parsedValue<int>(text).value_or(0);
        static_cast<CCDR&>(object).number = index >= 1 && index <= CCDR::perRecorder + 1 ? index - 1 : 0;
        return true;
    };
    const auto write = [](const CFiler& object, int, int) {
        return valueText(static_cast<const CCDR&>(object).number + 1);
    };
    return {headerIndex, Always, read, write};
}

} // namespace

const CFilerSection& CCDR::section()
{
    static const CFilerSection schema =
        CFilerSection("CDR_CHAN", CDRClass).addEntry(numberEntry()).LoadCfgType(&CCDR::inputIndex, "INP_INDEX");
    return schema;
}

} // namespace zek::voran

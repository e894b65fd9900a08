// The signals that an editor offers for the operands of a logic equation.
#pragma once

#include "relay_settings/model/relay_settings.h"
#include "relay_settings/model/zek_data.h"

#include <map>
#include <vector>

namespace zek::kdrv {

struct LogicInputItem {
    static constexpr short NotUsedState = 2;

    QString text;
    short state = 0; ///< 0 while the element that gives the signal is off
    int number = 0;  ///< what an operand stores
};

using LogicInputList = std::vector<LogicInputItem>;
/// Key k gives the item with the k-th smallest number.
using LogicInputMap = std::map<int, LogicInputItem>;

struct LogicInputs {
    LogicInputList list; ///< in the order in which an editor shows them
    LogicInputMap map;
};

LogicInputs drvLogicInputsOf(const CZEKData& group, const RelaySettings& relay, int version);
LogicInputs groupLogicInputsOf(const CZEKData& group, const RelaySettings& relay);

} // namespace zek::kdrv

#include "config_model/functions/logic_cfg.h"

#include "config_model/functions/base/voran_section.h"

namespace zek::voran {

namespace {

constexpr char invalidOperation[] = "INVALID";

} // namespace

const cVoranSection& cLogicCfg::section()
{
    static const cVoranSection schema = [] {
        cVoranSection section = startSection("LOGIC", classNumber, OpeningKeys::ElementAndDescription);
        for (int index = 0; index < inputCount; ++index) {
            const QString number = QString::number(index + 1);
            section.LoadCfgType(MemberPath(&cLogicCfg::inputs, index, &Input::inverted), "NOTINP" + number)
                .LoadCfgType(MemberPath(&cLogicCfg::inputs, index, &Input::source), "INPUT" + number);
            if (index < operationCount)
                section.LoadCfgType(MemberPath(&cLogicCfg::operations, index), "OPER" + number);
        }
        section.LoadCfgType(&cLogicCfg::assertDelay, "ASSERT_DLY")
            .LoadCfgType(&cLogicCfg::removeDelay, "REMOVE_DLY")
            .LoadCfgType(&cLogicCfg::activeAction, "ACTIVE_A")
            .LoadCfgType(&cLogicCfg::inactiveAction, "INACTIVE_A")
            .LoadCfgType(&cLogicCfg::activeText, "ACTIVE_STR")
            .LoadCfgType(&cLogicCfg::inactiveText, "INACTIVE_STR");
        declareMeterAndState(section, type_mask::logic);
        return section;
    }();
    return schema;
}

std::vector<FunctionReference*> cLogicCfg::references()
{
    std::vector<FunctionReference*> sources;
    for (Input& input : inputs)
        sources.push_back(&input.source);
    return sources;
}

QString cLogicCfg::GetOperStringByEnum(int operation)
{
    return IsValidOperationEnum(operation) ? OperStrings[operation] : invalidOperation;
}

QString cLogicCfg::GetIndexedOperString(int gate) const
{
    return gate >= 0 && gate < operationCount ? GetOperStringByEnum(operations[gate]) : invalidOperation;
}

bool cLogicCfg::IsValidInput(int index) const
{
    Verdicts verdicts;
    return index >= 0 && index < inputCount && isValidInput(index, verdicts);
}

bool cLogicCfg::IsValidOperation(int gate) const
{
    Verdicts verdicts;
    return gate < operationCount && isValidOperation(gate, verdicts);
}

bool cLogicCfg::isValidInput(int index, Verdicts& verdicts) const
{
    const CPhasor* source = inputs[index].source.function;
    const auto* logic = dynamic_cast<const cLogicCfg*>(source);
    if (!logic)
        return source && source->AreInputsDefined();

    // A function counts as undefined while it is being judged, which ends any loop made by editing.
    const auto [verdict, isNew] = verdicts.try_emplace(logic, false);
    if (isNew)
        verdict->second = logic->isValidOperation(operationCount - 1, verdicts);
    return verdict->second;
}

bool cLogicCfg::isValidOperation(int gate, Verdicts& verdicts) const
{
    if (gate < 0)
        return isValidInput(0, verdicts);

    const Operation operation = operations[gate];
    if (!IsValidOperationEnum(operation))
        return false;

    const bool usesA = operation != OnlyB && operation != NotB;
    const bool usesB = operation != OnlyA && operation != NotA;
    return (!usesA || isValidOperation(gate - 1, verdicts)) && (!usesB || isValidInput(gate + 1, verdicts));
}

} // namespace zek::voran

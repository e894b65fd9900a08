// A logic function: a chain of four gates over up to five states of other functions.
#pragma once

#include "config_model/fields/seconds_delay.h"
#include "config_model/functions/base/two_state_function.h"

#include <map>

namespace zek::voran {

class cLogicCfg : public FunctionOf<cLogicCfg, LogicClass, TwoStateFunction> {
public:
    static constexpr int inputCount = 5;
    static constexpr int operationCount = inputCount - 1;

    /// A is the result of the gate before (input 1 for the first gate), B the next input.
    enum Operation : int { And, Nand, Or, Nor, Xor, Xnor, OnlyA, OnlyB, NotA, NotB };
    static constexpr std::array<const char*, 10> OperStrings{"AND",  "NAND", "OR", "NOR",  "XOR",
                                                             "XNOR", "A",    "B",  "NOTA", "NOTB"};

    struct Input {
        crefState source;
        bool inverted = false;
    };

    cLogicCfg() : FunctionOf(type_mask::logic) {}

    static const cVoranSection& section();

    bool AreInputsDefined() const override { return IsValidOperation(operationCount - 1); }
    std::vector<FunctionReference*> references() override;

    static bool IsValidOperationEnum(int operation) { return operation >= And && operation <= NotB; }
    static QString GetOperStringByEnum(int operation);
    QString GetIndexedOperString(int gate) const;

    // Inputs and gates count from 0.
    bool IsValidInput(int index) const;
    /// Whether everything that the gate's result depends on is defined.
    bool IsValidOperation(int gate) const;

    std::array<Input, inputCount> inputs;
    std::array<Operation, operationCount> operations{OnlyA, OnlyA, OnlyA, OnlyA};
    cfSecondsDelay assertDelay{cfSecondsDelay::halfCycles};
    cfSecondsDelay removeDelay{cfSecondsDelay::halfCycles};

private:
    /// Each logic function is judged once a query, however many others it feeds.
    using Verdicts = std::map<const CPhasor*, bool>;

    bool isValidInput(int index, Verdicts& verdicts) const;
    bool isValidOperation(int gate, Verdicts& verdicts) const;
};

} // namespace zek::voran

#include "support/probe/probe_object.h"

#include <cstdlib>

namespace zek::test {
namespace {

using automation::Reply;
using automation::Type;

const automation::ClassRegistration registration("Test.Probe", automation::make<ProbeObject>);

} // namespace

ProbeObject::ProbeObject()
{
    addMethod(
        {1, "Repeat", {{"text"}, {"count", Type::Short}, {"repeated", Type::Text, true}}, [](const QVariantList& in) {
             return Reply{in[1], {in[0].toString().repeated(in[1].toInt())}};
         }});
    addMethod({2, "Die", {}, [](const QVariantList&) -> Reply { std::_Exit(3); }});
}

} // namespace zek::test

#include "support/probe/probe_object.h"

#include "platform/core/wait.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>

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
    // Seconds on the suite's clock: with the event loop running, as under a message box, or stopped.
    addMethod({3, "Wait", {{"seconds", Type::Short}}, [](const QVariantList& in) {
                   pause(std::chrono::seconds(in[0].toInt()));
                   return Reply{0};
               }});
    addMethod({4, "Freeze", {{"seconds", Type::Short}}, [](const QVariantList& in) {
                   std::this_thread::sleep_for(scaled(std::chrono::seconds(in[0].toInt())));
                   return Reply{0};
               }});
    // Busy all along, as when a large record is read, and the event loop does not run meanwhile.
    addMethod({5, "Work", {{"seconds", Type::Short}}, [](const QVariantList& in) {
                   const auto end = std::chrono::steady_clock::now() + scaled(std::chrono::seconds(in[0].toInt()));
                   volatile std::uint64_t sum = 0;
                   while (std::chrono::steady_clock::now() < end)
                       sum = sum + 1;
                   return Reply{0};
               }});
}

} // namespace zek::test

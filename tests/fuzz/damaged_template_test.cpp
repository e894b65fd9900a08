#include "fuzz/driver.h"
#include "fuzz/sample_template.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::test {
namespace {

TEST(Damaged, Template)
{
    sampleTemplate("Sound")->writeTo(sandbox().path("sound.tpl"));
    const QByteArray sound = contentsOf(sandbox().path("sound.tpl"));
    fuzz([&](Mutator& mutator) {
        try {
            const auto loaded = sarvex::Template::readFrom(sandbox().write("damaged.tpl", mutator.damageBinary(sound)));
            loaded->GetTemplateProductName();
            loaded->UsesListedChannel();
            Archive().writeObject(loaded.get());
        } catch (const ArchiveException&) {
            // That is how a template is refused.
        }
    });
}

} // namespace
} // namespace zek::test

#include "platform/core/archive.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::test {
namespace {

struct Link : Serializable {
    ZEK_DECLARE_CLASS()
    void Serialize(Archive& archive) override { archive.io(name, values, next); }

    QString name;
    std::vector<double> values;
    std::unique_ptr<Link> next;
};
ZEK_DEFINE_CLASS(Link, 2);

QByteArray stored(Link& link)
{
    Archive archive;
    archive.writeObject(&link);
    return archive.data();
}

TEST(Archive, NamesAClassOnceAndThenByItsNumber)
{
    Link link;
    link.name = "Ø";
    link.next = std::make_unique<Link>();
    EXPECT_EQ(stored(link).toHex(), "ffff020004004c696e6b"
                                    "01d80000"
                                    "0180"
                                    "000000"
                                    "0000");
}

TEST(Archive, LoadsWhatWasStoredAndRefusesEveryCutOfIt)
{
    Link link;
    link.values = {1.5, -2};
    link.next = std::make_unique<Link>();
    link.next->name = QString(300, 'x');
    const QByteArray bytes = stored(link);

    const auto loaded = Archive(bytes).readObject<Link>();
    EXPECT_EQ(loaded->values, link.values);
    EXPECT_EQ(loaded->next->name, link.next->name);
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(Archive(bytes.first(size)).readObject<Link>(), ArchiveException) << size;
}

TEST(Archive, RefusesHostileInput)
{
    const QByteArray head = "ffff020004004c696e6b";
    const QByteArray cases[] = {
        head + "00" + "ffff00286bee",                    // four billion values
        head + "ffffff00286bee",                         // a text as long
        head + "000000" + "0280",                        // an object's number for a class
        "ffff030004004c696e6b0000000000",                // another schema
        "ffff020004004e6f6e650000000000",                // an unknown class
        head + QByteArray("0000000180").repeated(50000), // endless nesting
    };
    for (const QByteArray& hex : cases)
        EXPECT_THROW(Archive(QByteArray::fromHex(hex)).readObject<Link>(), ArchiveException) << hex.left(40).data();
}

} // namespace
} // namespace zek::test

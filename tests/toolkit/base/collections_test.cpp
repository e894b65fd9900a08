#include "toolkit/base/values/y_array_buffer.h"
#include "toolkit/base/values/y_bit_set.h"
#include "toolkit/base/y_exception.h"
#include "toolkit/base/y_vector.h"

#include <gtest/gtest.h>

#include <limits>

namespace zek {
namespace {

TEST(YVectorTest, ReordersWithinItsBounds)
{
    int a = 0, b = 0, c = 0, stranger = 0;
    YVector<int> order{&a, &b, &c};
    EXPECT_FALSE(order.raise(&a));
    EXPECT_FALSE(order.lower(&c));
    EXPECT_FALSE(order.lower(&stranger));
    EXPECT_FALSE(order.mergeElement(&b));
    EXPECT_EQ(order.getElement(5), nullptr);

    EXPECT_TRUE(order.toTail(&a));
    EXPECT_TRUE(order.raise(&c));
    EXPECT_EQ(order, (YVector<int>{&c, &b, &a}));
}

TEST(YArrayBufferTest, GrowsAndCopiesItsElements)
{
    YArrayBuffer buffer(sizeof(int), 4);
    for (int value = 0; value < 5; ++value)
        buffer.addElement(&value);
    EXPECT_NE(buffer.elementAt(7), nullptr);
    EXPECT_EQ(buffer.elementAt(8), nullptr);

    const YArrayBuffer copied = buffer;
    buffer.removeAll();
    EXPECT_EQ(*static_cast<const int*>(copied.elementAt(4)), 4);
    EXPECT_THROW(buffer.setSize(std::numeric_limits<std::size_t>::max() / 2), YException);
}

TEST(YBitSetTest, FlagNumbersWrap)
{
    YBitSet bits;
    bits.set(33, true);
    EXPECT_EQ(bits.getBits(), 2);
}

} // namespace
} // namespace zek

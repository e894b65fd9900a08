#include "comm_server/keep_alive_filter.h"

#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace zek::skiffer {
namespace {

QByteArray frame(const char* code, const QByteArray& data)
{
    return code + QByteArray(1, char(data.size())) + '\0' + data;
}

TEST(KeepAliveFilter, RemovesExactlyTheKeepAlivesWhereverTheStreamIsCut)
{
    const QByteArray ping = frame("SYSTPING", "ab");
    const QByteArray lookalike = frame("SYSTPINE", "");
    const QByteArray carrier = frame("RCRDGREV", ping);
    const QByteArray stream = ping + lookalike + frame("SYSTPING", "") + carrier + ping + ping + lookalike;

    for (qsizetype first = 0; first <= stream.size(); ++first) {
        for (qsizetype second = first; second <= stream.size(); ++second) {
            KeepAliveFilter filter;
            QByteArray passed = filter.pass(stream.left(first));
            passed += filter.pass(stream.mid(first, second - first));
            passed += filter.pass(stream.mid(second));
            ASSERT_EQ(passed, QByteArray(lookalike + carrier + lookalike)) << first << ' ' << second;
        }
    }
}

TEST(KeepAliveFilter, HoldsBytesBackOnlyWhileTheyCouldStartAKeepAlive)
{
    KeepAliveFilter filter;
    EXPECT_EQ(filter.pass("SYST"), "");
    EXPECT_EQ(filter.heldBack(), "SYST");
    EXPECT_EQ(filter.pass("L"), "SYSTL");
    EXPECT_EQ(filter.pass("G"), "G");
    EXPECT_EQ(KeepAliveFilter().pass("RC"), "RC");
}

} // namespace
} // namespace zek::skiffer

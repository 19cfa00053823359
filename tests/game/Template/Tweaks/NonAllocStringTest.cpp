/*
 * Checks a text composer that is taken with Get, filled by chained Append calls and finished by
 * ToString, which returns a cached string and gives the composer back to a pool. The tests cover
 * formatting, reuse of equal texts, overlapping composers and a full cache.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Template/Tweaks/NonAllocString.h"

using Template::Tweaks::NonAllocString;

TEST(NonAllocStringTest, ComposesTextIntegersAndFloatsInOrder) {
    EXPECT_EQ(NonAllocString::Get().Append("Kills ").Append(12).Append(" / ").Append(-3).ToString(),
              "Kills 12 / -3");
    EXPECT_EQ(NonAllocString::Get().Append(1.5f).Append(" ").Append(2.0f).Append(" ").Append(0.1f).ToString(),
              "1.5 2 0.1");
    EXPECT_EQ(NonAllocString::Get().ToString(), "");
}

TEST(NonAllocStringTest, AnEqualTextIsServedFromTheCacheAndADifferentOneIsNot) {
    const std::string& first = NonAllocString::Get().Append("+").Append(45).ToString();
    // Split differently from the first text, "+4" and 5 instead of "+" and 45, to show that the
    // finished content decides the match, not the pieces.
    const std::string& again = NonAllocString::Get().Append("+4").Append(5).ToString();
    const std::string& other = NonAllocString::Get().Append("+").Append(46).ToString();
    EXPECT_EQ(&first, &again) << "equal content, same cached string";
    EXPECT_NE(&first, &other);
    EXPECT_EQ(first, "+45");
    EXPECT_EQ(other, "+46");
}

TEST(NonAllocStringTest, ComposersInUseAtOnceStaySeparateAndReturnToThePool) {
    NonAllocString& outer = NonAllocString::Get().Append("a");
    // The outer composer has not reached ToString yet, so it is still in use and Get must hand out
    // another.
    NonAllocString& inner = NonAllocString::Get().Append("b");
    ASSERT_NE(&outer, &inner);
    EXPECT_EQ(inner.ToString(), "b");
    EXPECT_EQ(outer.Append("c").ToString(), "ac");
    // Far more compositions than the pool holds composers: each ToString gives its composer back.
    for (int i = 0; i < 10 * static_cast<int>(NonAllocString::PoolSize); ++i)
        EXPECT_EQ(NonAllocString::Get().Append(i).ToString(), std::to_string(i));
}

TEST(NonAllocStringTest, TheOldestTextGivesWayWhenTheCacheIsFull) {
    const std::string& kept = NonAllocString::Get().Append("kept").ToString();
    // A copy is taken because the reference points into the cache, where CacheSize further
    // distinct texts are about to displace the entry.
    const std::string copy = kept;
    for (std::size_t i = 0; i < NonAllocString::CacheSize; ++i)
        NonAllocString::Get().Append("filler ").Append(static_cast<int>(i)).ToString();
    EXPECT_EQ(NonAllocString::Get().Append("kept").ToString(), copy) << "composed anew, with the same text";
}

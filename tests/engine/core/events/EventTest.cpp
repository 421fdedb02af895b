/*
 * Covers the engine's events, hooks and random generator. Event tests change the list of handlers
 * while a raise is running, or let an owner or scope end between raises, and then compare who was
 * called and how many remain. Hook tests follow one slot as it passes from one owner to another.
 * Random tests reseed and compare draws, the last one against a Mersenne Twister that must be
 * advanced in step.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/core/Event.h"
#include "engine/core/Hook.h"
#include "engine/core/Random.h"
#include "engine/core/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using EventTest = testsupport::EngineFixture;

TEST_F(EventTest, RaisesInOrderAndSkipsHandlersRemovedDuringTheRaise) {
    Event<int> e;
    std::vector<std::string> log;
    // Declared ahead of its handler so that the first handler can capture it and remove the second
    // while the raise is under way.
    Subscription second;
    e.Subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        second.Unsubscribe();
    });
    second = e.Subscribe([&](int) { log.push_back("second"); });
    e.Subscribe([&](int) {
        log.push_back("third");
        e.Subscribe([&](int) { log.push_back("late"); });  // joins from the next raise
    });
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "third"}));
    // Three joined, the second left and the late one was added during the raise, which makes three
    // again.
    EXPECT_EQ(e.Count(), 3u);
}

TEST_F(EventTest, OwnedHandlerIsDroppedOnceItsOwnerDiesAndScopedReleases) {
    Event<> e;
    int owned = 0, scoped = 0;
    auto* owner = GameObject::Create("owner");
    e.Subscribe(owner, [&] { ++owned; });
    {
        ScopedSubscription s = e.Subscribe([&] { ++scoped; });
        e.Raise();
    }
    // The scoped handler is already released at this point; destroying the owner is what must
    // silence the other one.
    Object::DestroyImmediate(owner);
    e.Raise();
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(scoped, 1);
    EXPECT_EQ(e.Count(), 0u);
}

TEST_F(EventTest, HookAnswersItsFallbackWithoutHandlerAndKeepsANewerHandlerOnALateUnbind) {
    Hook<bool(int)> hook;
    int first = 0, second = 0;
    EXPECT_FALSE(hook.Call(false, 3));
    // The address serves as the owner's key, and Unbind acts only if that key is the one currently
    // bound.
    hook.Bind(&first, [](int v) { return v > 2; });
    EXPECT_TRUE(hook.Call(false, 3));
    hook.Bind(&second, [](int) { return false; });
    hook.Unbind(&first);  // the first owner goes after the second took over
    EXPECT_TRUE(hook.IsBound());
    // The fallback is true, so false can only come from the second handler.
    EXPECT_FALSE(hook.Call(true, 3));
    hook.Unbind(&second);
    EXPECT_TRUE(hook.Call(true, 3));
}

TEST(RandomTest, SeededSequenceRepeatsAndRangesHoldTheirEnds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 3));
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 3), first[static_cast<size_t>(i)]);
    for (int v : first) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);  // the maximum is excluded
    }
    // An empty or reversed integer range answers its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    for (int i = 0; i < 200; ++i) {
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
}

// Seeded runs are replayed: the generator must keep the 64-bit Mersenne Twister's sequence, across
// reseeding, with spans that change between integer draws.
TEST(RandomTest, DrawsFollowTheSixtyFourBitMersenneTwister) {
    for (uint64_t seed : {0x9E3779B97F4A7C15ull, 5ull, 42ull}) {
        Random::InitState(seed);
        std::mt19937_64 reference(seed);
        auto next = [&](uint64_t span) {
            // Draws at or above the largest usable multiple of span are thrown away so that the
            // remainder is even. For span 7 that rejects just the top two 64-bit values. Each
            // rejection uses up a draw, so the generator must apply the same limit.
            uint64_t limit = UINT64_MAX - UINT64_MAX % span, v;
            do v = reference();
            while (v >= limit);
            return static_cast<int>(v % span);
        };
        for (int i = 0; i < 2000; ++i) {  // several twists of the 312-word state
            // Takes the top 24 bits and divides by 2^24 - 1, so both 0 and 1 can come out. ASSERT
            // stops at the first mismatch, as the two sequences may be out of step from there on.
            ASSERT_EQ(Random::Value(),
                      static_cast<float>(static_cast<double>(reference() >> 40) / double((1ull << 24) - 1)));
            ASSERT_EQ(Random::Range(0, 360), next(360));
            // The span is 4 - (-3) = 7, and the draw of 0 to 6 is shifted down by 3.
            ASSERT_EQ(Random::Range(-3, 4), next(7) - 3);
            ASSERT_EQ(Random::Range(0, 1 << 30), next(1u << 30));
        }
    }
}

}  // namespace

/*
 * Tests the animated exchanging algorithms next_permutation, reverse and random_shuffle, together
 * with the random source the shuffle draws from. The results are checked against the standard
 * library and glibc's rand( ), and the element assignments the picture records are compared with
 * expected logs. A further check confirms that arrows made during the calls are gone afterwards.
 */
#include "animate/exchangeanim.h"

#include "animate/animcase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

using lumo_test::Assignments;
using lumo_test::CPicture;
using lumo_test::CScratchCase;

// Turns the chars into a string for comparisons and failure messages.
std::string Text(const std::vector<char>& chars) {
    return std::string(chars.begin(), chars.end());
}

TEST(RandomSource, FollowsTheCLibraryFormulaFromTheSeed) {
    CRandomSource source;
    source.Seed(1);
    std::vector<int> numbers;
    numbers.reserve(5);
    for (int i = 0; i < 5; ++i)
        numbers.push_back(source.Next());
    EXPECT_EQ(numbers, (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

// Our glibc generator against the real rand( ) of this machine, seeds at the edges of the
// seeding arithmetic included: 0 (taken as 1), and seeds past 2^31, negative as glibc's word.
TEST(RandomSource, UnderGnuDrawsWhatGlibcsRandDraws) {
#ifndef __GLIBC__
    GTEST_SKIP() << "the C library here is not glibc";
#else
    for (const std::uint32_t seed :
         {0u, 1u, 2u, 42u, 127773u, 2147483647u, 2147483653u, 4294967295u}) {
        CRandomSource source;
        source.Seed(seed);
        std::srand(seed);
        std::vector<int> ours;
        std::vector<int> real;
        for (int i = 0; i < 400; ++i) {
            ours.push_back(source.Next(ELibrary::Gnu));
            // NOLINTNEXTLINE(cert-msc30-c,cert-msc50-cpp): the real rand( ) is the point
            real.push_back(std::rand());
        }
        EXPECT_EQ(ours, real) << "seed " << seed;
    }
    // A source that was never seeded must draw what rand( ) draws after srand(1).
    CRandomSource unseeded;
    std::srand(1);
    EXPECT_EQ(unseeded.Next(ELibrary::Gnu), std::rand()) << "unseeded is seeded with 1";
#endif
}

TEST(NextPermutation, FourCallsOnABCAndTheSelfExchangeOfTheFirst) {
    CScratchCase scratch;
    CPicture<char> v({'a', 'b', 'c'});
    const char* expected[] = {"acb", "bac", "bca", "cab"};
    for (int call = 0; call < 4; ++call) {
        const int frames = scratch.FrameCount();
        EXPECT_TRUE(anim_next_permutation(v.Begin(), v.End()));
        EXPECT_EQ(Text(v.Values()), expected[call]);
        if (call == 0) { // b and c exchanged, then the one-element suffix with itself
            // In this notation, "v[1]=c<v[2]" means slot 1 was assigned c from slot 2, and
            // "v[2]=b<-" means slot 2 was assigned a saved value. The final entry is the
            // one-element suffix reversed with itself.
            EXPECT_EQ(Assignments(scratch.Step(), {v.Column(scratch.Step())}, frames),
                      "v[1]=c<v[2] v[2]=b<- v[2]=b<-");
        }
    }
    EXPECT_EQ(scratch.Lines(true), 0) << "every arrow made for the calls is removed";
}

TEST(NextPermutation, LastPermutationTurnsIntoTheFirst) {
    CScratchCase scratch;
    // The last permutation wraps round: the call returns false and leaves the first, sorted order.
    CPicture<char> v({'c', 'b', 'a'});
    EXPECT_FALSE(anim_next_permutation(v.Begin(), v.End()));
    EXPECT_EQ(Text(v.Values()), "abc");
}

TEST(NextPermutation, AgreesWithTheLibraryOnRandomInputs) {
    std::mt19937 random(21);
    for (int n = 0; n <= 9; ++n) {
        for (int distinct : {2, 26}) {
            std::vector<char> values(static_cast<std::size_t>(n));
            for (char& c : values)
                c = char('a' + random() % unsigned(distinct));
            std::vector<char> expected = values;
            CScratchCase scratch;
            CPicture<char> v(values);
            // Three successive calls on the same vector must each match std::next_permutation,
            // including the return value, which is false on a wrap.
            for (int call = 0; call < 3; ++call) {
                const bool more = std::next_permutation(expected.begin(), expected.end());
                EXPECT_EQ(anim_next_permutation(v.Begin(), v.End()), more) << Text(values);
                EXPECT_EQ(v.Values(), expected) << Text(values) << " call " << call;
            }
        }
    }
}

struct ReverseCase {
    std::vector<char> values;
    const char* assignments;
};

TEST(Reverse, ExchangesFromBothEndsAndTheMiddleWithItself) {
    // An empty range exchanges nothing, two elements exchange once, and three exchange the ends
    // and then assign the middle from itself.
    for (const ReverseCase& c :
         {ReverseCase{{}, ""}, ReverseCase{{'a', 'b'}, "v[0]=b<v[1] v[1]=a<-"},
          ReverseCase{{'a', 'b', 'c'}, "v[0]=c<v[2] v[2]=a<- v[1]=b<-"}}) {
        CScratchCase scratch;
        CPicture<char> v(c.values);
        const int frames = scratch.FrameCount();
        anim_reverse(v.Begin(), v.End());
        EXPECT_EQ(Assignments(scratch.Step(), {v.Column(scratch.Step())}, frames), c.assignments);
    }
}

TEST(Reverse, AgreesWithTheLibraryOnRandomTexts) {
    std::mt19937 random(20);
    for (int n = 0; n <= 12; ++n) {
        // Reverse is run on CString elements, drawn from only 5 words, so equal neighbours occur.
        std::vector<CString> values;
        values.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i)
            values.push_back(CString::Formatted("w%u", unsigned(random() % 5)));
        CScratchCase scratch;
        CPicture<CString> v(values);
        anim_reverse(v.Begin(), v.End());
        std::reverse(values.begin(), values.end());
        EXPECT_EQ(v.Values(), values);
        EXPECT_EQ(scratch.Lines(true), 0);
    }
}

/// The exchanges the shuffle of `n` elements makes with the generator seeded `seed`: the
/// element at i - 1 with the one at Next() % i, for i = 2 .. n.
std::string ExpectedShuffle(std::vector<int> values, std::uint32_t seed) {
    CRandomSource source;
    source.Seed(seed);
    std::vector<std::string> log;
    // For i = 2 with Next() % 2 == 0, slot 1 takes slot 0's value and slot 0 takes the saved one.
    // When a equals b, only the restore is logged, so each i adds one or two entries.
    for (std::uint32_t i = 2; i <= values.size(); ++i) {
        const std::size_t a = i - 1;
        // The draw is made unsigned before the modulo so that the partner index is taken from a
        // non-negative number.
        const std::size_t b = std::uint32_t(source.Next()) % i;
        const int saved = values[a];
        if (a != b) {
            values[a] = values[b];
            log.push_back("v[" + std::to_string(a) + "]=" + std::to_string(values[a]) + "<v[" +
                          std::to_string(b) + "]");
        }
        values[b] = saved;
        log.push_back("v[" + std::to_string(b) + "]=" + std::to_string(saved) + "<-");
    }
    return lumo_test::Joined(log);
}

TEST(RandomShuffle, SixElementsMakeFiveExchangesWithPartnersChosenFromTheSeed) {
    const std::vector<int> values = {1, 2, 3, 4, 5, 6};
    for (std::uint32_t seed : {1u, 7u, 1965u}) {
        CScratchCase scratch;
        CPicture<int> v(values);
        // The shared RandomSource is reseeded before each run so that the animated shuffle and
        // ExpectedShuffle draw the same numbers.
        RandomSource().Seed(seed);
        const int frames = scratch.FrameCount();
        anim_random_shuffle(v.Begin(), v.End());
        EXPECT_EQ(Assignments(scratch.Step(), {v.Column(scratch.Step())}, frames),
                  ExpectedShuffle(values, seed));

        // The same numbers on plain storage make the same order, without any picture.
        std::vector<CDataValue<int>> storage(values.begin(), values.end());
        RandomSource().Seed(seed);
        const int before = scratch.FrameCount();
        anim_random_shuffle(storage.data(), storage.data() + storage.size());
        EXPECT_EQ(scratch.FrameCount(), before);
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(storage[i].m_value, v.Values()[i]);
    }
}

// With one element the loop starting at i = 2 never runs, so the only recorded lines are the
// arrows for argument and iterator copies, and all of them are hidden again afterwards.
TEST(RandomShuffle, OneElementOnlyMakesAndRemovesArgumentCopies) {
    CScratchCase scratch;
    CPicture<int> v({4});
    const int lines = scratch.Lines();
    anim_random_shuffle(v.Begin(), v.End());
    // The two parameters, the throw-away copy, the loop's two parameters and next, plus the
    // begin and end iterators passed in.
    EXPECT_EQ(scratch.Lines() - lines, 8);
    EXPECT_EQ(scratch.Lines(true), 0);
    EXPECT_EQ(v.Values(), std::vector<int>{4});
}

} // namespace

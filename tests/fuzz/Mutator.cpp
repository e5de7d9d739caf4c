/*
 * Makes an input by copying one seed and applying a few random mutations to it, then cutting the
 * result to a limit. Every choice is drawn from one generator whose start depends on the run's
 * seed and the input's index alone. The order and number of the draws therefore decide the bytes:
 * adding, removing or reordering a draw, a mutation or an edge value changes what an earlier
 * replay command makes.
 */
#include "tests/fuzz/Mutator.h"

#include <algorithm>
#include <cstring>

namespace
{
/// Inputs grow to this many times the largest seed at most, and at least to kSmallestLimit bytes.
constexpr size_t kGrowthLimit = 4;
constexpr size_t kSmallestLimit = 4096;
constexpr size_t kMostMutations = 8;
constexpr size_t kLongestRun = 64;

/// Sizes, counts and offsets at the edges where readers go wrong, written as 1, 2 or 4 bytes.
constexpr uint32_t kEdgeValues[] = {0,      1,       2,          3,          4,          7,          8,         15,
                                    16,     31,      32,         63,         64,         100,        127,       128,
                                    255,    256,     512,        1000,       1024,       4096,       0x7FFF,    0x8000,
                                    0xFFFF, 0x10000, 0x7FFFFFFE, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
constexpr size_t kValueWidths[] = {1, 2, 4};

// For one run seed, different indexes give different results: multiplying by an odd number, the
// exclusive or and the generator's step each map 64-bit values one to one.
uint64_t Mix(uint64_t a, uint64_t b)
{
    return CFuzzRandom(a ^ (b * 0x9E3779B97F4A7C15ULL)).Next();
}

// The position may equal the size, which appends the run.
void InsertBytes(Bytes& input, size_t at, std::span<const BYTE> run)
{
    input.insert(input.begin() + static_cast<ptrdiff_t>(at), run.begin(), run.end());
}
} // namespace

uint64_t CFuzzRandom::Next()
{
    // The state moves by a fixed step and the lines below scramble a copy of it. The unsigned
    // arithmetic is meant to wrap at 64 bits.
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Keeps views, not copies: the seeds and the words must outlive the mutator.
CMutator::CMutator(std::span<const Bytes> seeds, std::span<const std::string_view> words)
    : m_seeds(seeds), m_words(words)
{
    for (const Bytes& seed : seeds)
        m_largest = std::max(m_largest, seed.size());
}

Bytes CMutator::Make(uint64_t runSeed, uint64_t index) const
{
    CFuzzRandom random(Mix(runSeed, index));
    Bytes input = m_seeds.empty() ? Bytes() : m_seeds[random.Below(m_seeds.size())];
    const size_t mutations = 1 + random.Below(kMostMutations);
    for (size_t i = 0; i < mutations; ++i)
        MutateOnce(input, random);
    // Cuts but never lengthens. A largest seed of 500 bytes gives a limit of 4096, since 4 * 500
    // is less; one of 3000 gives 12000.
    input.resize(std::min(input.size(), std::max(kSmallestLimit, m_largest * kGrowthLimit)));
    return input;
}

void CMutator::MutateOnce(Bytes& input, CFuzzRandom& random) const
{
    enum EMutation
    {
        kFlipBit,
        kSetEdgeValue,
        kSetRandomByte,
        kInsertRun,
        kDeleteRun,
        kDuplicateRun,
        kTruncate,
        kSplice,
        kInsertWord,
        kMutationCount
    };
    // Without the extra, this is the index of an existing byte, so the input must not be empty.
    // With an extra of 1 it may also be the end, as a place to insert or cut.
    const auto at = [&](size_t extra = 0) { return random.Below(input.size() + extra); };
    const auto runLength = [&] { return 1 + random.Below(kLongestRun); };
    switch (static_cast<EMutation>(random.Below(kMutationCount)))
    {
    case kFlipBit:
        if (!input.empty())
            input[at()] ^= static_cast<BYTE>(1U << random.Below(CHAR_BIT));
        break;
    case kSetEdgeValue:
    {
        const size_t width = kValueWidths[random.Below(std::size(kValueWidths))];
        if (input.size() < width)
            break;
        const uint32_t value = kEdgeValues[random.Below(std::size(kEdgeValues))];
        // The last place must leave room for the whole width: 4 bytes in an input of 10 go to
        // offsets 0 to 6. A narrow width takes the low bytes, so 0x8000 in one byte writes 0.
        std::memcpy(&input[random.Below(input.size() - width + 1)], &value, width); // little-endian, as files are
        break;
    }
    case kSetRandomByte:
        if (!input.empty())
            input[at()] = static_cast<BYTE>(random.Next());
        break;
    case kInsertRun:
    {
        Bytes run(runLength());
        // Half of the runs repeat one byte and the others are random throughout.
        const bool repeated = random.OneIn(2);
        const auto first = static_cast<BYTE>(random.Next());
        for (BYTE& byte : run)
            byte = repeated ? first : static_cast<BYTE>(random.Next());
        InsertBytes(input, at(1), run);
        break;
    }
    case kDeleteRun:
        if (!input.empty())
        {
            const size_t from = at();
            const size_t count = std::min(runLength(), input.size() - from);
            input.erase(input.begin() + static_cast<ptrdiff_t>(from),
                        input.begin() + static_cast<ptrdiff_t>(from + count));
        }
        break;
    case kDuplicateRun:
        if (!input.empty())
        {
            const size_t from = at();
            const size_t count = std::min(runLength(), input.size() - from);
            // Copied out first, because a vector's insert may not be given a range of that same
            // vector.
            const Bytes run(input.begin() + static_cast<ptrdiff_t>(from),
                            input.begin() + static_cast<ptrdiff_t>(from + count));
            InsertBytes(input, at(1), run);
        }
        break;
    case kTruncate:
        input.resize(at(1));
        break;
    case kSplice:
        if (!m_seeds.empty())
        {
            const Bytes& other = m_seeds[random.Below(m_seeds.size())];
            // Keeps a head of the input and adds a tail of the other seed; either part may be
            // empty.
            input.resize(at(1));
            const size_t from = random.Below(other.size() + 1);
            input.insert(input.end(), other.begin() + static_cast<ptrdiff_t>(from), other.end());
        }
        break;
    case kInsertWord:
        if (!m_words.empty())
        {
            const std::string_view word = m_words[random.Below(m_words.size())];
            const std::span<const BYTE> run(reinterpret_cast<const BYTE*>(word.data()), word.size());
            const size_t where = at(1);
            // A word is written over only where it fits whole: 4 bytes at offset 7 of 10 would end
            // at 11, so they are inserted instead.
            if (random.OneIn(2) && where + run.size() <= input.size())
                std::ranges::copy(run, input.begin() + static_cast<ptrdiff_t>(where));
            else
                InsertBytes(input, where, run);
        }
        break;
    // Not drawn, as the draw stays below it; it is there as the number of mutations.
    case kMutationCount:
        break;
    }
}

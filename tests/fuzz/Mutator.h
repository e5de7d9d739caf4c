// Mutated inputs for the readers of outside data: each one made from the seeds by a numbered generator, so that a
// run's seed and an input's index make that input again on any machine.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<BYTE>;

/// A small generator of our own (splitmix64), so that the inputs do not depend on the standard library's
/// distributions.
class CFuzzRandom
{
public:
    explicit CFuzzRandom(uint64_t seed) : m_state(seed) {}

    uint64_t Next();
    /// From 0 to below `bound`; 0 for a bound of 0.
    size_t Below(size_t bound) { return bound ? static_cast<size_t>(Next() % bound) : 0; }
    bool OneIn(size_t chances) { return Below(chances) == 0; }

private:
    uint64_t m_state;
};

/// Makes inputs from seeds: bit flips, bytes and words set to values that sit on edges, runs inserted, deleted and
/// duplicated, truncation, and splices of two seeds. Readers of text may add words of their language, which are put
/// in and written over whole.
class CMutator
{
public:
    CMutator(std::span<const Bytes> seeds, std::span<const std::string_view> words = {});

    /// The input of that index in a run of that seed; the same arguments give the same bytes.
    Bytes Make(uint64_t runSeed, uint64_t index) const;

private:
    void MutateOnce(Bytes& input, CFuzzRandom& random) const;

    std::span<const Bytes> m_seeds;
    std::span<const std::string_view> m_words;
    size_t m_largest = 0;
};

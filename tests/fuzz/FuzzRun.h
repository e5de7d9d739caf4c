// Runs a reader of outside data over its seeds and over mutated inputs, and tells how to make a failing input again.
#pragma once

#include "tests/fuzz/Mutator.h"
#include "tests/support/ControlTest.h"

#include <functional>

/// The bytes of an input at the very end of their pages, followed by a page that cannot be touched, so that a
/// reader that reads past its input faults at once.
class CGuardedBytes
{
public:
    explicit CGuardedBytes(std::span<const BYTE> bytes);
    CGuardedBytes(const CGuardedBytes&) = delete;
    CGuardedBytes& operator=(const CGuardedBytes&) = delete;
    ~CGuardedBytes();

    std::span<const BYTE> Get() const { return {m_first, m_size}; }
    std::span<const std::byte> GetBytes() const { return {reinterpret_cast<const std::byte*>(m_first), m_size}; }

private:
    BYTE* m_block = nullptr;
    const BYTE* m_first = nullptr;
    size_t m_size = 0;
};

/// The seeds of a reader: the files of its folder of the corpus, which the test program holds as resources of the
/// type SEED_<READER>.
std::vector<Bytes> LoadCorpus(const wchar_t* reader);

/// Makes a file of an input's bytes for the readers of files; a failure fails the test.
void WriteInputFile(const CString& path, std::span<const BYTE> bytes);

/// What a reader is given to read, and what makes it fail.
struct SFuzzTarget
{
    const char* reader;
    std::span<const Bytes> seeds;
    /// Called once for each input: true when the reader took it, false when it refused it. It fails the test with
    /// an expectation for a wrong result; anything that it throws is a failure too.
    std::function<bool(std::span<const BYTE> input)> read;
    /// Words of the reader's language for the mutator.
    std::span<const std::string_view> words = {};
};

/// Gives the reader each seed as it stands, then VELA_FUZZ_COUNT inputs (300 unless set) of the run VELA_FUZZ_SEED,
/// from the index VELA_FUZZ_FIRST on. A fault, an input that runs over its time, a thrown exception or a failed
/// expectation prints the command that makes the input again.
void RunFuzz(const SFuzzTarget& target);

/// Every reader runs with a parent window, an application and a host, as in the library's own use.
class Fuzz : public CControlTest
{
};

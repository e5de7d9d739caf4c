/*
 * Turns a failed status code into an exception whose message is an English sentence ending in the
 * code's number, and raises it when a status is destroyed or overwritten unexamined.
 */
#include "services/Errors.h"

#include <utility>

namespace
{
const char* Describe(TeskErrorCode code)
{
    switch (code)
    {
    case kTeskSuccess:
        return "The operation succeeded";
    case kTeskAborted:
        return "The operation was cancelled";
    case kTeskBadArgument:
        return "The operation was given a value that it cannot use";
    case kTeskOutOfMemory:
        return "There is not enough memory";
    case kTeskMissingObject:
        return "Something that the operation needs is missing";
    case kTeskNoObjectReturned:
        return "The application did not supply what was asked for";
    case kTeskFileNotFound:
        return "The file could not be found";
    }
    return "The operation failed";
}
} // namespace

CQException::CQException(TeskErrorCode code)
    : m_code(code), m_message(std::string(Describe(code)) + " (error " + std::to_string(code) + ").")
{
}

void CQException::OutputDebug() const
{
    ::OutputDebugString(GetErrorMessage() + L'\n');
}

// Converting the source examines it, so only the copy can still raise.
CErrorAutoThrow::CErrorAutoThrow(const CErrorAutoThrow& other) : m_code(other) {}

CErrorAutoThrow& CErrorAutoThrow::operator=(const CErrorAutoThrow& other)
{
    if (this == &other)
        return *this;
    const TeskErrorCode code = other;
    // A failure held so far must surface before its code is overwritten.
    RaiseIfUnexamined();
    m_code = code;
    m_examined = false;
    return *this;
}

void CErrorAutoThrow::RaiseIfUnexamined() const
{
    // Marked before the throw, so a status raises a failure at most once. During unwinding it is
    // marked but not raised, as a second exception would end the program.
    if (m_code != kTeskSuccess && !std::exchange(m_examined, true) && std::uncaught_exceptions() == 0)
        throw CQException(m_code);
}

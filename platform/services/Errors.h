#pragma once

#include "framework/String.h"

#include <exception>
#include <string>

/// The outcome of an operation that can fail.
enum TeskErrorCode : int
{
    kTeskSuccess = 0,
    kTeskAborted = 100,     ///< by the user, through a status control
    kTeskBadArgument = 101, ///< or a bad state
    kTeskOutOfMemory = 102,
    kTeskMissingObject = 110, ///< or an unexpected failure passed on
    kTeskNoObjectReturned = 126,
    kTeskFileNotFound = 201,
};

/// The exception that a failed status raises, thrown by value. Its message, in English, names the code.
class VELA_PLATFORM_API CQException : public std::exception
{
public:
    explicit CQException(TeskErrorCode code);

    TeskErrorCode GetErrorCode() const { return m_code; }
    /// A sentence for the user.
    CString GetErrorMessage() const { return CString::FromUtf8(m_message); }
    /// Writes the message to the debugger.
    void OutputDebug() const;
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    TeskErrorCode m_code;
    std::string m_message;
};

/// A status that cannot be lost: a failure that nobody examined raises CQException when the status ends or is
/// overwritten, unless another exception is already unwinding. Comparing or converting it examines it; copying it
/// passes the duty on to the copy. Pass an examined failure on as its code, which makes a fresh status.
///
///     repository->SetBool(id, true);                        // raises on failure
///     if (image.Create(...).Failed()) ...                   // handled here
///     if (const TeskErrorCode code = Load()) return code;   // passed on
///     repository->GetBool(id, &value).Ignore();             // a failure does not matter
class VELA_PLATFORM_API CErrorAutoThrow
{
public:
    CErrorAutoThrow(TeskErrorCode code = kTeskSuccess) : m_code(code) {}
    CErrorAutoThrow(const CErrorAutoThrow& other);
    CErrorAutoThrow& operator=(const CErrorAutoThrow& other);
    ~CErrorAutoThrow() noexcept(false) { RaiseIfUnexamined(); }

    operator TeskErrorCode() const
    {
        m_examined = true;
        return m_code;
    }
    bool Succeeded() const { return *this == kTeskSuccess; }
    bool Failed() const { return !Succeeded(); }
    void Ignore() const { m_examined = true; }

private:
    void RaiseIfUnexamined() const;

    TeskErrorCode m_code;
    mutable bool m_examined = false;
};

// The framework's exceptions. They are thrown by value and caught by reference.
#pragma once

#include <stdexcept>

class CException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A window class, dialog control or other resource could not be had.
class CResourceException : public CException
{
public:
    CResourceException() : CException("A required resource is not available.") {}
};

/// Abandons an action about which the user has already been told.
class CUserException : public CException
{
public:
    CUserException() : CException("The action was abandoned.") {}
};

/// A caller broke an operation's contract, such as by a null or mismatched record.
class CInvalidArgException : public CException
{
public:
    CInvalidArgException() : CException("An invalid argument was given.") {}
};

[[noreturn]] inline void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}

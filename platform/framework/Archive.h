// Serialisation: objects as bytes, and back again.
#pragma once

#include "framework/Exception.h"
#include "framework/Object.h"
#include "framework/String.h"

#include <memory>
#include <streambuf>

class CArchiveException : public CException
{
public:
    using CException::CException;
};

/// Writes values to a stream, or reads them in the same order. Numbers take 32 bits, little-endian. Data that ends
/// early or names an unfit class, and a stream that takes no more, raise CArchiveException.
class VELA_PLATFORM_API CArchive
{
public:
    enum Mode
    {
        store,
        load
    };

    /// The stream is borrowed.
    CArchive(std::streambuf& stream, Mode mode) : m_stream(stream), m_mode(mode) {}

    bool IsStoring() const { return m_mode == store; }

    CArchive& operator<<(int value) { return Write(&value, sizeof value); }
    CArchive& operator<<(UINT value) { return Write(&value, sizeof value); }
    CArchive& operator<<(DWORD value) { return Write(&value, sizeof value); }
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(int& value) { return Read(&value, sizeof value); }
    CArchive& operator>>(UINT& value) { return Read(&value, sizeof value); }
    CArchive& operator>>(DWORD& value) { return Read(&value, sizeof value); }
    CArchive& operator>>(CString& text);

    /// The name and schema of the object's class, then the object.
    void WriteObject(CObject& object);
    /// Makes and loads what WriteObject wrote, which must be a DECLARE_SERIAL kind of T.
    template <class T>
    std::unique_ptr<T> ReadObject()
    {
        return std::unique_ptr<T>(static_cast<T*>(ReadObject(RUNTIME_CLASS(T)).release()));
    }

private:
    CArchive& Write(const void* bytes, size_t count);
    CArchive& Read(void* bytes, size_t count);
    std::unique_ptr<CObject> ReadObject(const CRuntimeClass* base);

    std::streambuf& m_stream;
    Mode m_mode;
};

/// Enters a class in the list that archives find classes in by name.
VELA_PLATFORM_API void AfxClassInit(const CRuntimeClass* record);

/// Keeps a class in that list while its module is loaded.
class VELA_PLATFORM_API AFX_CLASSINIT
{
public:
    explicit AFX_CLASSINIT(const CRuntimeClass* record) : m_record(record) { AfxClassInit(record); }
    ~AFX_CLASSINIT();

private:
    const CRuntimeClass* m_record;
};

#define DECLARE_SERIAL(Class) DECLARE_DYNAMIC(Class)
#define IMPLEMENT_SERIAL(Class, Base, schema)                                                                          \
    AFX_IMPLEMENT_RUNTIME_CLASS(                                                                                       \
        Class, Base, []() -> CObject* { return new Class; }, schema)                                                   \
    static const AFX_CLASSINIT classInit##Class(RUNTIME_CLASS(Class));

/*
 * Stores values and whole objects in a stream and makes the objects again by the name of their
 * class. AfxClassInit enters classes in one shared list and the destructor of AFX_CLASSINIT takes
 * them out; ReadObject finds only classes in that list. WriteObject and ReadObject must handle
 * name, schema and content in the same order.
 */
#include "framework/Archive.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<const CRuntimeClass*>& SerialClasses()
{
    // Made at first use, so classes can register during static initialisation in whatever order
    // the files start.
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

CString NameOf(const CRuntimeClass* record)
{
    return CString::FromUtf8(record->m_lpszClassName);
}
} // namespace

void AfxClassInit(const CRuntimeClass* record)
{
    SerialClasses().push_back(record);
}

AFX_CLASSINIT::~AFX_CLASSINIT()
{
    std::erase(SerialClasses(), m_record);
}

CArchive& CArchive::Write(const void* bytes, size_t count)
{
    const auto size = static_cast<std::streamsize>(count);
    if (m_stream.sputn(static_cast<const char*>(bytes), size) != size)
        throw CArchiveException("The data could not be saved.");
    return *this;
}

CArchive& CArchive::Read(void* bytes, size_t count)
{
    const auto size = static_cast<std::streamsize>(count);
    if (m_stream.sgetn(static_cast<char*>(bytes), size) != size)
        throw CArchiveException("The saved data ends too early.");
    return *this;
}

CArchive& CArchive::operator<<(const CString& text)
{
    *this << text.GetLength();
    // The characters follow their count without a closing zero: "ab" takes 4 bytes for the count
    // and 4 for the text.
    return Write(text.GetString(), text.View().size() * sizeof(wchar_t));
}

CArchive& CArchive::operator>>(CString& text)
{
    UINT length = 0;
    *this >> length;
    // A character at a time, so that a damaged length runs into the end of the data instead of out of memory.
    text.Empty();
    for (wchar_t character = 0; length > 0; --length)
    {
        Read(&character, sizeof character);
        text += character;
    }
    return *this;
}

void CArchive::WriteObject(CObject& object)
{
    *this << NameOf(object.GetRuntimeClass()) << object.GetRuntimeClass()->m_wSchema;
    object.Serialize(*this);
}

std::unique_ptr<CObject> CArchive::ReadObject(const CRuntimeClass* base)
{
    CString name;
    UINT schema = 0;
    *this >> name >> schema;
    const auto found = std::ranges::find(SerialClasses(), name, NameOf);
    // The check against base comes before anything is created, and ReadObject<T> relies on it for
    // its static_cast.
    if (found == SerialClasses().end() || !(*found)->IsDerivedFrom(base))
        throw CArchiveException("The saved data holds an unexpected kind of object.");
    if ((*found)->m_wSchema != schema)
        throw CArchiveException("The data was saved by another version.");
    // Owned before it loads, so an exception from Serialize frees it.
    std::unique_ptr<CObject> object((*found)->CreateObject());
    object->Serialize(*this);
    return object;
}

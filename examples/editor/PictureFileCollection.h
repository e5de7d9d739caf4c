// A collection of picture files that shows each file as its thumbnail. Copy it into a host as it is.
#pragma once

#include "host/FileUtility.h"
#include "resources/collections/FileCollection.h"

class CPictureFileCollection : public CResourceCollectionFromFiles
{
public:
    explicit CPictureFileCollection(IFileUtility* files) : m_files(files) {}

    const CRowIterator* GetDib(int index, CSize* size) override
    {
        m_picture = CRowIterator();
        if (!IsValidIndex(index) || !m_files->ReadImageFile(GetFileName(index), m_picture).Succeeded())
            return nullptr;
        if (size)
            *size = CSize(m_picture.GetWidth(), m_picture.GetHeight());
        return &m_picture; // the collection's until the next call
    }

private:
    CComPtr<IFileUtility> m_files;
    CRowIterator m_picture;
};

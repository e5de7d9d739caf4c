/*
 * Turns the files of noted folders into reference-counted objects that a picker can show.
 * AddFolder only notes a folder; Refresh walks the noted folders, lets MakeCachedFile choose a
 * class for each file and fills m_items, from which GetItem answers. So a folder's files appear
 * only after a Refresh that follows its AddFolder. The classes share TCachedFile, which derives
 * colour, thumbnail and identity from the path without opening the file.
 */
#include "gallery/host/SampleResourceCache.h"

#include "gallery/host/SampleLineStyle.h"
#include "gdi/StatusControl.h"

namespace
{
constexpr int kThumbnailSide = 24;

// Mixes the characters in order with wrapping unsigned arithmetic and takes the low three bytes as
// red, green and blue. An empty name leaves the starting value, 0x811C9DC5, which gives RGB(197,
// 157, 28).
COLORREF ColourOfName(const CString& name)
{
    unsigned hash = 2166136261u;
    for (int i = 0; i < name.GetLength(); ++i)
        hash = (hash ^ name[i]) * 16777619u;
    return RGB(hash & 0xFF, (hash >> 8) & 0xFF, (hash >> 16) & 0xFF);
}

template <class... Extra>
class TCachedFile : public THostObject<ICacheableObjectSource, ICacheableThumbnail, Extra...>
{
    using Base = THostObject<ICacheableObjectSource, ICacheableThumbnail, Extra...>;

public:
    // The colour is taken from the parameter because m_colour is declared, and so initialised,
    // before m_path. Without a backslash ReverseFind gives -1, and Mid(0) takes the whole path.
    TCachedFile(const CString& path, const CString& category)
        : m_colour(ColourOfName(path.Mid(path.ReverseFind(L'\\') + 1))), m_path(path), m_category(category)
    {
        m_thumbnail.CreateRGB(kThumbnailSide, kThumbnailSide, &m_colour);
    }

    /// The thumbnail's interface also answers for the cached object that it extends.
    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override
    {
        if (id != __uuidof(ICacheableObject))
            return Base::QueryInterface(id, out);
        *out = static_cast<ICacheableObject*>(static_cast<ICacheableThumbnail*>(this));
        this->AddRef();
        return S_OK;
    }
    CString GetFileName() override { return m_path; }
    CString GetCategory(void*) override { return m_category; }
    CErrorAutoThrow GetIDStrings(ICacheableObjectSource*, CString* id1, CString* id2, CString* id3) override
    {
        // The folder loses its trailing backslash here: "C:\Art\Star.shape" gives "C:\Art",
        // "Star.shape" and an empty string.
        const int backslash = m_path.ReverseFind(L'\\');
        *id1 = m_path.Left(backslash);
        *id2 = m_path.Mid(backslash + 1);
        id3->Empty();
        return kTeskSuccess;
    }
    // Points into this object, so it is valid only while the caller keeps the file alive.
    CRowIterator* GetThumbnail() override { return &m_thumbnail; }

protected:
    CColorRef m_colour;
    CRowIterator m_thumbnail;

private:
    CString m_path;
    CString m_category;
};

class CCachedShape final : public TCachedFile<IPresetShapeResource>
{
public:
    using TCachedFile::TCachedFile;
    CErrorAutoThrow RenderThumbnail(CRowIterator& target) override
    {
        return target.CreateRGB(kThumbnailSide, kThumbnailSide, &m_colour);
    }
};

/// A line-style file, whose object is also its line style.
class CCachedStyledLine final : public TCachedFile<IStyledLineResource, IQGLAttributeHolder>
{
public:
    CCachedStyledLine(const CString& path, const CString& category, const SSampleLineStyle& style)
        : TCachedFile(path, category), m_lineStyle(MakeSampleLineStyle(style))
    {
    }
    CErrorAutoThrow GetAttribute(int key, int flags, IQGLAttribute** attribute) override
    {
        return m_lineStyle->GetAttribute(key, flags, attribute);
    }

private:
    CComPtr<CSampleAttributeHolder> m_lineStyle;
};

CComPtr<ICacheableObjectSource> MakeCachedFile(const CString& path, const CString& category, ECachedKind kind)
{
    const auto as = [](auto* file) {
        return CComPtr<ICacheableObjectSource>(static_cast<ICacheableObjectSource*>(file));
    };
    if (kind == ECachedKind::PresetShapes)
        return as(new CCachedShape(path, category));
    // A style that cannot be read falls through to the plain file below, so the file still gets an
    // item.
    if (kind == ECachedKind::StyledLines)
        if (const std::optional<SSampleLineStyle> style = ReadSampleLineStyle(path))
            return as(new CCachedStyledLine(path, category, *style));
    return as(new TCachedFile<>(path, category));
}

/// The label of a file: its name without the extension.
CString LabelOf(const CString& fileName)
{
    // Only the last dot counts: "a.b.line" gives "a.b", and ".line" gives an empty label.
    const int dot = fileName.ReverseFind(L'.');
    return dot < 0 ? fileName : fileName.Left(dot);
}
} // namespace

void CSampleResourceCache::AddFolder(const CString& folder, const CString& defaultCategory, ECachedKind kind)
{
    m_folders.push_back({folder, defaultCategory, kind});
}

CErrorAutoThrow CSampleResourceCache::GetItem(int index, ICacheableObjectSource** file, ICacheableObject** object,
                                              const CString&, CString* label, bool, bool)
{
    if (index < 0 || index >= GetCount())
        return kTeskBadArgument;
    const SItem& item = m_items[index];
    // Each output may be null and is then skipped. The added reference belongs to the caller and
    // keeps the file alive after a Refresh clears m_items.
    if (file)
        (*file = item.file)->AddRef();
    if (object)
        (*object = item.object)->AddRef(); // every cached file is its own object
    if (label)
        *label = item.label;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleResourceCache::Refresh(CStatusControl* status)
{
    m_items.clear();
    if (status)
        status->SetNumberOfSteps(static_cast<int>(m_folders.size()));
    TeskErrorCode result = kTeskSuccess;
    for (const SFolder& folder : m_folders)
    {
        WIN32_FIND_DATAW data;
        const HANDLE search = ::FindFirstFileW((folder.folder + L"*").GetString(), &data);
        // Remembers the failure without leaving the loop, so later folders are still listed.
        if (::GetFileAttributesW(folder.folder.GetString()) == INVALID_FILE_ATTRIBUTES)
            result = kTeskFileNotFound;
        if (search != INVALID_HANDLE_VALUE)
        {
            do
            {
                // Also skips the "." and ".." entries. In a do-while, continue goes on to the
                // condition, so FindNextFileW still advances.
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    continue;
                const CComPtr<ICacheableObjectSource> cached =
                    MakeCachedFile(folder.folder + data.cFileName, folder.category, folder.kind);
                m_items.push_back({cached, CComQIPtr<ICacheableObject>(cached.p), LabelOf(data.cFileName)});
            } while (::FindNextFileW(search, &data));
            ::FindClose(search);
        }
        // Missing folders count too, so the steps reach the number announced above.
        if (status)
            status->NextStep();
    }
    return result;
}

bool CSampleResourceCache::IsFolderIncluded(const CString& folder)
{
    // Compares whole strings, so the argument needs the same trailing backslash as in AddFolder.
    for (const SFolder& own : m_folders)
        if (own.folder.CompareNoCase(folder) == 0)
            return true;
    return false;
}

// The sample editor's own resource folders, with real files of each kind, and the caches and materials over them.
#pragma once

#include "gallery/host/SampleGraphics.h"
#include "gallery/host/SampleResourceCache.h"
#include "host/Resources.h"

#include <map>
#include <memory>

/// Makes the folders under the user's local application data, in a folder of its own that it removes when it ends,
/// and writes into them pictures
/// and files that it draws itself: brushes, gradients, patterns, textures, swatches, styled lines, shapes and
/// presets. Each kind has a cache over its folder, refreshed once, and the material context knows those of the
/// gradients, patterns and textures, and two open images. A damaged file of each drawn kind shows how the pickers
/// treat what cannot be read.
class CSampleResourceLibrary
{
public:
    CSampleResourceLibrary();
    ~CSampleResourceLibrary();
    CSampleResourceLibrary(const CSampleResourceLibrary&) = delete;
    CSampleResourceLibrary& operator=(const CSampleResourceLibrary&) = delete;

    /// The folder of a kind, with a trailing backslash.
    CString Folder(EResourceTypes kind) const;
    CSampleResourceCache& Cache(EResourceTypes kind) { return *m_caches.at(kind); }
    /// Kept alive as long as the library.
    CSampleMaterialContext& MaterialContext() const { return *m_context; }

private:
    CString m_root;
    std::map<EResourceTypes, std::unique_ptr<CSampleResourceCache>> m_caches;
    CComPtr<CSampleMaterialContext> m_context = new CSampleMaterialContext;
};

// An effect command that the editor's effect dialog shows over the opened picture. Copy it into a host as a start.
#pragma once

#include "EffectParameters.h"

#include "host/Commands.h"
#include "host/Preview.h"

/// The ids of the command's parameters.
namespace brightness
{
constexpr int kAmount = 1; ///< percent of the full scale added to every colour channel, -100 to 100
constexpr int kLeast = -100;
constexpr int kMost = 100;
} // namespace brightness

/// Brightens or darkens a picture by an amount, leaving its transparency. It has no presets and no selection, and
/// proofs nothing on the document: the dialog shows the effect in its panes, and the editor applies it after OK.
class CBrightness final : public TUnknownVelaImpl<IVelaCommand>, public ICommandPreview
{
public:
    /// Over that picture, which it shares, not copies.
    static CComPtr<CBrightness> Make(const CRowIterator& picture);

    /// The repository that the dialog edits, with its state in it.
    CEffectParameters& Parameters() { return *m_parameters; }
    /// The effect of the present amount over an area of the picture; kTeskAborted when the user stopped it.
    TeskErrorCode Render(const CRect& area, CRowIterator& result, CStatusControl* status = nullptr) const;

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return TUnknownVelaImpl::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return TUnknownVelaImpl::Release(); }

    // IVelaCommand, without presets.
    CErrorAutoThrow GetPresetList(ICommandExecutionContext*, CStringArray&, int, EFileLocationsType, CStringArray&,
                                  std::vector<SResourceFolder>&) override
    {
        return kTeskSuccess;
    }
    CErrorAutoThrow SavePreset(ICommandExecutionContext*, const CString&, CString&, int, EFileLocationsType,
                               bool) override
    {
        return kTeskBadArgument;
    }
    CErrorAutoThrow Initialize(ICommandExecutionContext*) override { return kTeskSuccess; }
    CErrorAutoThrow GetParameterRepository(IParameterRepository** repository, bool option) override;
    /// Cancel hands back a copy of the repository as the dialog found it.
    CErrorAutoThrow SetParameterRepository(IParameterRepository* repository) override;
    CErrorAutoThrow GetPresetPath(ICommandExecutionContext*, const CString&, CString&, int, EFileLocationsType,
                                  bool) override
    {
        return kTeskBadArgument;
    }

    // ICommandPreview
    CErrorAutoThrow GetSourceImage(ICommandExecutionContext* context, CRect* bounds, CRowIterator* image,
                                   CRowIterator* selection) override;
    bool HasSelection() override { return false; }
    CErrorAutoThrow RenderTile(ICommandExecutionContext* context, CStatusControl* status, const CRect* area,
                               CRowIterator* tile, CRowIterator* selection, CRowIterator* mask, bool sampleMerged,
                               bool autoProof) override;
    CErrorAutoThrow RenderView(ICommandExecutionContext*, CStatusControl*, const CRect*, const CRect*, CRowIterator*,
                               int, int, int, int) override
    {
        return kTeskBadArgument;
    }
    bool IsWholeImage() override { return false; }
    CErrorAutoThrow ApplyToDocument(ICommandExecutionContext*, bool, CStatusControl*) override { return kTeskSuccess; }
    bool GetPreviewCenter(ICommandExecutionContext*, CPoint*) override { return false; }
    CErrorAutoThrow GetMasterPreview(CRowIterator*) override { return kTeskSuccess; }
    bool NeedsPreparation() override { return false; }
    void EndPreparation() override {}
    bool GetZoomOutUpdate() override { return true; }

private:
    explicit CBrightness(const CRowIterator& picture);

    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }

    CRowIterator m_picture;
    CComPtr<CEffectParameters> m_parameters = CEffectParameters::Make();
};

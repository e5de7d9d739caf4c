// Mix-ins that keep a dialog's placement from one OK to its next opening. PositionedDialog.h joins them to dialogs.
#pragma once

#include "frame/Api.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"
#include "host/Parameters.h"
#include "host/Registry.h"

#include <map>

/// Decides whether and how a stored placement is applied; a derived class stores it. It also keeps the initial
/// rectangles of controls for a dialog that lays itself out anew when it is resized.
class VELA_CONTROLS_API VPositionedDlg
{
public:
    /// False when there is nothing to read from.
    virtual bool LoadWinPlacement(WINDOWPLACEMENT& placement) = 0;
    /// False when nothing was written.
    virtual bool SaveWinPlacement(WINDOWPLACEMENT& placement) = 0;
    /// Asked when the stored caption lies outside the work area. True has the rectangle, which this may have moved,
    /// tested again.
    virtual bool CanShrink(CRect& caption) const;
    /// The placement to store.
    virtual BOOL GetAdjustedWindowPlacement(WINDOWPLACEMENT* placement) const;

    /// Stores the present placement, unless placement is off.
    void SaveWinPlacement();

protected:
    /// An owner whose handle is not passed on when the object around it is copied.
    template <class Owner>
    struct TNotCopied : Owner
    {
        TNotCopied() = default;
        TNotCopied(const TNotCopied&) : Owner() {}
        TNotCopied& operator=(const TNotCopied&) { return *this; }
    };

    VPositionedDlg() = default;
    VPositionedDlg(const VPositionedDlg&) = default;
    VPositionedDlg& operator=(const VPositionedDlg&) = default;
    ~VPositionedDlg() = default;

    /// Restores the placement. Call it after CDialog::OnInitDialog.
    BOOL OnInitDialog();
    /// Call it before CDialog::OnOK.
    void OnOK() { SaveWinPlacement(); }
    /// False, leaving the window alone, when nothing usable is stored or the caption would be out of reach.
    bool PlaceWindow(WINDOWPLACEMENT& placement);
    void SetMaxDialog() { m_opensMaximised = true; }
    bool OpensMaximised() const { return m_opensMaximised; }
    /// What the last PlaceWindow answered.
    bool WasPlaced() const { return m_placed; }

    /// Keeps a control's rectangle, in client coordinates, unless one is kept already. From 144 dpi on, the controls
    /// of the effect dialogs are refitted first; variant 1 is their wide frame.
    bool SaveInitialRect(int id, int variant);
    /// These three are false, and change nothing, when no rectangle is kept for the id.
    bool GetInitialRect(int id, CRect& rect) const;
    bool UpdateInitialRect(int id, const CRect& rect);
    bool OffsetInitialRect(int id, const CSize& offset);
    void EmptyIdRectMap() { m_initialRects.clear(); }

    /// The dialog's constructor points this at the dialog.
    CWnd* m_placedWindow = nullptr;
    /// Nothing is restored or stored, as for a child dialog.
    bool m_placementOff = false;
    /// For a derived dialog to hand over what must live as long as it does.
    TNotCopied<TUniqueHandle<HGDIOBJ, ::DeleteObject>> m_ownedGdiObject;
    TNotCopied<CUniqueIcon> m_ownedIcon;

private:
    bool IsCaptionInReach(const CRect& window) const;

    bool m_placed = false;
    bool m_opensMaximised = false;
    std::map<int, CRect> m_initialRects;
};

/// Stores the placement as five integers in a section of the editor's registry. Without a registry or a section it
/// stores nothing.
class VELA_CONTROLS_API CPositionedDlgRegistry : public VPositionedDlg
{
public:
    explicit CPositionedDlgRegistry(IRegistry* registry = nullptr, const wchar_t* section = nullptr)
        : m_registry(registry), m_section(section)
    {
    }

    void SetRegistryInterface(IRegistry* registry) { m_registry = registry; }
    void SetRegistrySection(const CString& section) { m_section = section; }

    bool LoadWinPlacement(WINDOWPLACEMENT& placement) override;
    bool SaveWinPlacement(WINDOWPLACEMENT& placement) override;
    using VPositionedDlg::SaveWinPlacement;

private:
    bool HasStorage() const { return m_registry && !m_section.IsEmpty(); }

    CComPtr<IRegistry> m_registry;
    CString m_section;
};

/// Stores the placement with a command's parameters, under the ids of `dialog_state` in host/ParameterIds.h. A
/// repository without that sub-repository stores nothing; a failure that the host reports raises CQException.
class VELA_CONTROLS_API CPositionedDlgRepository : public VPositionedDlg
{
public:
    /// For a dialog that overrides GetParameterRepository.
    CPositionedDlgRepository() = default;
    explicit CPositionedDlgRepository(IParameterRepository* repository);

    bool LoadWinPlacement(WINDOWPLACEMENT& placement) override;
    bool SaveWinPlacement(WINDOWPLACEMENT& placement) override;
    using VPositionedDlg::SaveWinPlacement;
    /// Asked while no repository is held. The one handed out carries a reference, and is kept.
    virtual void GetParameterRepository(IParameterRepository** repository, bool option);

protected:
    /// For a dialog that gave its command another repository: the next placement goes to that one.
    void ForgetRepository() { m_repository.Release(); }

private:
    IParameterRepository* ObtainRepository();

    CComPtr<IParameterRepository> m_repository;
};

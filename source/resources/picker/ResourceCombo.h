// A picker behind a drop button, and behind a button that looks and acts like a drop-down list combo box.
#pragma once

#include "resources/drop/TeskDropButton.h"
#include "resources/picker/ResourceSelectDlg.h"

class CComboForResources;

/// A drop button whose dialog is a picker's drop-down. Without opening it, the arrow keys and the wheel step through
/// the shown entries and commit each step as a pick.
class VELA_CONTROLS_API CResourceDropButton : public CTeskDropButton
{
    DECLARE_DYNAMIC(CResourceDropButton)

public:
    /// Borrowed; the button becomes its owner.
    void SetDropDialog(CResourceSelectDlg* dialog);
    /// Null once a lent drop-down was deleted, or when another dialog was made the drop dialog since.
    CResourceSelectDlg* GetSelectDialog() const;

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()

private:
    /// Steps from the current entry; a pick when it moved.
    void Step(int steps);

    CResourceSelectDlg* m_selectDialog = nullptr;
    /// Wheel turns short of a notch, for every resource drop button.
    static int sm_wheelRemainder;
};

/// The drop-down of a resource combo box: a picker's text view, which can also serve a standard combo box.
class VELA_CONTROLS_API CComboForResourcesDropdown : public CResourceSelectDlg
{
public:
    ~CComboForResourcesDropdown() override;

    /// The text drop-down for the combo box, which hears its picks with id 12012.
    virtual int Create(CComboForResources* combo, const wchar_t* name, int, int statusStrip);
    /// The presets drop-down, with the effect dialog's save and restore buttons following its right edge.
    virtual int CreateForPresets(CComboForResources* combo, const wchar_t* name, int, int statusStrip);
    int Create(CComboBox* box, const wchar_t* name, int, int statusStrip);

    /// The label of an entry that the collection lists; empty for a pseudo entry, for none, or without a collection.
    void GetLBText(int entry, CString& text);
    /// Commands of the drop-down's own controls go to the combo box's parent too while this is set.
    void SetPassOnMsg(bool passOn) { m_passOn = passOn; }
    bool GetPassOnMsg() const { return m_passOn; }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    afx_msg LRESULT OnUserGridview(WPARAM code, LPARAM cell);

    DECLARE_MESSAGE_MAP()

private:
    int CreateText(CWnd* notified, const wchar_t* name, int unused, int statusStrip);

    bool m_passOn = false;
    CComboForResources* m_combo = nullptr;
    CComboBox* m_standardCombo = nullptr;
};

/// A drop-down list combo box over a picker: it takes the place of a placeholder, shows the label of the chosen
/// entry, and tells its parent of a pick with CBN_SELCHANGE and CBN_SELENDOK.
class VELA_CONTROLS_API CComboForResources : public CResourceDropButton
{
    DECLARE_DYNAMIC(CComboForResources)

public:
    CComboForResources();
    ~CComboForResources() override;

    /// Takes the placeholder's place, style, font and id; FALSE without one, or when the window cannot be made, which
    /// leaves the placeholder.
    int SubclassDlgItem(UINT id, CWnd* parent);
    int GetCurSel() const { return m_dropdown.GetCurSel(); }
    /// Selects the entry's cell and shows its label; answers the selection.
    int SetCurSel(int entry);
    void GetLBText(int entry, CString& text) { m_dropdown.GetLBText(entry, text); }
    const CString& GetCaption() const { return m_caption; }

    void SetResourceCollection(VResourceCollection* collection) { m_dropdown.SetResourceCollection(collection); }
    void SetCategoryManager(VCategoryMgr* manager) { m_dropdown.SetCategoryManager(manager); }
    void SetExecutionContext(ICommandExecutionContext* context) { m_dropdown.SetExecutionContext(context); }

    CSize SizeToContent(BOOL calculateOnly = FALSE) override;

    /// Reached by the effect dialogs before the window exists.
    CComboForResourcesDropdown m_dropdown;
    /// The skin's background behind the box, for the presets box of a skinned effect dialog.
    BOOL m_bSkinBackground = FALSE;

protected:
    virtual void Initialize();
    void OnFillBackground(CDC* dc, const CRect& client) override;
    void OnDrawBorder(CDC* dc, CRect& client, UINT state) override;
    void OnDrawFocusRect(CDC* dc, const CRect& inside) override;
    void OnDraw(CDC* dc, const CRect& inside, UINT state) override;

    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnSelendok();

    /// Shows the pick and tells the parent; `both` adds CBN_SELCHANGE ahead of CBN_SELENDOK.
    void TakePick(bool both);

    DECLARE_MESSAGE_MAP()

private:
    /// The arrow button at the right of the box.
    CRect ArrowRect(const CRect& inside) const;

    CString m_caption;
};

/// The presets box of the effect dialogs: the presets drop-down, and a pick told with CBN_SELENDOK only.
class VELA_CONTROLS_API CComboForPresetResources : public CComboForResources
{
    DECLARE_DYNAMIC(CComboForPresetResources)

protected:
    void Initialize() override;
    afx_msg void OnPresetSelendok() { TakePick(/*both=*/false); }

    DECLARE_MESSAGE_MAP()
};

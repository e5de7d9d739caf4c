#pragma once

#include "colour/materials/MaterialDragDrop.h"
#include "colour/materials/SwatchMouse.h"
#include "controls/tips/FlexibleToolTipContainer.h"
#include "framework/MessageMap.h"
#include "gdi/RowIterator.h"
#include "host/MaterialServices.h"
#include "uia/SimpleServer.h"

/// The small swatch of one material that a host puts into its dialogs and palettes: a plain colour of its own
/// (solid-colour mode, optionally tied to a palette index) or the host's material. It paints the material, opens the
/// host's editors on a click or Space, drags the material to a swatch grid, and while Ctrl is held over it picks a
/// colour anywhere on the screen through the mouse hook library that lies beside this library.
///
/// It tells its parent with WM_COMMAND: 0 the colour or material changed, 2 a button went down, 3 a mouse edit ended,
/// 6 and 7 the focus came and went. The parent may destroy it in answer to any of them.
///
/// While one window's eyedropper runs, every material window ignores keys and clicks. The services, the material and
/// the factory are held with a reference, or borrowed (the factory), and may be null.
class VELA_CONTROLS_API CMaterialWnd : public CWnd, public CUiaBaseWinSimpleServer
{
public:
    enum EBorderType : int
    {
        kNoBorder = 0,
        kRaisedOuter = 1,
        kRaised = 2,
        kSunkenOuter = 3,
        kLine = 4,
    };

    enum ENotification : UINT
    {
        kChanged = 0,
        kButtonDown = 2,
        kEditEnded = 3,
        kFocusGained = 6,
        kFocusLost = 7,
    };

    CMaterialWnd();
    ~CMaterialWnd() override;

    /// Takes the place, id and tab position of the parent's child with that id. False without a parent or a child.
    bool Create(UINT id, CWnd* parent, IMaterialServices* services, bool solidColourMode, EColorMode mode,
                CString* tipTitle, bool whiteFrame);
    bool CreateDynamically(UINT id, CRect rectangle, CWnd* parent, IMaterialServices* services, bool solidColourMode,
                           EColorMode mode, CString* tipTitle, bool whiteFrame);

    void DisableColorMatching(bool disable) { m_colourMatching = !disable; }
    void EnableBorder(bool enable) { m_border = enable ? kSunkenOuter : kNoBorder; }
    /// Takes effect at the next paint.
    void SetBorderMode(EBorderType border) { m_border = border; }
    void EnableDragDrop(bool enable) { m_dragEnabled = enable; }
    /// Without services the window stays disabled for interaction whatever the argument.
    void EnableUserInteraction(bool enable);
    /// Either way, the window holds a colour of its own from now on.
    void SetIndexedMode(bool indexed);
    void SetObjectFactory(VQGLObjectFactory* factory) { m_factory = factory; }
    void SetMaterialMgr(IMaterialServices* services) { m_services = services; }

    /// Always succeeds; does not notify.
    CErrorAutoThrow SetMaterial(IQGLMaterial* material, bool redraw);
    /// With a reference for the caller, or null.
    CErrorAutoThrow GetMaterial(IQGLMaterial** material);
    void SetSolidColor(const COLORREF& colour, bool redraw, bool notify);
    /// In material mode the material's colour when it is a solid colour, else 0.
    COLORREF GetSolidColor() const;
    void SetPaletteIndex(int index, bool redraw, bool notify);
    int GetPaletteIndex() const { return m_paletteIndex; }
    /// Returns the previous mode.
    EColorMode SetColorMode(EColorMode mode);

    HWND UiaGetHwnd() override { return m_hWnd; }
    BOOL UiaEnableInvoke() override { return TRUE; }
    /// Opens the editor as a click does.
    BOOL UiaInvoke() override;

    /// Whether a window's eyedropper is running in this process.
    static bool IsDropperActive();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnEnable(BOOL enable);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnDestroy();
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMouseHookMessage(WPARAM message, LPARAM);

private:
    static constexpr UINT_PTR kTipDelayTimer = 300;
    static constexpr UINT_PTR kTipTrackTimer = 350;

    bool MakeWindow(UINT id, const CRect& rectangle, CWnd* parent, IMaterialServices* services, bool solidColourMode,
                    EColorMode mode, CString* tipTitle, bool whiteFrame);
    /// The colour that the document can hold, kept after every edit and set.
    void ValidateColor();
    /// Rebuilds the swatch picture at the client size less the border.
    void UpdateIterator(bool redraw);
    void CreateDisabledIterator();
    int BorderInset() const;
    /// Whether the material takes a picked or set colour: a solid colour, or one that says so.
    bool MaterialTakesColour() const;
    void StoreColour(COLORREF colour);
    /// After an editor reported a change: matching, the picture and notification 0. False when that ended us.
    bool AfterChange();
    bool OpenEditor(bool alternative);
    /// The editor of a click, then notification 3. False when that ended us.
    bool EditAsClicked();
    void RunPress();
    void ExecuteDragDrop();
    void StopTip();
    void DropperMode();
    void PickColour();
    void EndDropper();
    void ShowTip();
    void FollowTip();

    bool m_dragEnabled = false;
    CMatDropSource m_dropSource;
    VQGLObjectFactory* m_factory = nullptr;
    bool m_colourMatching = true;
    bool m_pressed = false;
    bool m_solidColourMode = false;
    bool m_interactionDisabled = false;
    EBorderType m_border = kSunkenOuter;
    EColorMode m_colourMode = EColorMode::Default;
    CComPtr<IQGLMaterial> m_material;
    CRowIterator m_swatchImage;
    CRowIterator m_disabledImage;
    UINT m_controlId = 0;
    HCURSOR m_cursor = nullptr;
    COLORREF m_solidColour = 0;
    CComPtr<IMaterialServices> m_services;
    STipTimers m_tipTimers{kTipDelayTimer, kTipTrackTimer};
    int m_paletteIndex = -1;
    bool m_indexedMode = false;
    CString m_tipTitle;
    CFlexibleToolTipContainer m_tip;
    bool m_whiteFrame = false;

    DECLARE_MESSAGE_MAP()
};

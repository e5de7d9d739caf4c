#pragma once

#include "containers/hosted/HostedParts.h"

class VCmdProcessor;

/// The hosted control of control type 1, and the text of a tree view's node: a toolbar image, else a bitmap, else
/// a text. A right-aligned static is drawn at the distance of its rectangle's left from the right edge of the
/// container's client area. Setters do not repaint. A bitmap loaded with SetBitmapID is the static's; one given
/// with SetBitmapPtr stays the caller's. A copy loads its own bitmap and image where the source owned them.
class VELA_CONTROLS_API CHostedStatic : public CHostedControl
{
public:
    /// Bitmap ids of -1 mean that the bitmap, if any, is borrowed.
    static constexpr int kBorrowedBitmap = -1;

    CHostedStatic(CScrollContainer* container, CRect& rect, bool rightAligned);
    CHostedStatic(const CHostedStatic& other);
    CHostedStatic& operator=(const CHostedStatic& other);
    ~CHostedStatic() override;

    /// Drops an owned bitmap; a borrowed one stays and is still drawn in place of the text.
    void SetText(CString text);
    const CString& GetText() const { return m_strText; }
    /// Loads an owned bitmap of the current resource module in the system's colours and empties the text.
    bool SetBitmapID(int id);
    /// Empties the text and shows a borrowed bitmap.
    void SetBitmapPtr(CBitmap* bitmap);
    CBitmap* GetBitmapPtr() const { return m_pBitmap; }
    /// A failed load leaves an empty image, which still takes the place of bitmap and text.
    bool LoadToolbarImage(HINSTANCE module, UINT id);
    void SetSelected(bool selected) { m_bSelected = selected; }
    bool IsSelected() const { return m_bSelected; }
    void SetItalicized(bool italic) { m_bItalic = italic; }
    bool IsEmpty() const;

    void Draw(CDC* dc, bool highlighted) override;
    void OnSysColorChange() override;

private:
    bool OwnsBitmap() const { return m_ownedBitmap != nullptr; }
    void FreeOwnedBitmap();
    void DrawText(CDC& dc, CRect r) const;

    CString m_strText;
    /// The bitmap shown: the owned one below, or one that the caller keeps.
    CBitmap* m_pBitmap = nullptr;
    /// What SetBitmapID loaded; its id is kept, to load it again in new system colours.
    std::unique_ptr<CBitmap> m_ownedBitmap;
    int m_nBitmapId = kBorrowedBitmap;
    int m_nBackColor = COLOR_BTNFACE;
    bool m_bSelected = false;
    bool m_bItalic = false;
    std::unique_ptr<CXToolbarImage> m_pToolbarImage;
    HINSTANCE m_hImageModule = nullptr;
    UINT m_nImageId = 0;
};

/// A static that shows a bitmap that the host keeps, or the picture of a host command from the host's command
/// processor, which it borrows. The container treats it as absent for the mouse.
class VELA_CONTROLS_API COwnerDrawHostedStatic : public CHostedStatic
{
public:
    COwnerDrawHostedStatic(CScrollContainer* container, CRect& rect);
    ~COwnerDrawHostedStatic() override;

    /// Never deleted by the static. No repaint.
    void SetHBmp(HBITMAP bitmap) { m_hBitmap = bitmap; }
    /// No repaint.
    void SetCmdCacheBmp(const wchar_t* commandName, VCmdProcessor* processor);

    bool NoMsgProcessing() override { return true; }
    void Draw(CDC* dc, bool highlighted) override;

private:
    HBITMAP m_hBitmap = nullptr;
    CString m_strCommand;
    VCmdProcessor* m_pProcessor = nullptr;
};

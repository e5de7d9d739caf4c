// The picker's commands, its notifications, the editor's file-locations command, and its answers to the grid,
// with the download entry's tiles and animation.
#include "resources/picker/ResourceSelectHelper.h"

#include "frame/TeskResourceManager.h"
#include "frame/Trace.h"
#include "frame/helpers/Pixels.h"
#include "frame/services/ParameterAccess.h"
#include "framework/Module.h"
#include "framework/WinApp.h"
#include "host/Commands.h"
#include "host/Parameters.h"
#include "host/ResourceCache.h"
#include "resources/collections/CacheCollection.h"
#include "resources/picker/PickerIds.h"
#include "resources/picker/PickerLookups.h"

#include <cstring>
#include <memory>
#include <span>

namespace
{
constexpr int kAnimationFrames = 10;

/// The download tiles are squares of this side.
constexpr int kTileSide = 80;
constexpr COLORREF kOfferedTile = RGB(56, 176, 79);
constexpr COLORREF kOtherTile = RGB(102, 102, 102);
constexpr COLORREF kDownloadingText = RGB(102, 102, 102);
/// The picture of an animation frame: a 30-pixel square from x = 25, ending 2 pixels above the text.
constexpr int kFramePictureLeft = 25;
constexpr int kFramePictureSide = 30;
constexpr int kFramePictureGap = 2;
/// The room that the picture takes above the text of a downloading tile.
constexpr int kFramePictureRoom = 32;
constexpr int kTileFontHeight = 13;
constexpr int kTileFontWeight = 500;

/// The editor's command that edits its file locations, and the property that names the kind to show.
constexpr const wchar_t* kFileLocationsCommand = L"FileLocations";
constexpr int kFileLocationsKindProperty = 115;

/// A cell's purchase state when there is none to show.
constexpr LRESULT kNoPurchaseType = -1;

/// The text without carriage returns and line feeds.
CString OnOneLine(CString text)
{
    text.Replace(L"\r", L"");
    text.Replace(L"\n", L"");
    return text;
}

/// The text with the one space that may follow each line break taken out.
CString WithoutIndents(const CString& text)
{
    CString result;
    for (int at = 0; at < text.GetLength(); ++at)
    {
        result += text[at];
        if (text[at] == L'\n' && at > 0 && text[at - 1] == L'\r' && at + 1 < text.GetLength() && text[at + 1] == L' ')
            ++at;
    }
    return result;
}

/// A tile that GDI draws on and that is then read as an image: a bottom-up DIB section of 24-bit pixels.
class CTile
{
public:
    CTile()
    {
        m_header.biSize = sizeof(m_header);
        m_header.biWidth = kTileSide;
        m_header.biHeight = kTileSide;
        m_header.biPlanes = 1;
        m_header.biBitCount = 24;
        m_header.biCompression = BI_RGB;
        m_bitmap.reset(::CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&m_header), DIB_RGB_COLORS,
                                          reinterpret_cast<void**>(&m_bits), nullptr, 0));
    }

    HBITMAP Handle() const { return m_bitmap.get(); }

    /// A copy of what was drawn so far.
    CRowIterator Image() const
    {
        CRowIterator image;
        if (!m_bits)
            return image;
        ::GdiFlush();
        const size_t stride = (static_cast<size_t>(kTileSide) * 3 + 3) & ~size_t{3};
        std::vector<BYTE> dib(sizeof(m_header) + stride * kTileSide);
        std::memcpy(dib.data(), &m_header, sizeof(m_header));
        std::memcpy(dib.data() + sizeof(m_header), m_bits, stride * kTileSide);
        image.CreateFromDIB(dib).Ignore();
        return image;
    }

private:
    BITMAPINFOHEADER m_header{};
    BYTE* m_bits = nullptr;
    TUniqueHandle<HBITMAP, ::DeleteObject> m_bitmap;
};

/// The rectangle of the text, centred in the tile and lowered by half of what is left of the height after `above`.
CRect TextPlace(CDC& dc, const CString& text, int above)
{
    CRect measured(0, 0, kTileSide, kTileSide);
    dc.DrawText(text, measured, DT_CALCRECT | DT_NOCLIP | DT_CENTER);
    CRect place(0, 0, kTileSide, kTileSide);
    place.top += (kTileSide - measured.Height() + above) / 2;
    return place;
}
/// Draws each frame of the downloading tile, its picture above the text, and keeps a copy of each. A frame whose
/// picture is missing stays empty.
void DrawAnimationFrames(CDC& dc, const CTile& tile, const CString& text, std::span<CRowIterator> frames)
{
    dc.SetTextColor(kDownloadingText);
    const CTeskResourceManager resources(kControlsModule);
    for (size_t frame = 0; frame < frames.size(); ++frame)
    {
        const UINT id = IDB_DOWNLOADING_FRAME_FIRST + static_cast<UINT>(frame);
        CBitmap picture;
        if (!picture.LoadDibSection(nullptr, id))
            continue;
        dc.FillSolidRect(CRect(0, 0, kTileSide, kTileSide), kWhite);
        CRect place = TextPlace(dc, text, kFramePictureRoom);
        dc.DrawText(text, place, DT_NOCLIP | DT_CENTER);
        BITMAP info{};
        picture.GetBitmap(&info);
        {
            const CBitmapDC source(picture, dc);
            const int bottom = place.top - kFramePictureGap;
            ::SetStretchBltMode(dc, HALFTONE);
            ::StretchBlt(dc, kFramePictureLeft, bottom - kFramePictureSide, kFramePictureSide, kFramePictureSide,
                         source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        }
        frames[frame] = tile.Image();
    }
}

} // namespace

template <class CategoryType>
BOOL CResourceSelectHelperT<CategoryType>::OnCommand(WPARAM wParam, LPARAM)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    m_lastCommandId = id;
    if (id == m_ids.grid && code == GridCommand::kClick)
    {
        OnGridClick();
        return TRUE;
    }
    if (id == m_ids.grid && code == GridCommand::kDoubleClick)
    {
        if (!m_grid.IsMultiSelect() && GetCurSel() >= 0)
        {
            RememberPickAsInitial();
            SendNotification(PickerNotify::kDoubleClicked);
        }
        return TRUE;
    }
    if (id == m_ids.viewButton && code == BN_CLICKED)
    {
        OnViewButton();
        return TRUE;
    }
    if (id == m_ids.categoryBox && code == CBN_SELCHANGE)
    {
        OnCategoryChosen();
        return TRUE;
    }
    if (id == m_ids.categoryBox && code == CBN_CLOSEUP)
    {
        if (CWnd* grid = m_pParent ? m_pParent->GetDlgItem(m_ids.grid) : nullptr)
            grid->SetFocus();
        return TRUE;
    }
    if (id == m_ids.managerButton && id != 0 && code == BN_CLICKED)
    {
        OnManagerButton();
        return TRUE;
    }
    if (id == m_ids.fileLocationsButton && code == BN_CLICKED)
    {
        OnFileLocationsButton();
        return TRUE;
    }
    if (code == kPickerDeleteRequest)
    {
        OnDeleteRequest();
        return TRUE;
    }
    return FALSE;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::RememberPickAsInitial()
{
    // A drop-down without a Cancel button shows the pick again when it next opens.
    if (m_pParent && m_pParent->m_hWnd && !::GetDlgItem(m_pParent->m_hWnd, IDCANCEL))
        SetInitialSel(GetCurSelName());
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnGridClick()
{
    if (m_grid.IsMultiSelect())
        return;
    const int entry = GetCurSel();
    if (entry < 0)
        return;
    if (entry == PickerEntry::kDownloadOffered)
    {
        const CWnd* main = AfxGetMainWnd();
        if (main && main->SendMessage(WM_CONTENT_DOWNLOAD_START, 0, 0) == kDownloadStarted)
        {
            m_entries.Replace(static_cast<int>(m_currentCell), PickerEntry::kDownloading);
            m_grid.Invalidate(TRUE);
        }
        return;
    }
    if (CPickerEntries::IsDownload(entry))
        return;
    RememberPickAsInitial();
    SendNotification(PickerNotify::kPicked);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnCategoryChosen()
{
    const int active = m_grid.GetActiveIndex();
    const int kept = m_grid.IsSelectedIndex(active) && !m_entries.IsEmpty() ? m_entries.At(active) : -1;
    RefreshCategory();
    BuildResourceList();
    ResetIcons(false);
    // The entry that was chosen stays chosen in its own cell, wherever the new list shows it.
    SelectEntry(kept);
    SendNotification(PickerNotify::kCategoryChanged);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SendNotification(int code) const
{
    if (m_notifyId < 1 || !m_pNotifyWnd)
        return;
    HWND from = m_hNotifyWnd ? m_hNotifyWnd : (m_pParent ? m_pParent->m_hWnd : nullptr);
    m_pNotifyWnd->PostMessage(WM_COMMAND, MAKEWPARAM(m_notifyId, code), reinterpret_cast<LPARAM>(from));
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnFileLocationsButton()
{
    try
    {
        // What the command needs is checked before it is made, so that nothing runs without it.
        if (!m_pContext || !m_pCategoryMgr)
            throw CQException(kTeskMissingObject);
        const std::optional<EFileLocationsType> location =
            GetResourceFileLocationsType(m_pCategoryMgr->GetResourceType());
        if (!location)
            throw CQException(kTeskBadArgument);

        CComPtr<IApplicationServices> services;
        m_pContext->GetServices(&services);
        CComPtr<IProcessingService> processing;
        if (services)
            services->GetProcessingService(&processing);
        if (!processing)
            throw CQException(kTeskMissingObject);
        CComPtr<IVelaCommand> command;
        processing->CreateCommand(kFileLocationsCommand, &command);
        if (!command)
            throw CQException(kTeskNoObjectReturned);
        command->Initialize(m_pContext);
        CComPtr<IParameterRepository> repository;
        command->GetParameterRepository(&repository, false);
        CParameterAccess(repository).Write(&ILongParameterAccess::SetInt, kFileLocationsKindProperty, *location);
        processing->PrepareRun(m_pContext, command);
        processing->RunCommand(m_pContext, command);

        if (m_pCollection)
            m_pCollection->UpdateList(m_pParent);
        RefreshCategoryDropdown();
        RefreshCategory();
        BuildResourceList();
        ResetIcons(false);
    }
    catch (const CQException& exception)
    {
        if (exception.GetErrorCode() == kTeskAborted)
            return;
        exception.OutputDebug();
        RTRACE().Trace(L"Exception in CResourceSelectHelperT<CategoryType>::OnFileLocationsButton, code = %d, "
                       L"what = %s\n",
                       exception.GetErrorCode(), static_cast<const wchar_t*>(exception.GetErrorMessage()));
    }
}

template <class CategoryType>
LRESULT CResourceSelectHelperT<CategoryType>::OnGridCount(WPARAM, LPARAM)
{
    return m_entries.Count();
}

template <class CategoryType>
LRESULT CResourceSelectHelperT<CategoryType>::OnGridValid(WPARAM cell, LPARAM)
{
    return m_entries.IsCell(static_cast<long long>(cell)) ? 1 : 0;
}

template <class CategoryType>
LRESULT CResourceSelectHelperT<CategoryType>::OnGridDib(WPARAM cell, LPARAM sizeParam)
{
    const SViewType* view = CurrentView();
    if (!view || view->size.cy == 0 || !m_entries.IsCell(static_cast<long long>(cell)) || !m_pCollection)
        return 0;
    auto* size = reinterpret_cast<CSize*>(sizeParam);
    const int entry = m_entries.At(static_cast<long long>(cell));
    const CRowIterator* image = nullptr;
    switch (entry)
    {
    case PickerEntry::kDownloadOffered:
        image = &m_downloadTiles[0];
        break;
    case PickerEntry::kDownloadOther:
        image = &m_downloadTiles[1];
        break;
    case PickerEntry::kDownloading:
        image = &m_animationFrames[m_animationFrame];
        break;
    default:
        // The immediate entry too: hosts that use one draw it in their collection.
        return IsGone(entry) ? 0 : reinterpret_cast<LRESULT>(m_pCollection->GetDib(entry, size));
    }
    if (size)
        *size = image->GetSize();
    return reinterpret_cast<LRESULT>(image);
}

template <class CategoryType>
LRESULT CResourceSelectHelperT<CategoryType>::OnGridLabel(WPARAM cell, LPARAM)
{
    const SViewType* view = CurrentView();
    if ((view && !view->showLabels) || !m_entries.IsCell(static_cast<long long>(cell)) || !m_pCollection)
        return 0;
    const int entry = m_entries.At(static_cast<long long>(cell));
    CString label;
    if (CPickerEntries::IsDownload(entry))
    {
        if (view && view->kind == kResourceViewText)
            label = OnOneLine(LoadControlsString(DownloadText(entry)));
    }
    else if (IsGone(entry))
        return 0;
    else
        label = GetLocalizedLabel(entry);
    return reinterpret_cast<LRESULT>(NewLabel(label));
}

template <class CategoryType>
UINT CResourceSelectHelperT<CategoryType>::DownloadText(int entry)
{
    return entry == PickerEntry::kDownloadOffered ? IDS_DOWNLOAD_OFFERED
           : entry == PickerEntry::kDownloading   ? IDS_DOWNLOADING
                                                  : IDS_DOWNLOAD_OTHER;
}

template <class CategoryType>
LRESULT CResourceSelectHelperT<CategoryType>::OnGridTooltip(WPARAM cell, LPARAM tipParam)
{
    if (!m_entries.IsCell(static_cast<long long>(cell)) || !m_pCollection)
        return 0;
    auto* tip = reinterpret_cast<CString*>(tipParam);
    const int entry = m_entries.At(static_cast<long long>(cell));
    if (entry == PickerEntry::kDownloadOffered)
    {
        if (tip)
            *tip = LoadControlsString(IDS_TIP_DOWNLOAD_OFFERED);
        return 1;
    }
    // The other download tiles say what they are on their face; nothing of them is in the collection.
    if (CPickerEntries::IsDownload(entry) || IsGone(entry))
        return 0;
    if (PurchaseTypeOf(entry) == kPurchasableContent)
    {
        if (tip)
            tip->Empty();
        return 1;
    }
    return m_pCollection->GetTooltip(entry, tip) ? 1 : 0;
}

template <class CategoryType>
LRESULT CResourceSelectHelperT<CategoryType>::PurchaseTypeOf(int entry) const
{
    // Pseudo entries are no items of the cache and have nothing to buy.
    auto* cache = dynamic_cast<CResourceCollectionFromCache*>(m_pCollection);
    if (!cache || CPickerEntries::IsPseudo(entry) || IsGone(entry))
        return kNoPurchaseType;
    return cache->GetFilePurchaseType(entry);
}

template <class CategoryType>
bool CResourceSelectHelperT<CategoryType>::IsGone(int entry) const
{
    return !CPickerEntries::IsPseudo(entry) && !m_pCollection->IsValidIndex(entry);
}

template <class CategoryType>
LRESULT CResourceSelectHelperT<CategoryType>::OnGridPurchaseType(WPARAM cell, LPARAM)
{
    const SViewType* view = CurrentView();
    if (!view || view->size.cy == 0)
        return kNoPurchaseType;
    if (!m_entries.IsCell(static_cast<long long>(cell)) || !m_pCollection)
        return 0;
    return PurchaseTypeOf(m_entries.At(static_cast<long long>(cell)));
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnTimer(UINT_PTR id)
{
    if (id != kPickerAnimationTimer)
        return;
    m_animationFrame = (m_animationFrame + 1) % kAnimationFrames;
    if (m_grid.m_hWnd)
        m_grid.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::CreateDLStateRowIter()
{
    if (m_downloadTiles[0].IsAttached() || m_animationFrames[0].IsAttached())
        return;
    CFont font;
    font.Attach(::CreateFontW(kTileFontHeight, 0, 0, 0, kTileFontWeight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                              L"MS Shell Dlg 2"));
    const CString other = LoadControlsString(IDS_DOWNLOAD_OTHER);
    const UINT texts[] = {IDS_DOWNLOAD_OFFERED, IDS_DOWNLOAD_OTHER, IDS_DOWNLOADING};
    for (size_t state = 0; state < std::size(texts); ++state)
    {
        const CTile tile;
        // The state's colour goes by its text as the language library has it.
        const CString given = LoadControlsString(texts[state]);
        const CString text = WithoutIndents(given);
        {
            CBitmapDC dc(tile.Handle());
            const auto selectedFont = dc.SelectObject(&font);
            dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
            dc.FillSolidRect(CRect(0, 0, kTileSide, kTileSide), given == other ? kOtherTile : kOfferedTile);
            if (texts[state] == IDS_DOWNLOADING)
                DrawAnimationFrames(dc, tile, text, m_animationFrames);
            else
            {
                CRect place = TextPlace(dc, text, 0);
                dc.DrawText(text, place, DT_NOCLIP | DT_CENTER);
            }
        }
        m_downloadTiles[state] = tile.Image();
    }
}

template class CResourceSelectHelperT<CComboBox>;
template class CResourceSelectHelperT<CAbstractComboBox>;

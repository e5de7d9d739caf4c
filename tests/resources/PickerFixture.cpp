#include "tests/resources/PickerFixture.h"

#include "resources/drop/DropListGrid.h"

template <class CategoryType>
void TPickerWindow<CategoryType>::Create(CWnd& parent, const CRect& place)
{
    CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place, &parent, 0);
    SetFont(parent.GetFont(), FALSE);
    const CRect client = GetClientRect();
    const auto make = [this](const wchar_t* className, DWORD style, const CRect& rect, int id) {
        ::CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.Width(),
                          rect.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        ::SendDlgItemMessageW(m_hWnd, id, WM_SETFONT, static_cast<WPARAM>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)),
                              FALSE);
    };
    make(WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL, CRect(4, 4, 160, 200), kCategoryId);
    make(WC_BUTTONW, BS_PUSHBUTTON, CRect(client.right - 28, 4, client.right - 4, 28), kViewButtonId);
    make(WC_STATICW, 0, CRect(4, 34, client.right - 4, client.bottom - 4), kGridId);

    picker.m_pParent = this;
    picker.m_pNotifyWnd = &parent;
    picker.m_notifyId = kNotifyId;
    picker.m_ids.grid = kGridId;
    picker.m_ids.categoryBox = kCategoryId;
    picker.m_ids.viewButton = kViewButtonId;
}

template <class CategoryType>
void TPickerWindow<CategoryType>::AddComboBox(int id)
{
    ::CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, 170, 4, 100, 200,
                      m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

template <class CategoryType>
void TPickerWindow<CategoryType>::AddCancelButton()
{
    ::CreateWindowExW(0, WC_BUTTONW, L"Cancel", WS_CHILD, 0, 0, 10, 10, m_hWnd,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDCANCEL)), nullptr, nullptr);
}

template <class CategoryType>
LRESULT TPickerWindow<CategoryType>::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND:
        if (picker.OnCommand(wParam, lParam))
            return 0;
        break;
    case WM_GRID_VALID:
        return picker.OnGridValid(wParam, lParam);
    case WM_GRID_DIB:
        return picker.OnGridDib(wParam, lParam);
    case WM_GRID_LABEL:
        return picker.OnGridLabel(wParam, lParam);
    case WM_GRID_TOOLTIP:
        return picker.OnGridTooltip(wParam, lParam);
    case WM_GRID_COUNT:
        return picker.OnGridCount(wParam, lParam);
    case WM_GRID_DETAILS:
        return picker.OnGridPurchaseType(wParam, lParam);
    case WM_SIZE:
        picker.OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_VSCROLL:
        picker.OnVScroll(LOWORD(wParam), HIWORD(wParam),
                         reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))));
        return 0;
    case WM_TIMER:
        picker.OnTimer(wParam);
        return 0;
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

template class TPickerWindow<CComboBox>;
template class TPickerWindow<CAbstractComboBox>;

PickerTest::PickerTest()
{
    locations->AddFolder(kBrushFiles, folders.Folder(L"Flowers"), L"Flowers");
    locations->AddFolder(kBrushFiles, folders.Folder(L"Trees"), L"Trees");
    collection.m_fileLocations = locations.p;
    collection.AddFileType(kBrushFiles);
    collection.AddExtension(L"brush");
}

PickerTest::~PickerTest()
{
    if (window.m_hWnd)
        window.DestroyWindow();
}

void PickerTest::AddFiles(std::initializer_list<const wchar_t*> paths)
{
    for (const wchar_t* path : paths)
        folders.AddFile(path);
    collection.UpdateList(nullptr);
}

TPickerWindow<CComboBox>& PickerTest::ShowPicker(bool translated)
{
    window.Create(parent, CRect(10, 10, 410, 310));
    window.picker.m_pCollection = &collection;
    window.picker.m_pCategoryMgr = &categories;
    if (translated)
        window.picker.m_pContext = context->Context();
    window.Init();
    user.Settle();
    TakeHeard();
    return window;
}

std::vector<CString> PickerTest::Cells() const
{
    std::vector<CString> cells;
    for (const int entry : window.picker.GetEntries().Values())
        cells.push_back(entry == PickerEntry::kImmediate    ? CString(L"*")
                        : CPickerEntries::IsDownload(entry) ? CString(L"#")
                                                            : window.picker.GetLocalizedLabel(entry));
    return cells;
}

std::string PickerTest::TakeHeard()
{
    user.Settle();
    return parent.TakeNotifications(TPickerWindow<CComboBox>::kNotifyId);
}

int PickerTest::IndexOf(const wchar_t* label)
{
    for (int index = 0; collection.IsValidIndex(index); ++index)
        if (window.picker.GetLocalizedLabel(index) == label)
            return index;
    return -1;
}

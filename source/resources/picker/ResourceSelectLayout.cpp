// The picker's controls in its parent: the grid and its cells, the category box, the buttons, the skinned scroll bar,
// and the controls that follow the window's size.
#include "resources/picker/ResourceSelectHelper.h"

#include "frame/TeskResourceManager.h"
#include "framework/Menu.h"
#include "framework/Module.h"
#include "resources/ResourcesIds.h"
#include "resources/picker/PickerIds.h"
#include "xui/Colours.h"
#include "xui/pickers/PickerPicturesIds.h"

#include <algorithm>
#include <cmath>

namespace
{
/// The width of the skinned scroll bar beside the grid.
constexpr int kScrollBarWidth = 14;
/// Room around a thumbnail in its cell.
constexpr int kCellPadding = 4;
/// A name that starts with a digit shows in a mirrored category list without its first three characters.
constexpr int kNumberedCategoryPrefix = 3;

// The half added before the truncation rounds a growing share to the nearest pixel: a delta of 7
// at a fraction of 0.5 gives 3.5 + 0.5, so 4.
int RoundedShare(int delta, double fraction)
{
    return static_cast<int>(std::trunc(delta * fraction + 0.5));
}

bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

/// A child's window rectangle in its parent's client coordinates.
CRect RectInParent(HWND window, const CWnd& parent)
{
    // GetWindowRect answers in screen coordinates, while MoveWindow on a child takes the parent's
    // client coordinates, so a rectangle is converted before it is stored or compared.
    CRect rect;
    ::GetWindowRect(window, &rect);
    parent.ScreenToClient(&rect);
    return rect;
}
} // namespace

// Builds the picker inside an existing parent window. The order matters: the windows come first,
// then the recorded positions, then the categories, the list and the cells, and last the
// selection, which needs cells to select.
template <class CategoryType>
LRESULT CResourceSelectHelperT<CategoryType>::OnInitDialog()
{
    m_grid.AllowNoneSelected(true);
    if (!m_pParent || !m_grid.Create(m_ids.grid, m_pParent))
        throw CQException(kTeskOutOfMemory);
    // The skinned bar is a separate child of the parent. Without the skin it is never created, and
    // the scroll bar methods return early on m_bSkinned.
    if (m_bSkinned)
    {
        m_scrollBar.Create(WS_CHILD | SBS_VERT, CRect(), m_pParent, kPickerScrollBarId);
        if constexpr (!kHostHeldCategories)
            m_scrollBar.SetBackgroundColor(XUIGetColor(SkinColour::kPickerScrollTrack),
                                           XUIGetColor(SkinColour::kPickerScrollArrows));
        m_grid.SetSkinnedLayout(true);
    }
    if (m_pContext)
        m_grid.SetExecutionContext(m_pContext);
    m_grid.SetParent(m_pParent);
    m_grid.SetAutoLayout(/*automatic=*/true, /*vertical=*/true, /*oneColumn=*/false);
    m_grid.SetIntegralHeight(true);

    // Controls registered before this call get their windows and rectangles now. The grid and the
    // buttons defined next record their own rectangles as they are added.
    PrepareMovableControls();
    // The grid stays at its top left corner and takes the whole growth of the window in both
    // directions.
    DefineMovableControl(m_grid.m_hWnd, 0, 0, 1, 1);
    // The buttons keep their size and follow the right edge. An id of 0 stands for a button that
    // the parent does not have.
    for (const int button : {m_ids.managerButton, m_ids.fileLocationsButton, m_ids.viewButton})
        if (button != 0)
            DefineMovableControl(static_cast<UINT>(button), 1, 0, 0, 0);

    // The text for all categories must be loaded before the box is filled, since it becomes the
    // box's first item.
    LoadAllCategoriesText();
    RefreshCategoryDropdown();
    SubclassButtons();
    // With fewer than two views there is nothing to choose. The button is disabled as well as
    // hidden, so that it cannot be reached by the keyboard either.
    if (m_viewTypes.size() < 2 && m_ids.viewButton != 0)
        if (CWnd* view = m_pParent->GetDlgItem(m_ids.viewButton))
        {
            view->EnableWindow(FALSE);
            view->ShowWindow(SW_HIDE);
        }

    // Reads the category back from the box just filled, because BuildResourceList filters by
    // m_strCategory and ResetIcons then lays out the resulting count.
    RefreshCategory();
    BuildResourceList();
    ResetIcons(false);
    // An initial selection is looked up by its label. Otherwise the cell held in m_currentCell is
    // applied, which may have been set before the grid had a window.
    if (HasInitialSel())
        SetCurSel(m_strInitialSel);
    else
        m_grid.CMultiSelectHelper::SetCurSel(static_cast<int>(m_currentCell));

    // This size belongs together with the rectangles recorded above: OnSize measures its deltas
    // from it and applies them to those rectangles.
    m_initialClientSize = m_pParent->GetClientRect().Size();
    // Covers every view, not just the current one, so that a later change of view still fits one
    // row. An 80 pixel thumbnail with a 13 pixel label needs 80 + 4 + 13 = 97.
    int tallestCell = 1;
    for (const SViewType& view : m_viewTypes)
        tallestCell =
            std::max<int>(tallestCell, view.size.cy + kCellPadding + (view.showLabels ? m_grid.GetTextHeight() : 0));
    // The window may not become narrower than it opened, but it may lose height until one tallest
    // cell is left. A window 400 high with a grid of 250 and a cell of 97 gets a minimum of 247.
    const CRect window = m_pParent->GetWindowRect();
    m_minTrackSize = CSize(window.Width(),
                           window.Height() - m_grid.GetGridClientRect(CGridView::NoScrollBar).Height() + tallestCell);
    UpdateScrollbar(false);
    return 1;
}

// Attaches the button objects to controls that the parent already has, so it must run after the
// parent's controls exist.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SubclassButtons()
{
    using EStyle = CMFCButton::FlatStyle;
    const EStyle framed = m_bSkinned ? CMFCButton::BUTTONSTYLE_FLAT : CMFCButton::BUTTONSTYLE_3D;
    // Returns false for an id of 0 or a failed subclassing, in which case neither the style nor
    // the image is set.
    const auto subclass = [this](CXMFCButton& button, int id, EStyle style, UINT image, const wchar_t* module) {
        if (id == 0 || !button.SubclassDlgItem(id, m_pParent))
            return false;
        button.m_nFlatStyle = style;
        button.m_bTransparent = true;
        const CTeskResourceManager resources(module);
        button.SetSkinImage(resources.GetModuleResourceHandle(), image);
        return true;
    };
    subclass(m_viewButton, m_ids.viewButton, framed, IDB_VIEW_BUTTON, kControlsModule);
    if constexpr (kHostHeldCategories)
        subclass(m_managerButton, m_ids.managerButton, CMFCButton::BUTTONSTYLE_NOBORDERS, IDB_MANAGER_BUTTON_PLAIN,
                 kControlsModule);
    else
        subclass(m_managerButton, m_ids.managerButton, framed, IDB_MANAGER_BUTTON, kControlsModule);
    // The button works only with an execution context, so without one it stays visible but
    // disabled.
    if (subclass(m_fileLocationsButton, m_ids.fileLocationsButton, framed, IDB_SKIN_FILE_LOCATIONS, kSkinModule))
        m_fileLocationsButton.EnableWindow(m_pContext != nullptr);
}

// Lays the grid out anew for the current entries and view. It must follow each change of either,
// because the grid keeps the cell count and size given here.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::ResetIcons(bool assumeScrollBar)
{
    if (!m_pParent || !m_pParent->m_hWnd || !m_grid.m_hWnd)
        return;
    const CRect client = m_grid.GetGridClientRect(CGridView::VerticalScrollBar);
    // Without a valid current view the grid falls back to labelled text lines.
    const SViewType* view = CurrentView();
    const CSize thumbnail = view ? view->size : CSize();
    const bool labels = view ? view->showLabels : true;

    const int count = m_entries.Count();
    // A client width of 300 with thumbnails of 80 gives 3 columns. A grid narrower than one
    // thumbnail, or a text view, still gives 1, which keeps the division below valid.
    const int columns = std::max<int>(thumbnail.cx > 0 ? client.Width() / thumbnail.cx : 1, 1);
    // Rounds up, so that a part-filled last row counts: 10 entries in 3 columns give (10 + 2) / 3
    // = 4 rows. No entries give 0 rows.
    const int rows = (count + columns - 1) / columns;
    // Fewer entries than columns shrink the column count to the number of entries.
    m_grid.SetCellCount(std::min(count, columns), rows, count);

    const int textHeight = labels ? m_grid.GetTextHeight() : 0;
    // For a text view the thumbnail height is 0, and a text height of 13 leaves a line of 17.
    const int cellHeight = thumbnail.cy + textHeight + kCellPadding;
    // A view of no size without labels gives cells of no width, which the grid does not lay out.
    const int cellWidth = thumbnail.cx != 0 ? thumbnail.cx : thumbnail.cy + 2 * textHeight;
    // Labels go under thumbnails, and start at the left of a text line.
    m_grid.SetTextAlignment(thumbnail.cy != 0 ? DT_CENTER : DT_LEFT);
    m_grid.SetCellSize(cellWidth, cellHeight);
    // A text view is laid out in one column whatever width its cells were given.
    m_grid.SetAutoLayout(/*automatic=*/true, /*vertical=*/true, /*oneColumn=*/thumbnail.cx == 0);
    m_grid.RecalcSize();
    m_grid.Invalidate(TRUE);
    // This may call ResetIcons once more when the bar appears or disappears, because the grid's
    // width then changes.
    UpdateScrollbar(assumeScrollBar);
}

// Looks the control up at each call, so that a box the parent has recreated is found. Null means
// no parent window, an id of 0 or no such child.
template <class CategoryType>
CComboBox* CResourceSelectHelperT<CategoryType>::ParentCombo(int id) const
{
    if (!m_pParent || !m_pParent->m_hWnd || id == 0)
        return nullptr;
    HWND child = ::GetDlgItem(m_pParent->m_hWnd, id);
    return child ? static_cast<CComboBox*>(CWnd::FromHandle(child)) : nullptr;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::RefreshCategoryDropdown()
{
    // Just one of these two pointers is set below, depending on whether the host holds the
    // categories in an object or the parent has a real combo box. The lambdas pick whichever is
    // not null.
    CAbstractComboBox* object = nullptr;
    CComboBox* child = nullptr;
    if constexpr (kHostHeldCategories)
    {
        // A host that has supplied no box leaves nothing to fill, and m_categories then keeps its
        // previous content.
        object = m_categoryBox.m_pComboBox;
        if (!object)
            return;
        object->BeginUpdateContent();
        object->ResetContent();
    }
    else
    {
        child = ParentCombo(m_ids.categoryBox);
        if (!child)
            return;
        child->ResetContent();
    }
    const auto add = [&](const CString& text) { return object ? object->AddString(text) : child->AddString(text); };
    const auto enable = [&](bool on) { object ? object->EnableWindow(on) : child->EnableWindow(on); };

    // Must run before ShownCategoryNames, which reads the set that this fills.
    GetAllCategories();
    add(sm_strAllCategories);
    // The first item added, the text for all categories, stays selected when the current category
    // is no longer among the names.
    int selected = 0;
    // Without categories the box still shows the text for all of them, but it cannot be opened.
    enable(!m_categories.empty());
    if (!m_categories.empty())
        for (const CString& name : ShownCategoryNames(m_pContext))
        {
            // Uses the position that the box reports, not a counter, since a sorting box may put
            // the name elsewhere.
            const int position = add(name);
            if (name.CompareNoCase(m_strCategory) == 0)
                selected = position;
        }

    if constexpr (kHostHeldCategories)
    {
        // The mirror copies the object's strings, so it is filled only after the last name was
        // added.
        MirrorCategories(*object, selected);
        object->EndUpdateContent();
        object->SetCurSel(selected);
    }
    else
        child->SetCurSel(selected);
}

// Adds one mirror item for each string of the object, including those without a number.
// RefreshCategory relies on this, as it uses the mirror's index to read the object's text.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::MirrorCategories(const CAbstractComboBox& object, int selected)
{
    CComboBox* mirror = ParentCombo(kPickerCategoryMirrorId);
    if (!mirror)
        return;
    // Emptied first: every refresh fills it anew.
    mirror->ResetContent();
    const CString all = LoadControlsString(IDS_ALL_CATEGORIES);
    const CString unnumbered = LoadControlsString(IDS_UNNUMBERED_CATEGORY);
    for (const CString& text : object.m_strings)
    {
        // A string such as "07 Nature" shows as "Nature". A string without a leading digit keeps
        // its row but shows the common text for unnumbered categories, unless it is the one for
        // all categories.
        if (!text.IsEmpty() && IsDigit(text[0]))
            mirror->AddString(text.Mid(kNumberedCategoryPrefix));
        else
            mirror->AddString(text == all ? text : unnumbered);
    }
    mirror->SetCurSel(selected);
}

// Takes the category from the box into m_strCategory. It rebuilds no list, so callers do that
// afterwards.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::RefreshCategory()
{
    // If no item can be read, the text stays empty, which ends up meaning all categories.
    int item = -1;
    CString text;
    if (m_ids.categoryBox != 0 && !m_categories.empty())
    {
        if constexpr (kHostHeldCategories)
        {
            if (CAbstractComboBox* object = m_categoryBox.m_pComboBox)
            {
                item = object->GetCurSel();
                // The mirror's index counts only when the last command came from the mirror.
                // Otherwise the object's own selection decides.
                if (CComboBox* mirror = ParentCombo(kPickerCategoryMirrorId);
                    mirror && m_lastCommandId == static_cast<int>(kPickerCategoryMirrorId))
                {
                    item = mirror->GetCurSel();
                    // The mirror is a window of the host's, which may hold more items than the object.
                    if (item >= object->m_strings.GetSize())
                        item = -1;
                }
                // The object's own index is the host's to keep in range: a host that overrides the operations
                // keeps its items itself, and the default list then stays empty.
                if (item >= 0)
                    object->GetLBText(item, text);
            }
        }
        else if (CComboBox* child = ParentCombo(m_ids.categoryBox))
        {
            // No selection gives a negative index, and the text then stays empty.
            item = child->GetCurSel();
            if (item >= 0 && item < child->GetCount())
                text = child->GetLBText(item);
        }
    }
    // An empty m_strCategory is the stored form of all categories, so the box's text for them is
    // not kept as a name.
    m_strCategory = text.CompareNoCase(sm_strAllCategories) == 0 ? CString() : text;
}

// The reverse of RefreshCategory: it shows the stored category in the box.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::SelectCategoryInBox()
{
    // Turns the stored empty name back into the text that stands in the box.
    const CString shown = m_strCategory.IsEmpty() ? sm_strAllCategories : m_strCategory;
    if constexpr (kHostHeldCategories)
    {
        if (CAbstractComboBox* object = m_categoryBox.m_pComboBox)
            object->SetCurSel(object->FindStringExact(-1, shown));
    }
    else if (CComboBox* child = ParentCombo(m_ids.categoryBox))
        child->SetCurSel(child->FindStringExact(-1, shown));
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnViewButton()
{
    CWnd* button = m_pParent ? m_pParent->GetDlgItem(m_ids.viewButton) : nullptr;
    if (!button)
        return;
    CMenu menu;
    // The menu's ids are the view indexes plus one, which keeps 0 free for a menu closed without a
    // choice.
    menu.m_hMenu = CreateViewTypeMenu();
    const CRect under = button->GetWindowRect();
    // The menu's loop goes on handling messages: one of them may close the window, and with it the picker.
    const CWindowWatch parent(*m_pParent);
    const int chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, under.left, under.bottom, m_pParent);
    // IsGone is tested first, because m_currentView belongs to a picker that may have been
    // destroyed while the menu was open. Choosing the view already shown changes nothing.
    if (parent.IsGone() || chosen == 0 || chosen - 1 == m_currentView)
        return;
    // Set before ResetIcons, which takes the thumbnail size and labels from the current view.
    m_currentView = chosen - 1;
    SendNotification(PickerNotify::kViewChanged);
    ResetIcons(false);
}

// The fractions say how much of the window's growth goes into the control's position and size: 1
// for all, 0 for none.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::DefineMovableControl(UINT id, double moveX, double moveY, double growX,
                                                                double growY)
{
    HWND window = m_pParent && m_pParent->m_hWnd ? ::GetDlgItem(m_pParent->m_hWnd, static_cast<int>(id)) : nullptr;
    // The structure takes the growth before the movement, the reverse of the parameters. A control
    // not found is stored too, and PrepareMovableControls can look it up later by its id.
    SMovableControl control{id,    window, window ? RectInParent(window, *m_pParent) : CRect(), growX, growY,
                            moveX, moveY};
    m_movableControls.push_back(control);
}

// For a window known only by its handle. It is stored with id 0, so it cannot be found again by id
// once the window is gone.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::DefineMovableControl(HWND window, double moveX, double moveY, double growX,
                                                                double growY)
{
    const bool placed = window && m_pParent && m_pParent->m_hWnd;
    m_movableControls.push_back(
        {0, window, placed ? RectInParent(window, *m_pParent) : CRect(), growX, growY, moveX, moveY});
}

// Takes the present rectangles as the new starting point. They must match m_initialClientSize: if
// they were read at another size, OnSize would count that difference twice.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::PrepareMovableControls()
{
    if (!m_pParent || !m_pParent->m_hWnd)
        return;
    for (SMovableControl& control : m_movableControls)
    {
        if (!control.window || !::IsWindow(control.window))
            control.window = ::GetDlgItem(m_pParent->m_hWnd, static_cast<int>(control.id));
        if (control.window)
            control.initial = RectInParent(control.window, *m_pParent);
    }
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnSize(UINT, int cx, int cy)
{
    if (!m_pParent || !m_pParent->m_hWnd)
        return;
    // Measured from the initial size rather than the previous one, so rounding errors do not add
    // up over many small steps of a drag.
    const int dx = cx - m_initialClientSize.cx;
    const int dy = cy - m_initialClientSize.cy;
    std::vector<HWND> moved;
    for (const SMovableControl& control : m_movableControls)
    {
        if (!control.window || !::IsWindow(control.window))
            continue;
        // Starts from the recorded rectangle each time. When the window is 100 wider, the buttons
        // shift by 100 and the grid's right edge moves out by 100.
        CRect rect = control.initial;
        rect.OffsetRect(RoundedShare(dx, control.moveX), RoundedShare(dy, control.moveY));
        rect.right += RoundedShare(dx, control.growX);
        rect.bottom += RoundedShare(dy, control.growY);
        // The grid was recorded without the skinned bar beside it; while the bar shows, the grid leaves it its
        // room, which the bar's next update counts as the grid's.
        if (control.window == m_grid.m_hWnd && IsVScrollVisible())
            rect.right -= kScrollBarWidth;
        // Controls that end up where they are get neither moved nor repainted, which avoids
        // needless flicker.
        const CRect before = RectInParent(control.window, *m_pParent);
        if (rect == before)
            continue;
        ::MoveWindow(control.window, rect.left, rect.top, rect.Width(), rect.Height(), FALSE);
        // The windows move without repainting and are redrawn together once all of them are in
        // place.
        moved.push_back(control.window);
        // Erases the area the control has left. Children are excluded, as they get their own
        // redraw below.
        m_pParent->RedrawWindow(&before, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
    }
    for (HWND window : moved)
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    UpdateScrollbar(false);
}

// Adjusts the rectangle being dragged before the window takes it. Only the dragged edge gives way,
// since otherwise the window would wander while its opposite edge should stand still.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnSizing(UINT side, RECT* rect)
{
    const bool leftEdge = side == WMSZ_LEFT || side == WMSZ_TOPLEFT || side == WMSZ_BOTTOMLEFT;
    const bool topEdge = side == WMSZ_TOP || side == WMSZ_TOPLEFT || side == WMSZ_TOPRIGHT;
    if (rect->right - rect->left < m_minTrackSize.cx)
    {
        // With a minimum width of 300 and the right edge at 500, a left edge dragged to 250 is put
        // back to 200.
        if (leftEdge)
            rect->left = rect->right - m_minTrackSize.cx;
        else
            rect->right = rect->left + m_minTrackSize.cx;
    }
    if (rect->bottom - rect->top < m_minTrackSize.cy)
    {
        if (topEdge)
            rect->top = rect->bottom - m_minTrackSize.cy;
        else
            rect->bottom = rect->top + m_minTrackSize.cy;
    }
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::UpdateScrollbar(bool assumeScrollBar)
{
    // A grid of no width has no layout to judge yet, so the bar is left as it is.
    if (!m_bSkinned || !m_pParent || !m_pParent->m_hWnd || !m_grid.m_hWnd || m_grid.GetWindowRect().Width() <= 0)
        return;
    // The grid is resized first, because the bar is then placed against the grid's new right edge.
    UpdateScrollbarInfoFromGrid(assumeScrollBar);
    UpdateScrollbarPos(&m_grid, SB_VERT, kScrollBarRight, 0);
}

// Decides whether the skinned bar is needed, gives the grid the matching width and copies the
// grid's scroll state into the bar.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::UpdateScrollbarInfoFromGrid(bool assumeScrollBar)
{
    if (!m_bSkinned || !m_grid.m_hWnd || !m_scrollBar.m_hWnd)
        return;
    SCROLLINFO info = MakeScrollInfo(SIF_ALL);
    const bool read = ::GetScrollInfo(m_grid.m_hWnd, SB_VERT, &info);
    const int range = info.nMax - info.nMin;
    const CSize cell = m_grid.GetCellSize();
    const int cells = m_grid.GetNumCells();

    // The grid with the bar's room given back, as it would be without the bar.
    CRect rect = m_grid.GetWindowRect();
    // With assumeScrollBar the caller states that the grid's present width already lacks the bar's
    // room.
    const bool visibleBefore = assumeScrollBar || IsVScrollVisible();
    const bool widened = visibleBefore;
    if (widened)
        rect.right += kScrollBarWidth;
    // A view of no size without labels has cells of no width.
    const int columns = std::max<int>(rect.Width() / std::max<int>(cell.cx, 1), 1);
    const int rows = (cells + columns - 1) / columns;
    // Up to here only the width of the screen rectangle was used. The moves below need the
    // parent's coordinates.
    m_pParent->ScreenToClient(&rect);

    // With 10 cells of 80 by 97 and a width of 300 there are 3 columns and 4 rows, 388 high, so a
    // grid 250 high needs the bar.
    if (read && range >= 1 && rect.Height() < rows * cell.cy)
    {
        m_scrollBar.SetScrollInfo(&info, TRUE);
        m_scrollBar.ShowWindow(SW_SHOW);
        rect.right -= kScrollBarWidth;
        m_grid.MoveWindow(rect, TRUE);
        // The grid has just lost the bar's width and may fit fewer columns. The nested call finds
        // the bar visible and does not come here again.
        if (!visibleBefore)
            ResetIcons(false);
        return;
    }
    m_scrollBar.ShowWindow(SW_HIDE);
    m_grid.MoveWindow(rect, TRUE);
    // The grid has regained the bar's room and is laid out for it. In the nested call the bar is
    // hidden, so nothing is widened again.
    if (widened)
        ResetIcons(false);
}

// Only positions the bar. Its visibility and range are set in UpdateScrollbarInfoFromGrid.
template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::UpdateScrollbarPos(CWnd* window, int bar, EScrollPos side,
                                                              int useSystemMetrics)
{
    if (!m_bSkinned || !window || !window->m_hWnd || !m_scrollBar.m_hWnd || !m_pParent ||
        (bar != SB_VERT && bar != SB_BOTH))
        return;
    CRect rect = RectInParent(window->m_hWnd, *m_pParent);
    if (side != kScrollBarLeft)
    {
        // Without system metrics the bar starts where the window ends: a grid narrowed to a right
        // edge of 286 gets a bar from 286 to 300. With them it starts further left, by the width
        // of a system scroll bar.
        rect.left = rect.right - (useSystemMetrics ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
        rect.right = rect.left + kScrollBarWidth;
    }
    else
    {
        rect.right = rect.left;
        rect.left = rect.right - kScrollBarWidth;
    }
    m_scrollBar.MoveWindow(rect, TRUE);
}

// Tests the bar's own style bit. This also answers correctly while the parent is still hidden, as
// during the dialog's initialization.
template <class CategoryType>
int CResourceSelectHelperT<CategoryType>::IsVScrollVisible() const
{
    return m_scrollBar.m_hWnd && (m_scrollBar.GetStyle() & WS_VISIBLE) != 0;
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    OnVScrollX(&m_grid, code, position, bar);
}

template <class CategoryType>
void CResourceSelectHelperT<CategoryType>::OnVScrollX(CWnd* window, UINT code, UINT position, CScrollBar* bar)
{
    // Ignores messages of other scroll bars in the parent.
    if (!m_bSkinned || reinterpret_cast<CWnd*>(bar) != &m_scrollBar || !window || !window->m_hWnd)
        return;
    // The grid does the scrolling as if its own bar had sent the message. Its state is read back
    // afterwards, so that the skinned bar shows the position actually reached.
    window->SendMessage(WM_VSCROLL, MAKEWPARAM(code, position), 0);
    SCROLLINFO info = MakeScrollInfo(SIF_ALL);
    if (::GetScrollInfo(window->m_hWnd, SB_VERT, &info))
        m_scrollBar.SetScrollInfo(&info, TRUE);
}

template <class CategoryType>
BOOL CResourceSelectHelperT<CategoryType>::OnToolTipNotify(UINT, NMHDR* header, LRESULT*)
{
    auto* tip = reinterpret_cast<TOOLTIPTEXTW*>(header);
    UINT_PTR tool = header->idFrom;
    // The tool may be registered by window handle instead of id, and then the handle is turned
    // into the control's id.
    if (tip->uFlags & TTF_IDISHWND)
        tool = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(tool)));
    // An id of 0 has to be refused here, because it would match a control that m_ids marks as
    // absent with 0.
    if (tool == 0)
        return FALSE;
    const int id = static_cast<int>(tool);
    UINT text = 0;
    if (id == m_ids.managerButton)
        text = IDS_TIP_MANAGER_BUTTON;
    else if (id == m_ids.viewButton)
        text = IDS_TIP_VIEW_BUTTON;
    else if (id == m_ids.fileLocationsButton)
        text = IDS_TIP_FILE_LOCATIONS_BUTTON;
    else if (id == m_ids.categoryBox)
        text = IDS_TIP_CATEGORY_BOX;
    else
        return FALSE;
    const CTeskResourceManager resources(kControlsModule);
    // String resources are stored in blocks of 16, numbered from 1, so string 100 is in block 100
    // / 16 + 1 = 7. The tooltip loads the text itself from the module found here.
    tip->hinst = AfxFindResourceHandle(MAKEINTRESOURCEW(text / 16 + 1), RT_STRING);
    tip->lpszText = MAKEINTRESOURCEW(text);
    return TRUE;
}

// The template's members are defined in source files, not in the header, so both category types
// are instantiated explicitly for other files to link against.
template class CResourceSelectHelperT<CComboBox>;
template class CResourceSelectHelperT<CAbstractComboBox>;

// Filling a combo box or a list box from an array, or from one string of a language library.
#pragma once

#include "frame/Api.h"
#include "framework/Adapt.h"
#include "framework/Controls.h"

#include <vector>

/// Appends the items of a text whose first character is its delimiter: "|a||b|" holds "a", "" and "b".
VELA_CONTROLS_API void BreakDelimitedString(const wchar_t* text, std::vector<CAdapt<CString>>& items);

/// These replace a box's items. An item's value is its entry in `values`; without those, its place among the items.
/// With `setItemData` it becomes the item's data. It is also inserted into `rows`, if given, at the item's row, so a
/// vector that was empty ends up parallel to the rows of a sorted box. They raise CQException when the box is full.
VELA_CONTROLS_API void FillComboItems(CComboBox* combo, const CString* items, int count, const int* values,
                                      bool setItemData, std::vector<int>* rows);
VELA_CONTROLS_API void FillListboxItems(CListBox* list, const CString* items, int count, const int* values,
                                        bool setItemData, std::vector<int>* rows);

/// The same for the items of a delimited text.
VELA_CONTROLS_API void FillComboFromString(CComboBox* combo, const wchar_t* text, bool setItemData,
                                           std::vector<int>* rows);
VELA_CONTROLS_API void FillListboxFromString(CListBox* list, const wchar_t* text, bool setItemData,
                                             std::vector<int>* rows);

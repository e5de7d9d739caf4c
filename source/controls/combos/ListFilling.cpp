#include "controls/combos/ListFilling.h"

#include "services/Errors.h"

#include <algorithm>

namespace
{
std::vector<CString> SplitAtDelimiter(const CString& text)
{
    std::vector<CString> items;
    const std::wstring_view whole = text.View();
    for (size_t start = 1; start < whole.size();)
    {
        const size_t end = std::min(whole.find(whole.front(), start), whole.size());
        items.emplace_back(whole.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

template <class Box>
void Fill(Box& box, const CString* items, int count, const int* values, bool setItemData, std::vector<int>* rows)
{
    box.ResetContent();
    for (int i = 0; i < count; ++i)
    {
        const int row = box.AddString(items[i]);
        if (row < 0)
            throw CQException(kTeskOutOfMemory);
        const int value = values ? values[i] : i;
        if (rows)
            rows->insert(rows->begin() + row, value);
        if (setItemData)
            box.SetItemData(row, value);
    }
}
} // namespace

void BreakDelimitedString(const wchar_t* text, std::vector<CAdapt<CString>>& items)
{
    std::ranges::move(SplitAtDelimiter(text), std::back_inserter(items));
}

void FillComboItems(CComboBox* combo, const CString* items, int count, const int* values, bool setItemData,
                    std::vector<int>* rows)
{
    Fill(*combo, items, count, values, setItemData, rows);
}

void FillListboxItems(CListBox* list, const CString* items, int count, const int* values, bool setItemData,
                      std::vector<int>* rows)
{
    Fill(*list, items, count, values, setItemData, rows);
}

void FillComboFromString(CComboBox* combo, const wchar_t* text, bool setItemData, std::vector<int>* rows)
{
    const std::vector<CString> items = SplitAtDelimiter(text);
    Fill(*combo, items.data(), static_cast<int>(items.size()), nullptr, setItemData, rows);
}

void FillListboxFromString(CListBox* list, const wchar_t* text, bool setItemData, std::vector<int>* rows)
{
    const std::vector<CString> items = SplitAtDelimiter(text);
    Fill(*list, items.data(), static_cast<int>(items.size()), nullptr, setItemData, rows);
}

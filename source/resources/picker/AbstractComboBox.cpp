/*
 * Searches a picker's category strings one by one, case-sensitively, from a start that is clamped
 * to 0.
 */
#include "resources/picker/AbstractComboBox.h"

#include <algorithm>

int CAbstractComboBox::FindStringExact(int start, const wchar_t* text)
{
    for (int index = std::max(start, 0); index < m_strings.GetSize(); ++index)
        if (m_strings[index].Compare(text) == 0)
            return index;
    return -1;
}

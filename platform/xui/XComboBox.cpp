/*
 * Supplies the run-time class information of the skin's combo box.
 */
#include "xui/XComboBox.h"

IMPLEMENT_DYNAMIC(CXComboBox, CComboBox)

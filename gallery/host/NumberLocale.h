#pragma once

/// Has the C library read and write numbers with the user's decimal separator, which is the one that the controls
/// let the user type.
void UseUsersDecimalSeparator();

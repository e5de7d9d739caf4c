// Resource ids of the application dialogs, shared with language/panels.
#pragma once

// The first-time auto-preserve prompt
#define IDD_AUTO_PRESERVE_FIRST_TIME 4065
#define IDC_AUTO_PRESERVE_ALWAYS 4034
#define IDC_AUTO_PRESERVE_ASK 4035

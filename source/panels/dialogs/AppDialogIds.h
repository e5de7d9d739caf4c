// Resource ids of the application dialogs, shared with language/panels.
#pragma once

// The first-time auto-preserve prompt
#define IDD_AUTO_PRESERVE_FIRST_TIME 4065
#define IDC_AUTO_PRESERVE_ALWAYS 4034
#define IDC_AUTO_PRESERVE_ASK 4035

// The batch progress dialog
#define IDD_BATCH_PROGRESS 12071
#define IDC_BATCH_LOG 12061
#define IDC_BATCH_SAVE_LOG 12062
#define IDC_BATCH_ABORT 12063
#define IDC_BATCH_OK 12064
#define IDC_BATCH_OVERALL 12065
#define IDC_BATCH_FILE 12066
#define IDC_BATCH_FILE_COUNT 12067
#define IDC_BATCH_OVERALL_LABEL 12068
#define IDC_BATCH_JOB_REPORT 12072
#define IDC_BATCH_SHOW_LOG 12073
#define IDS_BATCH_LOG_FILTER 12069
#define IDS_BATCH_LOG_ERROR 12070
#define IDH_BATCH_SAVE_LOG 12060

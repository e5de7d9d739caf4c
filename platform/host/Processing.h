// A proof of an effect on the document that the editor's processing service runs in the background.
#pragma once

#include "framework/Object.h"
#include "framework/String.h"
#include "host/Context.h"

class CDlgWithZoomPreview;

/// Told when a background job has completed.
struct IProcessingTarget : IUnknown
{
    virtual CErrorAutoThrow FinishJob(IUnknown* result, int flags) = 0;
    virtual CErrorAutoThrow AfterJob() = 0;
};
VELA_INTERFACE_ID(IProcessingTarget, 0x2A7F5C18, 0x93E4, 0x4B06, 0xB8, 0x5D, 0x1E, 0x60, 0xC7, 0x3A, 0x94, 0xF2)

/// The editor makes the job and hands it to the effect dialog, which owns it from then on. The pointers are
/// borrowed: the editor keeps them alive as long as the job.
class CProcessingJob : public CObject
{
public:
    IProcessingService* m_pService = nullptr;
    IProcessingTarget* m_pTarget = nullptr;
    /// Queried for IInvalidation while the job runs, so that the document shows its progress.
    IUnknown* m_pInvalidationSource = nullptr;
    int m_nJobID = 0;
    CString m_strJobName;
    CDlgWithZoomPreview* m_pDialog = nullptr;
    /// The job has completed.
    bool m_bApplied = false;
    int m_nJobData = 0;
};

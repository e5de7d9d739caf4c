#include "frame/services/InterfaceInstances.h"

#include "gdi/IQDeviceContext.h"

template class TUnknownVelaImpl<ICacheableObjectEnumerator>;
template class TUnknownVelaImpl<ICacheableObjectSource>;
template class TUnknownVelaImpl<ICacheableThumbnail>;
template class TUnknownVelaImpl<IEventSink>;
template class TUnknownVelaImpl<IVelaCommand>;
template class TUnknownImpl<CCacheableThumbnail, ICacheableThumbnail>;
template class TUnknownImpl<CQEventSink, IEventSink>;
template class TUnknownImpl<VCacheableFile, ICacheableObjectSource>;
template class TUnknownImpl<VCacheableFileEnumerator, ICacheableObjectEnumerator>;

// These two are not in the header: CQDeviceContext lies below this library, and has to instantiate them itself.
class CQDeviceContext;
template class VELA_CONTROLS_API TUnknownVelaImpl<IQDeviceContext>;
template class VELA_CONTROLS_API TUnknownImpl<CQDeviceContext, IQDeviceContext>;

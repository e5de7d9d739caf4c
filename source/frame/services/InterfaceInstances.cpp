#include "frame/services/InterfaceInstances.h"

template class TUnknownVelaImpl<ICacheableObjectEnumerator>;
template class TUnknownVelaImpl<ICacheableObjectSource>;
template class TUnknownVelaImpl<ICacheableThumbnail>;
template class TUnknownVelaImpl<IEventSink>;
template class TUnknownVelaImpl<IVelaCommand>;
template class TUnknownImpl<CCacheableThumbnail, ICacheableThumbnail>;
template class TUnknownImpl<CQEventSink, IEventSink>;
template class TUnknownImpl<VCacheableFile, ICacheableObjectSource>;
template class TUnknownImpl<VCacheableFileEnumerator, ICacheableObjectEnumerator>;

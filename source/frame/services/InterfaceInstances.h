// The instances of the interface templates that the library exports for classes of the editor. Include this before
// deriving from one of them, to link to the library's copy.
#pragma once

#include "frame/Api.h"
#include "host/Commands.h"
#include "host/ResourceCache.h"
#include "services/Unknown.h"

class CCacheableThumbnail;
class CQEventSink;
class VCacheableFile;
class VCacheableFileEnumerator;

extern template class VELA_CONTROLS_API TUnknownVelaImpl<ICacheableObjectEnumerator>;
extern template class VELA_CONTROLS_API TUnknownVelaImpl<ICacheableObjectSource>;
extern template class VELA_CONTROLS_API TUnknownVelaImpl<ICacheableThumbnail>;
extern template class VELA_CONTROLS_API TUnknownVelaImpl<IEventSink>;
extern template class VELA_CONTROLS_API TUnknownVelaImpl<IVelaCommand>;

extern template class VELA_CONTROLS_API TUnknownImpl<CCacheableThumbnail, ICacheableThumbnail>;
extern template class VELA_CONTROLS_API TUnknownImpl<CQEventSink, IEventSink>;
extern template class VELA_CONTROLS_API TUnknownImpl<VCacheableFile, ICacheableObjectSource>;
extern template class VELA_CONTROLS_API TUnknownImpl<VCacheableFileEnumerator, ICacheableObjectEnumerator>;

// Resource ids of the grids, histograms and splitters, shared with the scripts in language/gridviews.
#pragma once

// Histograms
#define IDC_HISTOGRAM_CURSOR 11246

// Resource ids of the grids, histograms and splitters, shared with the scripts in language/gridviews.
#pragma once

// Histograms
#define IDC_HISTOGRAM_CURSOR 11246

// The cursors over a splitter's upright and lying bar
#define IDC_SPLIT_COLUMNS 30980
#define IDC_SPLIT_ROWS 30981

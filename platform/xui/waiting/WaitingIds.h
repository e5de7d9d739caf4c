// The frames of the waiting indicator, in their order.
#pragma once

#define IDB_WAITING_1 24033
#define IDB_WAITING_2 24034
#define IDB_WAITING_3 24035
#define IDB_WAITING_4 24036
#define IDB_WAITING_5 24037
#define IDB_WAITING_6 24038
#define IDB_WAITING_7 24039
#define IDB_WAITING_8 24040

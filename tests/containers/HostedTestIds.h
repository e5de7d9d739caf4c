/*
 * Two distinct resource ids as macros, usable in resource scripts too.
 */
#pragma once

#define IDS_TEST_NO_GROUP 4101
#define IDS_TEST_ENTRY 4102

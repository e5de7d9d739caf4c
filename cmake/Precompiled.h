// Headers that nearly every file reads. Only a speed-up: each file still includes what it uses.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

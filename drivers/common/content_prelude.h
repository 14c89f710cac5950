// The headers every driver's content block reads, compiled once for all the content libraries
// (their block files compile one by one, see dtm_driver_blocks in CMakeLists.txt): the
// framework's tables, name lists and references and the method-body run helper, with the DD
// object model under them. The build force-includes this file as a precompiled header; a block
// file still includes what it uses, and the build without precompiled headers (-DDTM_PCH=OFF)
// checks that it does.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/method_run.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"

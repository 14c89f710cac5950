// The headers nearly every file of the deliverables reads, compiled once for the whole program
// build: the standard library's common parts and the platform's errors, values, objects,
// dispatch and window layer (every deliverable stands on the whole platform). The program build
// force-includes this file (a precompiled header shared by the deliverables, see
// dtm_program_prelude in DtmBuild.cmake); a file still includes what it uses, and the test
// build, which compiles the deliverables without it, checks that it does.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/automation/variant.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"

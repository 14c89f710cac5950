// The headers nearly every test program reads, compiled once for all of them: the test
// framework, the standard library's common containers and the platform's object and value
// model. The test build force-includes this file (a precompiled header shared by every test
// program); a test file still includes what it uses, and the build without precompiled headers
// checks that it does.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "platform/automation/variant.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"

// The whole public interface of the space-group library in one header: table
// and lookup, groups and their operations, files, changes of basis, reflections, texts.
#pragma once

#include "tolvex/change_of_basis.h"
#include "tolvex/codes.h"
#include "tolvex/files.h"
#include "tolvex/group.h"
#include "tolvex/operation.h"
#include "tolvex/reflections.h"
#include "tolvex/result.h"
#include "tolvex/settings.h"
#include "tolvex/texts.h"
#include "tolvex/version.h"

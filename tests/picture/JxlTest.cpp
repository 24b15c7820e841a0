// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// JPEG XL pictures against the reference decoders.
#include "JxlReader.h"
#include "JxlRegions.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

} // namespace
} // namespace tintara

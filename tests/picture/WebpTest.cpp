// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// WebP pictures against the reference decoders.
#include "WebpReader.h"
#include "WebpRegions.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

} // namespace
} // namespace tintara

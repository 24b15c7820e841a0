// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
// HEIF (HEIC) and AVIF pictures against the reference decoders.
#include "HeifReader.h"
#include "HeifRegions.h"

#include <gtest/gtest.h>

namespace tintara {
namespace {

} // namespace
} // namespace tintara

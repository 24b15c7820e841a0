// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include "ColourText.h"

#include <QString>

namespace tintara {

// What a screen reader says of a colour, in the user's language:
// "#CE7FFB, red 206, green 127, blue 251".
QString spokenColour(Colour colour);

// Why a text names no colour, in a sentence for the user, in the user's
// language: "300 is not a channel value from 0 to 255". Empty for a colour.
QString refusalText(const ColourTextResult& result);

} // namespace tintara

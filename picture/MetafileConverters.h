#pragma once

// Metafile converters, kept apart from Qt: the metafile libraries' headers
// define macros that clash with Qt's.

#include <string>

namespace tintara {

// An SVG document, or an empty string when the metafile cannot be read.
std::string EnhancedMetafileToSvg(const std::string& contents);
std::string WindowsMetafileToSvg(const std::string& contents);

} // namespace tintara

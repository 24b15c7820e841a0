// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tintara {

// How the bytes reach the file: write(2) by default; tests put a failing one here.
using WriteFunction = std::function<ssize_t(int fd, const void* data, std::size_t size)>;

struct AtomicWriteOptions {
    WriteFunction write;
    // Tests: take the way used where the file system has no unnamed files.
    bool namedTemporary = false;
};

// Writes bytes to path whole or not at all. The bytes go into a file without
// a name in the target's folder, are flushed to disk and only then linked over
// the target, and the folder is flushed too: an existing file is replaced by
// the complete new contents or left as it was. A killed save may leave its
// temporary behind (between linking a complete replacement under a hidden
// name and renaming it over the target, or throughout on file systems without
// unnamed files); the next save into that folder removes it. Temporaries are
// named for the file they replace, ".<name>.tintara-<boot id>-<pid
// namespace>-<pid>-<process start>-<8 random letters>" (the name shortened
// where the whole would be too long, the boot id without its dashes, the
// start in clock ticks since boot as /proc/<pid>/stat gives it; earlier
// versions wrote ".tintara-sample-<boot id>-..."): a save removes only regular
// files so named whose writer ran in this boot and namespace and is gone, that is,
// no process has its id or the one that has it started at another time.
// A symbolic link is followed, so it keeps pointing at the new contents; a
// replaced file keeps its permissions, owner and group. A file that the user
// may not write, a folder, a file with other hard links (which would keep the
// old contents) and one whose owner or group could not be kept are not replaced.
// Throws std::runtime_error, "Cannot create file "<full path>". <reason>" or
// "Cannot write file "<full path>". <reason>".
void writeFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes,
                         const AtomicWriteOptions& options = {});

} // namespace tintara

#!/usr/bin/env bash
# Installs what is missing, builds Tintara and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/build.sh"
exec "${TINTARA_BUILD_DIR:-$root/build}/app/tintara"

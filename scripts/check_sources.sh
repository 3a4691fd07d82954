#!/usr/bin/env bash
# Checks the format, that folders include only downward, and that libraries stay behind src/platform.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror

status=0
forbid() { # reason, pattern, then what grep is to search
    if grep -rnE "$2" "${@:3}"; then
        echo "error: $1" >&2
        status=1
    fi
}
only_includes() { # folder, the folders it may include
    if grep -rnE '^#include "' "src/$1" | grep -vE "#include \"($1|$2)/"; then
        echo "error: src/$1 may include only from $2" >&2
        status=1
    fi
}

only_includes platform platform
only_includes services platform
only_includes core 'platform|services'
for folder in missions menu campaigns; do only_includes $folder 'platform|services|core'; done
only_includes content 'platform|services|core|missions|menu|campaigns'
forbid "only src/platform may include these libraries" \
    '#include [<"](SDL|GLES|EGL|AL/|bt[A-Z]|Bullet[CD]|recastnavigation|Recast|Detour|sqlite3|curl/|ft2build)' \
    src tools --exclude-dir=platform
exit $status

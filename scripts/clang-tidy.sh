#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over every .cpp of src/ and tools/, one file per
# core at a time, with the compile commands of a built tree: the folder given, else
# $TESSOR_BUILD_DIR, else ./build. The tree must be built, not only configured: the sources
# include moc's output. Fails, printing every finding, when clang-tidy warns about anything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TESSOR_BUILD_DIR:-$root/build}}
database=$build/compile_commands.json
if [ ! -f "$database" ]; then
    echo "clang-tidy.sh: $database is missing; build first (bash scripts/build.sh)." >&2
    exit 2
fi
build=$(cd "$build" && pwd)
tidy=${CLANG_TIDY:-clang-tidy}
cd "$root"

mapfile -d '' sources < <(find src tools -name '*.cpp' -print0 | sort -z)
# A file the database does not know would be checked without its flags, so wrongly.
for source in "${sources[@]}"; do
    if ! grep -qF "\"file\": \"$root/$source\"" "$database"; then
        echo "clang-tidy.sh: $source is not in $database; configure that tree again." >&2
        exit 2
    fi
done

reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
export tidy build reports
# Each file's findings are kept apart and printed at the end in the files' order, so that
# parallel runs do not mix their lines. g++'s warning flags that clang does not know are not
# findings.
# A finding located in a header outside the tree (Qt's, the system's) is not ours to mend:
# the analyzer follows our calls of QTimer::singleShot and QMetaObject::invokeMethod into
# Qt, sees the slot object Qt takes over, and reports it there as a leak. A leak in our own
# code is reported at our own line and fails as any other finding.
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" bash -c '
    if ! output=$("$tidy" -p "$build" --quiet --warnings-as-errors="*" \
            --extra-arg=-Wno-unknown-warning-option "$1" 2>&1); then
        if printf "%s\n" "$output" | grep -E "(^|: )(error|warning): " |
                grep -qvE "^/usr/(include|lib)/"; then
            printf "%s\n" "$output" | grep -Ev "^[0-9]+ (warning|error)s? generated\.$" \
                >"$reports/$(printf "%s" "$1" | tr / _)"
        fi
    fi' clang-tidy || true

mapfile -t failed < <(find "$reports" -type f | sort)
if [ ${#failed[@]} -gt 0 ]; then
    cat "${failed[@]}"
    echo "clang-tidy: findings in ${#failed[@]} of ${#sources[@]} files (${SECONDS} s)." >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} files, no findings (${SECONDS} s)."

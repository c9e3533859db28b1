# shellcheck shell=bash
# Configures and builds one preset while holding build/PRESET.lock. Sourced, not run, from the root:
#   build_preset PRESET [cmake --build args...]
# Ninja has no lock of its own: two scripts building one tree at once (scripts/test and a demo) race
# on the same outputs. Only the build holds the lock, never what runs the results.

build_preset() {
    local preset=$1
    shift
    mkdir -p build
    (
        if ! flock -n 9; then
            echo "waiting for another build of build/$preset to end" >&2
            flock -w 3600 9 || { echo "build/$preset.lock stayed held for an hour" >&2; exit 1; }
        fi
        cmake --preset "$preset" >/dev/null
        cmake --build --preset "$preset" "$@"
    ) 9>"build/$preset.lock"
}

# Sourced by the end-to-end benchmarks: build_dir, the build to time
# (BUILD_DIR, by default build/ of this checkout), and a scratch folder as
# the current folder, removed on exit.
build_dir="${BUILD_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build}"

# Ends the benchmark when the program it times has not been built.
require_program() { [ -x "$1" ] || { echo "brak programu $1"; exit 1; }; }

folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder"

#!/usr/bin/env bash
# Builds the Debian package fumis_<version>_<arch>.deb from the optimised build in
# build-release/ and prints its path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$("$root/scripts/build.sh" --release | tail -n 1)
rm -f "$dir"/fumis_*.deb
(cd "$dir" && cpack -G DEB) >&2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
package="$dir/fumis_${version}_$(dpkg --print-architecture).deb"
[[ -f "$package" ]] || { echo "package.sh: cpack made no $package" >&2; exit 1; }
echo "$package"

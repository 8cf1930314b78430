#!/usr/bin/env bash
# CI: the Debian package. Builds it (package.sh), checks its fields and its tree, unpacks it
# into a temporary root and runs the unpacked fumis-run on every example, from another folder,
# comparing each report with the one build/bin/fumis-run writes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
package=$("$root/scripts/package.sh" | tail -n 1)
dir=$("$root/scripts/build.sh" | tail -n 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package-check: $*" >&2; exit 1; }

echo "== $(basename "$package")"
dpkg-deb --field "$package" Package Version Architecture Maintainer Depends
for field in Maintainer Depends Description; do
  [[ -n "$(dpkg-deb --field "$package" "$field")" ]] || fail "no $field field"
done
dpkg-deb --field "$package" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks Qt 6"

dpkg-deb -x "$package" "$work/root"
usr="$work/root/usr"
for file in bin/fumis bin/fumis-run lib/fumis/libratekit.so lib/fumis/libtovaklib.so \
    lib/fumis/libplumekit.so share/fumis/FMKey.mls share/fumis/EFKey.mls \
    share/fumis/standards.mls share/fumis/help/contents.html \
    share/applications/org.fumis.Fumis.desktop share/metainfo/org.fumis.Fumis.metainfo.xml \
    share/mime/packages/org.fumis.Fumis.xml share/icons/hicolor/scalable/apps/org.fumis.Fumis.svg \
    share/icons/hicolor/48x48/apps/org.fumis.Fumis.png \
    share/icons/hicolor/128x128/apps/org.fumis.Fumis.png \
    share/man/man1/fumis.1 share/man/man1/fumis-run.1; do
  [[ -f "$usr/$file" ]] || fail "the package has no /usr/$file"
done
desktop-file-validate "$usr/share/applications/org.fumis.Fumis.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/org.fumis.Fumis.metainfo.xml" > /dev/null

examples=("$root"/examples/*.fu4)
"$dir/bin/fumis-run" --out-dir "$work/expected" "${examples[@]}"
(cd "$work" && "$usr/bin/fumis-run" --out-dir "$work/unpacked" "${examples[@]}")
diff -r "$work/expected" "$work/unpacked" || fail "the unpacked fumis-run reports differ"
echo "package-check: ${#examples[@]} reports of the unpacked fumis-run equal build/bin's"
